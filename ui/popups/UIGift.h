#pragma once
// The gift popup: animated cards of the boosters given and a staged exit. The level gifts
// add theirs to the player's boosters (Grant); the menu's gift button only shows its card.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "ui/GiftContent.h"
#include "ui/UIPopup.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Label;
}  // namespace engine

class JellyEffect;
class MyTweenScale;

class GiftCard : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> icon;
    engine::Ref<JellyEffect> iconEffect;
    engine::Ref<JellyEffect> cardEffect;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> num;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Transform> particleContainer;
    engine::Ref<engine::Transform> numContainer;
    engine::Ref<engine::Transform> nameContainer;

    void SetSize(float width);
    void PlayEffect();
    void SpawnStarParticle(std::function<void()> callback);
    void Close();

  private:
    void ShowIcon();
};

class UIGift : public UIPopup {
  public:
    using Close = engine::Event<>;
    // Raised when the exit sequence ends, before the popup hides.
    inline static Close closeEvt;

    std::shared_ptr<const engine::Sprite> shield;
    std::shared_ptr<const engine::Sprite> lightning;
    engine::Ref<GiftCard> card;
    engine::Ref<engine::HorizontalLayoutGroup> group;
    engine::Ref<MyTweenScale> congrateText;
    engine::Ref<engine::Label> description;
    engine::Ref<JellyEffect> descriptionText;
    engine::Ref<JellyEffect> button;
    std::vector<engine::Ref<GiftCard>> cards;
    std::vector<GiftContent> boosters;

    void Show() override;
    void OnClickExit() override;
    void LoadInfo(GiftCard& giftCard, Booster type, int amount);
    void ShowButton();
    void CloseText(std::function<void()> callback);
    void CloseDescription(std::function<void()> callback);
    void CloseButton();
    engine::Routine CreateCards(float cardWidth);
    engine::Routine CloseGiftcard(std::function<void()> callback);
    // Adds a gift to the player's boosters. Only the level gifts grant: the popup itself
    // only shows, so the menu's gift button can be pressed at will.
    static void Grant(const GiftContent& gift);

  private:
    // The gifts of the parameter: an array or a list of GiftContent.
    static std::vector<GiftContent> GiftsOf(const std::any& param);
    float CardWidth() const;
};
