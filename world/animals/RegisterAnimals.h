#pragma once

// Reflection entries of the animals: what their animations and tweens call by name.
void RegisterAnimals();
