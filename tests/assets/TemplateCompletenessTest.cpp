#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/EkAudioManager.h"
#include "assets/popups/PopupTable.h"
#include "assets/templates/TemplateTable.h"
#include "cmd/GameRegistration.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "records/BottlePrefabName.h"
#include "world/bottles/BottleBase.h"
#include "world/bottles/BottleHanlder.h"

namespace {

using Paths = std::set<std::string>;

// The template paths the code's tables and constants name, by the family that makes them.
std::map<std::string, Paths> NamedPaths() {
    std::map<std::string, Paths> out;
    out["Audio"] = {EkAudioManager::soundPrefab, EkAudioManager::musicPrefab};
    for (const assets::PopupEntry& popup : assets::PopupTable())
        out["Popup"].insert(popup.templatePath);
    const std::vector<const std::vector<std::string>*> bottleLists = {
        &BottlePrefabName::bottlePhanThan, &BottlePrefabName::bottleStar,
        &BottlePrefabName::bottleBones,    &BottlePrefabName::bottleBoxs,
        &BottlePrefabName::bottleDogs,     &BottlePrefabName::bottleIce,
        &BottlePrefabName::bottleBomb,     &BottlePrefabName::bottleMinusBomb,
        &BottlePrefabName::AllCat()};
    for (const auto* list : bottleLists)
        for (const std::string& name : *list)
            out["Bottle"].insert("Game/Bottle/" + name);
    // What the pool pre-fills, and the dogs and bones it is asked for.
    out["GraphicEffect"] = {"Game/GraphicEffect/Bottle_Crash", "Game/GraphicEffect/Explosion"};
    out["Animal"] = {"Game/InBottleObject/BigDog", "Game/InBottleObject/Bone"};
    // What the registered bottles name in turn: the animals they carry, their crash effects.
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        if (path.rfind("Game/Bottle/", 0) != 0) continue;
        const engine::GameObject* bottle = engine::Resources::Load(path);
        if (!bottle) continue;
        if (const auto* base = bottle->GetComponent<BottleBase>();
            base && !base->inBottlePrefab.empty())
            out["Animal"].insert("Game/InBottleObject/" + base->inBottlePrefab);
        if (const auto* handler = bottle->GetComponent<BottleHanlder>();
            handler && !handler->crashEffect.empty())
            out["GraphicEffect"].insert("Game/GraphicEffect/" + handler->crashEffect);
    }
    return out;
}

const assets::TemplateFamily* Family(std::string_view name) {
    for (const assets::TemplateFamily& family : assets::TemplateFamilies())
        if (family.name == name) return &family;
    return nullptr;
}

const assets::TemplateFamily* FamilyOf(const std::string& path) {
    for (const assets::TemplateFamily& family : assets::TemplateFamilies())
        if (path.rfind(family.prefix, 0) == 0) return &family;
    return nullptr;
}

// A named path whose family is in the family table must resolve. A family not in the table
// yet is content still to come: its missing paths are listed, not failed. (A carried object
// named by a bottle counts as an animal's until it resolves.)
TEST(TemplateCompletenessTest, EveryNamedTemplateOfARegisteredFamilyResolves) {
    tavimor::RegisterAll();
    engine::TestWorld tw;
    for (const auto& [name, paths] : NamedPaths()) {
        const assets::TemplateFamily* family = Family(name);
        std::vector<std::string> missing;
        for (const std::string& path : paths) {
            if (engine::Resources::HasTemplate(path)) continue;
            if (family)
                ADD_FAILURE() << "no template " << path << " (family " << name << ")";
            else
                missing.push_back(path);
        }
        if (!missing.empty())
            engine::Log::Warning("Family " + name + " is not registered yet; it will need " +
                                 std::to_string(missing.size()) + " templates, such as " +
                                 missing.front());
    }
}

TEST(TemplateCompletenessTest, EveryFamilyRegistersOnlyUnderItsFolder) {
    tavimor::RegisterAll();
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        if (path.rfind("Game/", 0) != 0 && path.rfind("Prefabs/", 0) != 0) continue;
        EXPECT_NE(FamilyOf(path), nullptr) << path << " is registered outside the family table";
    }
}

}  // namespace
