/*
 * Ties each popup key to its template path and its builder in one table, which the functions below
 * read. RegisterPopups hands the builders to the resource system under those paths, and
 * PlacePopups asks for the templates by the same paths, so registration has to come first.
 */
#include "assets/popups/PopupTable.h"

#include <algorithm>

#include "assets/builders/Builders.h"
#include "assets/popups/Popups.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace assets {
namespace {

PopupEntry Popup(UIPopupName key, void (*build)(engine::GameObject&)) {
    return {key, PopupTemplatePath(key), build};
}

// Built on the first call and constant from then on, so the spans and entry pointers handed out
// stay valid while the program runs. A new popup needs a row here to be registered and found.
const std::vector<PopupEntry>& Table() {
    static const std::vector<PopupEntry> table = {
        Popup(UIPopupName::UIGift, popups::UIGift),
        Popup(UIPopupName::UIHUD, popups::UIHUD),
        Popup(UIPopupName::UIEnterGame, popups::UIEnterGame),
        Popup(UIPopupName::UIEndWin, popups::UIEndWin),
        Popup(UIPopupName::UISetting, popups::UISetting),
        Popup(UIPopupName::UIMoreLive, popups::UIMoreLive),
        Popup(UIPopupName::UIPauseGame, popups::UIPauseGame),
        Popup(UIPopupName::UIRetry, popups::UIRetry),
        Popup(UIPopupName::UIQuitGame, popups::UIQuitGame),
        Popup(UIPopupName::UIEndLose, popups::UIEndLose),
        Popup(UIPopupName::UIEndLose2, popups::UIEndLose2),
        Popup(UIPopupName::UIMission, popups::UIMission),
        Popup(UIPopupName::UIBuyBooster, popups::UIBuyBooster),
        Popup(UIPopupName::UIDailyBonus, popups::UIDailyBonus),
        Popup(UIPopupName::UIMail, popups::UIMail),
    };
    return table;
}

}  // namespace

// UIPopupName::UIGift gives "Prefabs/UI/Popup/UIGift", so renaming an enumerator changes its path
// too.
std::string PopupTemplatePath(UIPopupName key) {
    return "Prefabs/UI/Popup/" + engine::EnumName(key);
}

std::span<const PopupEntry> PopupTable() {
    return Table();
}

const PopupEntry* FindPopup(UIPopupName key) {
    const auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(),
                           [key](const PopupEntry& e) { return e.key == key; });
    return it == table.end() ? nullptr : &*it;
}

void RegisterPopups() {
    for (const PopupEntry& entry : Table())
        engine::Resources::RegisterTemplate(entry.templatePath, entry.build);
}

void PlacePopups(engine::GameObject& manager, std::span<const UIPopupName> keys) {
    // The popups are placed in the order of the keys, and a key listed twice is placed twice.
    for (UIPopupName key : keys) {
        const PopupEntry* entry = FindPopup(key);
        if (!entry) {
            engine::Log::Error("No popup is made for " + engine::EnumName(key));
            continue;
        }
        AddFromTemplate(entry->templatePath, &manager, engine::EnumName(key));
    }
}

}  // namespace assets
