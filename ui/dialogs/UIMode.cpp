/*
 * Switches a pair of labels so that one is on and the other off, and hands back the one switched
 * on.
 */
#include "ui/dialogs/UIMode.h"

namespace {

void Show(const engine::Ref<engine::Label>& text, bool on, bool withParent) {
    if (!text) return;
    text->gameObject().SetActive(on);
    if (!withParent) return;
    if (engine::Transform* parent = text->transform().parent()) parent->gameObject().SetActive(on);
}

}  // namespace

engine::Label* UIMode::UITextChooseWhichMode::GetText(ModeGame mode, bool HasParrent) const {
    // Any value other than Boss counts as normal, so one of the two is always chosen.
    const bool boss = mode == ModeGame::Boss;
    Show(Boss, boss, HasParrent);
    Show(Normal, !boss, HasParrent);
    return boss ? Boss.get() : Normal.get();
}
