#include "ui/tutorial/OpacityUI.h"

#include <algorithm>

void OpacityUI::OnStart() {
    for (const auto& part : UI)
        if (part) part->OnStart();
}

void OpacityUI::OnCallShow(float duration) {
    for (const auto& part : UI)
        if (part) part->OnCallShow(duration);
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
