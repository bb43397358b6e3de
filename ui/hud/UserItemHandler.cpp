/*
 * Runs the item buttons of a level, from inventory record to used effect. UserItemMenu::Init gives
 * each slot a record or nothing, and UserItemHandler::Init loads the visual whose effect a press
 * will trigger. OnButtonClick takes one item from the profile, then from the handler's own copy of
 * the record, so Init must have found both a positive count and an effect first.
 */
#include "ui/hud/UserItemHandler.h"

#include "app/Utils.h"
#include "data/ProfileManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/GamePlayManager.h"
#include "ui/hud/GameUIHandler.h"
#include "world/effects/BottleEffectBase.h"

void UserItemHandler::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void UserItemHandler::Init(const std::optional<InventoryInfo>& info) {
    // Disabled first, so every early return below leaves the button unpressable; only a loaded
    // effect turns it on.
    SetInteractable(false);
    data = info;
    if (!data) {
        if (effect) engine::Object::Destroy(&effect->gameObject());
        effect.reset();
        if (lbNumber) lbNumber->text = std::to_string(0);
        return;
    }
    if (data->m_Count <= 0) return;
    if (lbNumber) lbNumber->text = std::to_string(data->m_Count);
    // Item ids come from the inventory; the loader keeps every path inside the resources.
    engine::GameObject* visual = Utils::LoadGameObject(&transform(), "Game/UserItem/" + data->m_Id);
    auto* loaded = visual ? visual->GetComponent<BottleEffectBase>() : nullptr;
    if (!loaded) return;
    SetInteractable(true);
    effect = engine::Ref<BottleEffectBase>(loaded);
}

void UserItemHandler::OnButtonClick() {
    GamePlayManager* controller = GamePlayManager::instance.get();
    if (!controller || !controller->IsRunning() || !data) return;
    // A slot whose visual failed to load has no effect, and stops here before the profile is
    // charged.
    if (data->m_Count <= 0 || !effect) return;
    // The profile first: a count it refuses to lower is not used here either.
    if (!ProfileManager::IsInstanceValid() ||
        !ProfileManager::Instance()->AddToInventory(data->m_Id, -1))
        return;
    SetInteractable(false);
    StartRoutine(CoolDown(effect->timeLife));
    // Lowers the handler's own copy to match the profile, so a count of 3 now shows 2.
    --data->m_Count;
    effect->OnCrash(y);
    if (lbNumber) lbNumber->text = std::to_string(data->m_Count);
    if (uiController) uiController->ShowUseItemEffect(this, data->m_Id);
    if (data->m_Count <= 0) SetInteractable(false);
}

engine::Routine UserItemHandler::CoolDown(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetInteractable(true);
}

void UserItemMenu::Init() {
    Init({});
}

// With two items, slots 0 and 1 load them and slots 2 to 4 are cleared; items beyond maxItem are
// ignored.
void UserItemMenu::Init(const std::vector<InventoryInfo>& items) {
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (!itemList[i]) continue;
        if (i < items.size())
            itemList[i]->Init(items[i]);
        else
            itemList[i]->Init(std::nullopt);
    }
}
