/*
 * Fills a label from the text table by id, at once if the table is loaded and otherwise after
 * waiting for it. Start, the wait and a language change all end in Refresh, so the rule for
 * missing text lives in one place.
 */
#include "ui/menus/UILocalizeLabel.h"

#include <string>

#include "data/ConfigString.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void UILocalizeLabel::Start() {
    // Cached before either path below, since Refresh does nothing without it.
    txt = engine::Ref<engine::Label>(GetComponent<engine::Label>());
    // The title scene reads the tables in its own start, which may come after this one.
    if (!ZQConfigManager::configString) {
        StartRoutine(WaitForTable());
        return;
    }
    Refresh();
}

engine::Routine UILocalizeLabel::WaitForTable() {
    co_await engine::WaitUntil([] { return ZQConfigManager::configString != nullptr; });
    Refresh();
}

void UILocalizeLabel::Refresh() {
    if (!txt || !ZQConfigManager::configString) return;
    std::string text = ZQConfigManager::configString->GetStringItem(id);
    if (text.empty()) {
        engine::Log::Warning("No text " + std::to_string(id) + " in this language; '" + txt->text +
                             "' stays");
        return;
    }
    txt->text = std::move(text);
}

// A label whose txt is not set yet is skipped by Refresh and reads the current language in its own
// Start.
void UILocalizeLabel::RefreshAll() {
    for (UILocalizeLabel* label : engine::FindObjectsOfType<UILocalizeLabel>(true))
        label->Refresh();
}
