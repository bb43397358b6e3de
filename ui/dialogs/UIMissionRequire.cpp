/*
 * Shows a level's targets by cloning the item template under the grid, and remembers the clones in
 * requireItemList. Init clears the old clones before adding new ones, and disabling the panel
 * clears them too, so items do not pile up between showings.
 */
#include "ui/dialogs/UIMissionRequire.h"

#include <string>

#include "ui/hud/UIRequireItem.h"
#include "engine/scene/Resources.h"

engine::GameObject* UIMissionRequire::FindInHierarchy(engine::Transform& root,
                                                      const std::string& name) {
    // The root is tested before its children, so with duplicate names the outermost object on the
    // first matching branch wins.
    if (root.gameObject().name() == name) return &root.gameObject();
    for (int i = 0; i < root.childCount(); ++i)
        if (auto* found = FindInHierarchy(*root.GetChild(i), name)) return found;
    return nullptr;
}

void UIMissionRequire::Clear() {
    // A clone may already have gone with its parent, hence the test before Destroy.
    for (auto& item : requireItemList)
        if (item) engine::Object::Destroy(item.get());
    requireItemList.clear();
}

void UIMissionRequire::Init(int score, const std::vector<MissionData>& mission) {
    if (txtScore) txtScore->text = std::to_string(score);
    if (scoreItem) scoreItem->SetActive(score > 0);
    // Comes before the early return, so a level without missions does not keep the icons of the
    // last one.
    Clear();
    if (mission.empty() || !requireItem || !gridMission) return;
    for (const MissionData& m : mission) {
        engine::GameObject* item = engine::Instantiate(*requireItem, gridMission.get());
        if (!item) continue;
        item->SetActive(true);
        if (auto* widget = item->GetComponent<UIRequireItem>())
            widget->Init(engine::EnumName(m.target), m.amount);
        requireItemList.emplace_back(item);
    }
}

void UIMissionRequire::SetActiveChild(const std::string& name, bool isActive) {
    if (auto* found = FindInHierarchy(transform(), name)) found->SetActive(isActive);
}
