// A big cat: falls, lands, walks, and stops to hit a dog until told to run on.
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"

namespace assets::animators {

std::shared_ptr<engine::AnimatorController> BigCat() {
    auto c = std::make_shared<engine::AnimatorController>("BigCat");
    AddAnimalParameters(*c);
    AddLifeStates(*c, EventClip("BigCat_Drop", 0.3f, false, "onStartGravity"),
                  WalkClip("BigCat_Walk", 0.7f, 0.06f),
                  {{"Hit", "Hit", ShakeClip("BigCat_Hit", 0.3f, true)}});
    return c;
}

}  // namespace assets::animators
