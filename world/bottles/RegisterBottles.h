#pragma once
// Reflection entries of the bottles (methods the value tweens call by name).
void RegisterBottles();
