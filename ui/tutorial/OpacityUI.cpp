#include "ui/tutorial/OpacityUI.h"

#include <algorithm>

void OpacityUI::OnStart() {
    for (const auto& part : UI)
        if (part) part->OnStart();
}

void OpacityUI::OnCallShow(float duration) {
    // The parts that dim first, then those that show: a graphic that two parts share (the
    // clock is the first lesson's clock and the boss lesson's) shows when either shows it.
    for (const auto& part : UI)
        if (part && !part->CanShow()) part->Hide(duration);
    for (const auto& part : UI)
        if (part && part->CanShow()) part->Show(duration);
}

void OpacityUI::HideAll(float duration) {
    for (const auto& part : UI)
        if (part) part->Hide(duration);
}

void OpacityUI::ShowAll(float duration) {
    for (const auto& part : UI)
        if (part) part->Show(duration);
}

void OpacityUI::Add(const engine::Ref<BaseOpacityUI>& opacity) {
    if (!opacity) return;
    if (std::find(UI.begin(), UI.end(), opacity) == UI.end()) UI.push_back(opacity);
}
