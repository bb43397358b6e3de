/*
 * Rebuilds the recap from scratch on each Init: the score row is set first, then one item is
 * cloned from the template per mission. requireItemList holds the clones so that the next Init can
 * destroy them.
 */
#include "ui/dialogs/UIMissionLost.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Label.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/hud/UIRequireItem.h"

void UIMissionLost::Init(int score, int requireScore, const std::vector<MissionData>& mission) {
    if (scoreCheck) scoreCheck->SetActive(false);
    for (auto& item : requireItemList)
        if (item) engine::Object::Destroy(item.get());
    requireItemList.clear();
    if (scoreItem) {
        // The label is switched on again first, because an earlier Init with the score met has
        // hidden it.
        engine::Transform* text = scoreItem->transform().Find("Score");
        if (text) text->gameObject().SetActive(true);
        // A score of 700 against 1000 shows 300; at 1000 or more the check mark replaces the
        // number.
        if (score < requireScore) {
            if (auto* label = text ? text->gameObject().GetComponent<engine::Label>() : nullptr)
                label->text = std::to_string(requireScore - score);
        } else {
            if (scoreCheck) scoreCheck->SetActive(true);
            if (text) text->gameObject().SetActive(false);
        }
        // A negative score hides the whole row, whatever was set above.
        scoreItem->SetActive(score >= 0);
    }
    if (!requireItem || !grid) return;
    for (const MissionData& m : mission) {
        engine::GameObject* item = engine::Instantiate(*requireItem, grid.get());
        if (!item) continue;
        item->SetActive(true);
        engine::Log::Warning(std::to_string(m.amount) + "   " + std::to_string(m.total));
        // A mission met (or never counted) shows its check mark.
        const int left = m.amount <= 0 || m.amount > m.total ? 0 : m.amount;
        // With a total of 5, an amount of 3 is shown as 3, while 0 or 7 is passed on as 0.
        if (auto* widget = item->GetComponent<UIRequireItem>())
            widget->Init(engine::EnumName(m.target), left);
        requireItemList.emplace_back(item);
    }
}

void UIMissionLost::SetActiveChild(const std::string& name, bool isActive) {
    if (auto* found = UIMissionRequire::FindInHierarchy(transform(), name))
        found->SetActive(isActive);
}
