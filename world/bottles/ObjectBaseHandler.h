#pragma once
// The base of every field object: bottles, attached effects and carried objects.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "records/BottleType.h"

ENGINE_ENUM(eUseful, int, Useful = 0, Harmful = 1)
ENGINE_ENUM(eTypeObject, int, None = 0, Bottle = 1, Alarm = 2, Bone = 3, Boom = 4, Animal = 5,
            BottleEffect = 6, GraphicEffect = 7, BottleCat = 8, BottleClock = 9)
// Outline of a bottle; a template value only.
ENGINE_ENUM(eBottleShape, int, Bottle_1 = 1, Bottle_2 = 2, Bottle_3 = 3, Bottle_4 = 4, Bottle_5 = 5)

class ObjectBaseHandler : public engine::Behaviour {
  public:
    std::string id;
    eUseful useFul = eUseful::Useful;
    BottleType bottleType = BottleType::None;
    eTypeObject type = eTypeObject::None;
    int generateID = 0;

    // Takes the next serial of this object's kind.
    void GenID();
    virtual eUseful GetUsefulFeature() { return useFul; }
};
