// A small cat: it starts falling as it leaves the bottle, lands, then walks.
#include "assets/animators/AnimalControllers.h"
#include "assets/animators/AnimalStates.h"

namespace assets::animators {

std::shared_ptr<engine::AnimatorController> Cat() {
    auto c = std::make_shared<engine::AnimatorController>("Cat");
    AddAnimalParameters(*c);
    AddLifeStates(*c, EventClip("Cat_Drop", 0.3f, false, "onStartGravity"),
                  WalkClip("Cat_Walk", 0.5f, 0.05f), {});
    return c;
}

}  // namespace assets::animators
