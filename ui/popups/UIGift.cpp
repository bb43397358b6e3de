/*
 * Presents gifts as a row of animated cards and closes them again in a fixed order. Show reads the
 * gifts, empties the row and plays the heading, whose callback starts CreateCards; each card then
 * runs its own chain of tweens, ending in the popup's ShowButton. OnClickExit shrinks heading,
 * cards, description and button in turn before the popup is hidden. Showing a gift does not pay it
 * out: Grant does that separately. Callbacks hold Refs and test them, since a card or popup may be
 * destroyed while a tween runs.
 */
#include "ui/popups/UIGift.h"

#include <algorithm>

#include "data/ConfigBooster.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "ui/UIPopupManager.h"
#include "ui/tween/JellyEffect.h"
#include "ui/tween/MyTweenScale.h"
#include "world/effects/ParticleManager.h"

using engine::Tweens;
using engine::Vector3;

namespace {
// The callback is optional; cards pass null because nothing waits for their shrinking.
void ShrinkAway(engine::Transform& t, std::function<void()> done) {
    auto& tw = Tweens::Scale(t, 0.0f, 0.25f).SetEase(engine::Ease::InBack);
    if (done) tw.OnComplete(std::move(done));
}
}  // namespace

void GiftCard::SetSize(float width) {
    gameObject().SetActive(true);
    if (!rect) return;
    rect->SetLocalScale(Vector3::one());
    const float height = rect->rect().height;
    // Fits the contents to the card width without ever enlarging them: width 150 and height 300
    // give 0.5, while width 400 gives 1. A height of 0 also gives 1, which avoids the division.
    const float s = height > 0 ? std::min(width / height, 1.0f) : 1.0f;
    const Vector3 scale(s, s, s);
    if (icon) icon->transform().SetLocalScale(scale);
    if (numContainer) numContainer->SetLocalScale(scale);
    if (nameContainer) nameContainer->SetLocalScale(scale);
}

void GiftCard::PlayEffect() {
    // The icon stays hidden while the card stretches, until the star's callback brings it in
    // through ShowIcon.
    if (icon) icon->gameObject().SetActive(false);
    auto& t = transform();
    engine::Ref<GiftCard> self(this);
    // Three scale steps of 0.075, 0.1 and 0.075 seconds follow one another. The star starts along
    // with the third, 0.175 seconds in, and the card's jelly effect comes after it.
    Tweens::Scale(t, Vector3(1.75f, 1.8f, 0), 0.075f)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([self] {
            if (!self) return;
            Tweens::Scale(self->transform(), Vector3(1.75f, 2, 0), 0.1f).OnComplete([self] {
                if (!self) return;
                self->SpawnStarParticle([self] {
                    if (self) self->ShowIcon();
                });
                Tweens::Scale(self->transform(), Vector3(1, 1, 0), 0.075f)
                    .SetEase(engine::Ease::OutExpo)
                    .OnComplete([self] {
                        if (!self || !self->cardEffect) return;
                        self->cardEffect->PlayJellyEffect([] {
                            // The current popup is looked up when the effect ends, so nothing
                            // happens if another kind of popup is in front by then.
                            auto* gift = dynamic_cast<UIGift*>(UIPopupManager::GetCurrentPopup());
                            if (gift) gift->ShowButton();
                        });
                    });
            });
        });
}

void GiftCard::ShowIcon() {
    if (!icon) return;
    icon->gameObject().SetActive(true);
    engine::Ref<GiftCard> self(this);
    Tweens::Scale(icon->transform(), 1.0f, 0.2f)
        .SetEase(engine::Ease::InOutQuint)
        .OnComplete([self] {
            if (self && self->iconEffect) self->iconEffect->PlayJellyEffect(nullptr);
        });
}

void GiftCard::SpawnStarParticle(std::function<void()> callback) {
    // Without the particle manager or its star the icon still comes in.
    if (!ParticleManager::IsInstanceValid() ||
        !ParticleManager::Instance()->GetParticle(ParticleManager::ParticleType::Star)) {
        // The callback must still run here, because the icon was hidden by PlayEffect and only
        // ShowIcon turns it back on.
        if (callback) callback();
        return;
    }
    ParticleManager::Instance()->Play(ParticleManager::ParticleType::Star, Vector3(),
                                      particleContainer.get(), 0.25f, std::move(callback));
}

void GiftCard::Close() {
    ShrinkAway(transform(), nullptr);
}

// Accepts a list or a single gift; any other content gives an empty list, which Show treats as
// nothing to present.
std::vector<GiftContent> UIGift::GiftsOf(const std::any& param) {
    if (const auto* list = std::any_cast<std::vector<GiftContent>>(&param)) return *list;
    if (const auto* one = std::any_cast<GiftContent>(&param)) return {*one};
    return {};
}

float UIGift::CardWidth() const {
    if (!group || boosters.empty()) return 0;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&group->transform());
    const float width = rect ? rect->rect().width : 0;
    const float n = static_cast<float>(boosters.size());
    // Shares what is left after the gaps: a width of 640 with spacing 20 and three gifts gives
    // (640 - 40) / 3 = 200. The empty check above keeps n from being 0.
    return (width - group->spacing * (n - 1)) / n;
}

void UIGift::Show() {
    // Must come before CardWidth, which divides the row by the number of gifts.
    boosters = GiftsOf(parameter);
    cards.clear();
    if (boosters.empty()) {
        engine::Log::Warning("Gift popup shown without gifts");
        return;
    }
    if (button) button->gameObject().SetActive(false);
    if (ParticleManager::IsInstanceValid())
        ParticleManager::Instance()->ResetAll(ParticleManager::ParticleType::Star);
    if (group) {
        for (engine::Transform* child : group->transform().children())
            engine::Object::Destroy(&child->gameObject());
        // Detaching empties the row right away, so old cards take no place beside the new ones
        // whenever their objects are actually freed.
        group->transform().DetachChildren();
    }
    const float cardWidth = CardWidth();
    engine::Ref<UIGift> self(this);
    if (congrateText)
        congrateText->Play(0.25f, [self, cardWidth] {
            // The popup may have been hidden while the heading played, and no cards are started
            // then.
            if (self && self->gameObject().activeInHierarchy())
                self->StartRoutine(self->CreateCards(cardWidth));
        });
    const auto& table = ZQConfigManager::configBooster;
    // Only the first gift is described, even when several are shown; an unknown booster leaves the
    // description empty.
    const ConfigBoosterItem* item = table ? table->GetItem(boosters.front().booster) : nullptr;
    if (description) description->text = item ? item->description : std::string();
    // The last exit shrank the description away; each show starts it at full size.
    if (descriptionText) descriptionText->transform().SetLocalScale(Vector3::one());
}

void UIGift::Grant(const GiftContent& gift) {
    // A gift adds what its card shows, also to a booster the player never had; saved at once,
    // as the gift's level mark is, so a quit right after cannot lose it.
    UserData* user = UserData::instance.get();
    if (!user || gift.amount <= 0) return;
    // Stored under the enum's name, the same text LoadInfo writes on the card.
    user->AddItem(engine::EnumName(gift.booster), gift.amount);
    UserData::SaveData();
}

engine::Routine UIGift::CreateCards(float cardWidth) {
    // Works on a copy, because the routine spans several frames and another Show may replace the
    // member meanwhile.
    const auto gifts = boosters;
    for (const GiftContent& gift : gifts) {
        GiftCard* made = nullptr;
        if (card && group) {
            engine::GameObject* copy = engine::Instantiate(card->gameObject(), &group->transform());
            made = copy ? copy->GetComponent<GiftCard>() : nullptr;
        }
        if (made) {
            cards.emplace_back(made);
            made->SetSize(cardWidth);
            made->PlayEffect();
            LoadInfo(*made, gift.booster, gift.amount);
        }
        // One card per frame, so the cards' animations start slightly staggered.
        co_await engine::NextFrame();
    }
    if (descriptionText) descriptionText->PlayJellyEffect(nullptr);
}

// Two booster types have their own sprite; any other keeps the one from the card template.
void UIGift::LoadInfo(GiftCard& giftCard, Booster type, int amount) {
    if (giftCard.icon) {
        if (type == Booster::Lightning) giftCard.icon->sprite = lightning;
        if (type == Booster::BombShield) giftCard.icon->sprite = shield;
    }
    if (giftCard.name) giftCard.name->text = engine::EnumName(type);
    if (giftCard.num) giftCard.num->text = std::to_string(amount);
}

void UIGift::ShowButton() {
    if (!button) return;
    auto& t = button->transform();
    button->gameObject().SetActive(true);
    // Set to zero so that the tween grows the button from nothing.
    t.SetLocalScale(Vector3());
    engine::Ref<JellyEffect> jelly = button;
    Tweens::Scale(t, 1.0f, 0.1f).SetEase(engine::Ease::InSine).OnComplete([jelly] {
        if (jelly) jelly->PlayJellyEffect(nullptr);
    });
}

void UIGift::OnClickExit() {
    if (button) {
        button->effectCount = 4;
        button->PlayJellyEffect(nullptr);
    }
    engine::Ref<UIGift> self(this);
    // Each stage starts the next through its callback, and a missing part calls it at once, so the
    // chain still reaches CloseButton.
    CloseText([self] {
        if (!self) return;
        self->StartRoutine(self->CloseGiftcard([self] {
            if (!self) return;
            self->CloseDescription([self] {
                if (self) self->CloseButton();
            });
        }));
    });
}

void UIGift::CloseText(std::function<void()> callback) {
    if (!congrateText) {
        if (callback) callback();
        return;
    }
    ShrinkAway(congrateText->transform(), std::move(callback));
}

// Starts one card shrinking per frame and calls back a frame after the last, without waiting for
// the 0.25-second shrink to finish. The list is empty afterwards.
engine::Routine UIGift::CloseGiftcard(std::function<void()> callback) {
    while (!cards.empty()) {
        engine::Ref<GiftCard> next = cards.front();
        cards.erase(cards.begin());
        if (next) next->Close();
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

void UIGift::CloseDescription(std::function<void()> callback) {
    if (!descriptionText) {
        if (callback) callback();
        return;
    }
    ShrinkAway(descriptionText->transform(), std::move(callback));
}

void UIGift::CloseButton() {
    // Copied so that the final step needs nothing from the popup object itself.
    const UIPopupName key = dialogName;
    auto done = [key] {
        closeEvt.Invoke();
        UIPopupManager::Hide(key, nullptr, true);
    };
    if (!button) {
        done();
        return;
    }
    ShrinkAway(button->transform(), done);
}
