#pragma once
// The bottle kinds that change the common crash or release: bone, bonus, dog, frenzy, clone
// and fog-stream bottles. Bombs and the box have files of their own.
#include <string>
#include <vector>

#include "world/bottles/BottleHanlder.h"

// The released bone takes the bottle's rotation.
class BottleBoneHandler : public BottleHanlder {
  public:
    float standingTime = 2;
    InBottleObject* AddInBottleObject(int scoreFinal) override;
};

class BottleBonusHandler : public BottleHanlder {};

// Releases its dog only while the dog limit allows.
class BottleDogHandler : public BottleHanlder {
  public:
    InBottleObject* AddInBottleObject(int scoreFinal) override;
};

// Always crashes as a slice (a bomb blast included), then starts the frenzy effect.
class BottleFrenzyHandler : public BottleHanlder {
  public:
    static constexpr float TIME_NEON_EFFECTS = 5.0f;
    std::vector<int> effectPattern;
    void onCrash(bool createInBottleObject, bool isLightning, eUseful usefulLighning) override;
    virtual std::vector<int> GetEffectPattern() const { return effectPattern; }
};

// The clone bottle: its crash ignores lightning; no body link.
class BottlePhanThanHandler : public BottleHanlder {
  public:
    std::string groupCreatedID;
    void Awake() override { Init(); }
    void onCrash(bool createInBottleObject, bool isLightning, eUseful usefulLighning) override;
};

// Releases fog, or lengthens the fog already shown by 10 s.
class BottleStreamHandler : public BottleHanlder {
  public:
    InBottleObject* AddInBottleObject(int scoreFinal) override;
};
