/*
 * UserItemMenu owns a fixed row of slots and passes each one its record. A UserItemHandler keeps
 * that record and the loaded effect between presses.
 */
#pragma once
// The in-game item buttons: each loads its item's visual and uses one per press.
#include <array>
#include <optional>
#include <vector>

#include "records/InventoryInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class BottleEffectBase;
class GameUIHandler;

class UserItemHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> lbNumber;
    // Set by Init once the visual has loaded; while it is null a press does nothing.
    engine::Ref<BottleEffectBase> effect;
    // Empty for a slot without an item, which differs from a record whose count is 0.
    std::optional<InventoryInfo> data;
    engine::Ref<GameUIHandler> uiController;
    float y = 0;

    void Init(const std::optional<InventoryInfo>& info);
    void OnButtonClick();

  private:
    engine::Routine CoolDown(float seconds);
    void SetInteractable(bool value);
};

class UserItemMenu : public engine::Behaviour {
  public:
    static constexpr int maxItem = 5;
    std::array<engine::Ref<UserItemHandler>, maxItem> itemList;

    void Init();
    void Init(const std::vector<InventoryInfo>& items);
};
