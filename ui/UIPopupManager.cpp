/*
 * Keeps one registry of popups by key and routes shows and hides through it, together with the
 * shared backdrop. A show may first start hiding the current popup, then LoadPopup raises the
 * backdrop, runs the popup's own Show, records it as current and arms the tap. A show requested
 * from inside that step waits in pending_ until the outer one is done. Hides can finish later than
 * the next load, so loadSerial_ decides whether they may still clear curPopup. The static calls do
 * nothing useful until Awake has set the instance.
 */
#include "ui/UIPopupManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ui/popups/UIHidePopup.h"
#include "ui/tween/UITweenColor.h"

void UIPopupManager::Awake() {
    instance = engine::Ref<UIPopupManager>(this);
    allPopup.clear();
    recentUsePopup.clear();
    curPopup.reset();
    auto tweens = GetComponentsInChildren<UITweenColor>(true);
    blbg = tweens.empty() ? engine::Ref<UITweenColor>() : engine::Ref<UITweenColor>(tweens.front());
    for (UIPopup* popup : GetComponentsInChildren<UIPopup>(true)) {
        popup->gameObject().SetActive(false);
        // Popups sharing a key overwrite one another here, so the last one found is the one
        // reachable by that key; all of them are still deactivated.
        allPopup[popup->dialogName] = engine::Ref<UIPopup>(popup);
    }
    if (blbg) blbg->gameObject().SetActive(false);
}

UITweenColor* UIPopupManager::BlackBg() {
    // Searches again when Awake found no backdrop or the one it found is gone; the result may
    // still be null, so callers test it.
    if (!blbg) {
        auto tweens = GetComponentsInChildren<UITweenColor>(false);
        if (!tweens.empty()) blbg = engine::Ref<UITweenColor>(tweens.front());
    }
    return blbg.get();
}

void UIPopupManager::Show(UIPopupName name, std::any param, bool hideCurPopup, bool hideBlbg) {
    engine::Log::Warning("show UI: " + engine::EnumName(name));
    UIPopupManager* manager = instance.get();
    if (!manager) return;
    // A dialog opening another from inside its own Show: the outer show finishes first, so
    // the current popup, the tap and the history stay in step.
    if (manager->showDepth_ > 0) {
        manager->pending_.push_back(PendingShow{name, std::move(param), hideCurPopup});
        return;
    }
    if (hideCurPopup && manager->curPopup) {
        engine::Ref<UIPopupManager> self(manager);
        // The load below does not wait for this hide, so both popups can be visible during an exit
        // effect.
        Hide(
            manager->curPopup->dialogName,
            [self, name] {
                // Names the new popup as current again, after the hide's own step may have cleared
                // curPopup.
                if (self) self->curPopup = engine::Ref<UIPopup>(self->GetPopup(name));
            },
            false);
    }
    manager->LoadPopup(name, std::move(param));
}

void UIPopupManager::LoadPopup(UIPopupName name, std::any param) {
    UIPopup* popup = GetPopup(name);
    if (!popup) return;
    ++loadSerial_;
    if (UITweenColor* bg = BlackBg()) {
        // Also when it is still fading out: a dialog never shows without its backdrop.
        if (!bg->gameObject().activeSelf() || fadingOut_) {
            fadingOut_ = false;
            bg->gameObject().SetActive(true);
            bg->Play(nullptr);
        }
    }
    ++showDepth_;
    popup->Show(std::move(param));
    --showDepth_;
    curPopup = engine::Ref<UIPopup>(popup);
    ArmBackgroundTap(name);
    if (showDepth_ == 0) RunPendingShows();
}

void UIPopupManager::RunPendingShows() {
    // Moved out before the loop, since the shows it runs can add to pending_ and would disturb the
    // iteration. If a queued dialog opens another, that one is shown before the next entry here.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending)
        Show(p.name, std::move(p.param), p.hideCurPopup, false);
}

void UIPopupManager::ArmBackgroundTap(UIPopupName name) {
    UITweenColor* bg = BlackBg();
    UIHidePopup* tap = bg ? bg->gameObject().GetComponent<UIHidePopup>() : nullptr;
    if (!tap) {
        engine::Log::Info("The popup background has no UIHidePopup");
        return;
    }
    // The tap is tied to one key, so it has to be armed again whenever another popup comes to the
    // front.
    tap->Init(name);
}

void UIPopupManager::FadeOutBackground() {
    UITweenColor* bg = BlackBg();
    if (!bg || !bg->gameObject().activeSelf()) return;
    // Set before Revert, so that a callback running at once clears it instead of being
    // overwritten. While it is true, LoadPopup replays the backdrop although its object is still
    // active.
    fadingOut_ = true;
    engine::Ref<UIPopupManager> self(this);
    engine::Ref<UITweenColor> ref(bg);
    bg->Revert([self, ref] {
        if (!self || !ref) return;
        self->fadingOut_ = false;
        ref->gameObject().SetActive(false);
    });
}

void UIPopupManager::Hide(UIPopupName name, std::function<void()> callback, bool hideBlbg) {
    UIPopupManager* manager = instance.get();
    if (!manager) return;
    UIPopup* popup = manager->GetPopup(name);
    if (!popup) return;
    if (hideBlbg) manager->FadeOutBackground();
    engine::Ref<UIPopupManager> self(manager);
    engine::Ref<UIPopup> hidden(popup);
    // Hiding a popup that is already hidden changes nothing: no history entry.
    if (!popup->gameObject().activeSelf() && !popup->isHiding()) {
        if (manager->curPopup == popup) manager->curPopup.reset();
        if (callback) callback();
        return;
    }
    // Example: taken as 4 here; if a new popup loads meanwhile the counter is 5, and the late step
    // below leaves curPopup alone.
    const int serial = manager->loadSerial_;
    popup->Hide([self, hidden, serial, callback = std::move(callback)] {
        if (!self) return;
        // A popup loaded while this one was leaving stays current.
        if (self->loadSerial_ == serial) self->curPopup.reset();
        // Must come after the reset, because the callback passed by Show sets curPopup itself.
        if (callback) callback();
        self->recentUsePopup.push_back(hidden);
    });
}

void UIPopupManager::Back(UIPopupName name, std::function<void()> callback) {
    UIPopupManager* manager = instance.get();
    if (!manager) return;
    if (manager->recentUsePopup.empty()) {
        // With no history there is nothing to return to, so this becomes a plain hide that also
        // fades the backdrop.
        Hide(name, std::move(callback), true);
        return;
    }
    engine::Ref<UIPopup> last = manager->recentUsePopup.back();
    UIPopup* popup = manager->GetPopup(name);
    if (!popup) return;
    // Goes straight to the popup instead of through the manager's Hide, so it adds no history
    // entry and leaves the backdrop up for the popup that returns.
    popup->Hide(nullptr);
    if (!last) {
        manager->recentUsePopup.pop_back();
        if (callback) callback();
        return;
    }
    // Counts as a load, so a hide still in progress does not clear the popup made current below.
    ++manager->loadSerial_;
    last->ReShow();
    manager->curPopup = last;
    auto& history = manager->recentUsePopup;
    if (auto it = std::find(history.begin(), history.end(), popup); it != history.end())
        history.erase(it);
    manager->ArmBackgroundTap(last->dialogName);
    if (callback) callback();
}

void UIPopupManager::HideAll(std::function<void()> finish) {
    UIPopupManager* manager = instance.get();
    if (!manager) return;
    // Hides the popups directly, so none enters the history, and `finish` runs without waiting for
    // their exit effects.
    for (auto& [key, popup] : manager->allPopup)
        if (popup && popup->gameObject().activeInHierarchy()) popup->Hide(nullptr);
    manager->FadeOutBackground();
    if (finish) finish();
}

void UIPopupManager::SetCurrentPopup(UIPopupName name) {
    // A key with no popup clears curPopup, as GetPopup then returns null.
    if (UIPopupManager* manager = instance.get())
        manager->curPopup = engine::Ref<UIPopup>(manager->GetPopup(name));
}

UIPopup* UIPopupManager::GetPopup(UIPopupName name) const {
    // Uses find rather than indexing, so asking for an unknown key adds no empty entry to the map.
    auto it = allPopup.find(name);
    return it == allPopup.end() ? nullptr : it->second.get();
}

UIPopup* UIPopupManager::GetCurrentPopup() {
    return instance ? instance->curPopup.get() : nullptr;
}
