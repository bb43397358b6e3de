/*
 * Resolves a name in two steps: the map of controllers already built, then a linear search of the
 * table, whose builder runs on a match. The map holds shared pointers for the rest of the program,
 * so a change made to a returned controller shows up for everyone who holds it.
 */
#include "assets/animators/AnimatorTable.h"

#include <map>
#include <string>
#include <vector>

#include "assets/animators/AnimalControllers.h"
#include "engine/core/Log.h"

namespace assets {
namespace {

// Add a line per controller: {"Cat", animators::Cat}.
const std::vector<AnimatorEntry>& Table() {
    static const std::vector<AnimatorEntry> table = {
        {"Cat", animators::Cat},
        {"BigCat", animators::BigCat},
        {"Dog", animators::Dog},
        {"MeoDieu", animators::MeoDieu},
        {"MeoLoXo", animators::MeoLoXo},
        {"MeoTenLua", animators::MeoTenLua},
        {"MeoHenXui", animators::MeoHenXui},
        {"MeoTruiLong", animators::MeoTruiLong},
    };
    return table;
}

}  // namespace

std::span<const AnimatorEntry> AnimatorTable() {
    return Table();
}

std::shared_ptr<engine::AnimatorController> AnimatorControllerNamed(std::string_view name) {
    // The transparent comparison lets find take the string_view without making a string.
    static std::map<std::string, std::shared_ptr<engine::AnimatorController>, std::less<>> built;
    if (auto it = built.find(name); it != built.end()) return it->second;
    for (const AnimatorEntry& entry : Table()) {
        if (entry.name != name) continue;
        auto controller = entry.build();
        built.emplace(std::string(name), controller);
        return controller;
    }
    // A failed name is not stored, so asking for it again searches and logs again.
    engine::Log::Error("No animator controller named " + std::string(name));
    return nullptr;
}

}  // namespace assets
