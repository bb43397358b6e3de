#pragma once
#include <map>
#include <string>

#include "app/GMonoBehaviour.h"
#include "engine/core/Ref.h"

// Keeps its object across scene changes and keeps such objects unique by name: a later
// object with the name of a held one is destroyed.
class GlobalData : public GMonoBehaviour {
  public:
    void Awake() override;
    void Start() override {}

  private:
    // Ordinal, case-sensitive names. An entry whose object has been destroyed no longer
    // blocks its name, so a lost manager can be placed again (and each world starts clean).
    inline static std::map<std::string, engine::Ref<engine::GameObject>> cache;
};
