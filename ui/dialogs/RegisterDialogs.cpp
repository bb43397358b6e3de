/*
 * Fills the engine's reflection registry with the dialogs, menus and scene UI classes, so that a
 * string can stand for a type, a handler or a field. Each chain names the type, then its base,
 * then the members callable by name. The strings are a contract with the scenes: renaming a C++
 * method is harmless while its string stays, but a changed string breaks the bindings that use it.
 */
#include "ui/dialogs/RegisterDialogs.h"

#include "engine/core/Reflection.h"
#include "ui/MainSceneUI.h"
#include "ui/dialogs/UIBuyBooster.h"
#include "ui/dialogs/UIEndLose.h"
#include "ui/dialogs/UIEndLose2.h"
#include "ui/dialogs/UIEndWinDlg.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/dialogs/UIMail.h"
#include "ui/dialogs/UIMission.h"
#include "ui/dialogs/UIMoreLive.h"
#include "ui/dialogs/UIPauseGame.h"
#include "ui/dialogs/UIQuitGame.h"
#include "ui/dialogs/UIRetry.h"
#include "ui/dialogs/UISetting.h"
#include "ui/menus/SceneLoginUI.h"
#include "ui/menus/UILocalizeLabel.h"
#include "ui/menus/UIPrefabContainer.h"
#include "ui/menus/UISelectLanguage.h"
#include "ui/popups/UIMessage.h"

namespace tavimor {

// Has to run before anything looks one of these names up. Taking a member's address needs the
// complete class, hence an include for every dialog rather than forward declarations.
void RegisterDialogs() {
    using engine::Reflect;
    // Method names are registered per type, so OnGoHome and OnReplayClick can recur in other
    // chains without clashing.
    Reflect<UIEnterGameDlg>("UIEnterGameDlg")
        .Base<UIPopup>()
        .Method("ActiveCloseEvt", &UIEnterGameDlg::ActiveCloseEvt)
        .Method("OnPlay", &UIEnterGameDlg::OnPlay)
        .Method("OnGoHome", &UIEnterGameDlg::OnGoHome);
    Reflect<UIMoreLive>("UIMoreLive")
        .Base<UIPopup>()
        .Method("ActiveCloseEvt", &UIMoreLive::ActiveCloseEvt)
        .Method("OnClickRefill", &UIMoreLive::OnClickRefill)
        .Method("OnGoHome", &UIMoreLive::OnGoHome);
    // The spelling of "ContinuteGame" is part of the binding name; correcting it here alone would
    // detach the scenes that use it.
    Reflect<UIQuitGame>("UIQuitGame")
        .Base<UIPopup>()
        .Method("ContinuteGame", &UIQuitGame::ContinuteGame)
        .Method("OnQuitClick", &UIQuitGame::OnQuitClick);
    Reflect<UIEndWinDlg>("UIEndWinDlg")
        .Base<UIPopup>()
        .Method("OnContinueClick", &UIEndWinDlg::OnContinueClick)
        .Method("OnReplayClick", &UIEndWinDlg::OnReplayClick)
        .Method("OnNextLevelClick", &UIEndWinDlg::OnNextLevelClick);
    Reflect<UIPauseGame>("UIPauseGame")
        .Base<UIPopup>()
        .Method("OnEndPause", &UIPauseGame::OnEndPause)
        .Method("OnGoHome", &UIPauseGame::OnGoHome)
        .Method("OnReplayClick", &UIPauseGame::OnReplayClick)
        .Method("OnQuitClick", &UIPauseGame::OnQuitClick);
    // A chain with only a base makes the type known by name and adds no handlers of its own.
    Reflect<UIRetry>("UIRetry").Base<UIPopup>();
    Reflect<UISetting>("UISetting")
        .Base<UIPopup>()
        .Method("OnClickLanguage", &UISetting::OnClickLanguage);
    Reflect<UIEndLose>("UIEndLose").Base<UIPopup>();
    Reflect<UIEndLose2>("UIEndLose2").Base<UIPopup>();
    Reflect<UIMission>("UIMission").Base<UIPopup>();
    Reflect<UIBuyBooster>("UIBuyBooster").Base<UIPopup>();
    // No include carries this class's name; its declaration arrives through one of the other
    // headers, so removing a seemingly unrelated include can break this line.
    Reflect<UIDailyBonus>("UIDailyBonus").Base<UIPopup>();
    Reflect<UIMail>("UIMail").Base<UIPopup>();
    Reflect<MainSceneUI>("MainSceneUI")
        .Base<engine::Behaviour>()
        .Method("OpenTweenUIPartition", &MainSceneUI::OpenTweenUIPartition)
        .Method("CloseTweenUIPartition", &MainSceneUI::CloseTweenUIPartition);
    // Every title button, placed or not, so a scene can bind any of them by name.
    Reflect<SceneLoginUI>("SceneLoginUI")
        .Base<engine::Behaviour>()
        .Method("OnSingleClick", &SceneLoginUI::OnSingleClick)
        .Method("ToGalleryClick", &SceneLoginUI::ToGalleryClick)
        .Method("OnToHighScore", &SceneLoginUI::OnToHighScore)
        .Method("OnToShopClick", &SceneLoginUI::OnToShopClick)
        .Method("OnViewIntroClick", &SceneLoginUI::OnViewIntroClick)
        .Method("OnMusicClick", &SceneLoginUI::OnMusicClick)
        .Method("OnOnlineClick", &SceneLoginUI::OnOnlineClick)
        .Method("OnAchievementClick", &SceneLoginUI::OnAchievementClick)
        .Method("OnOptionClick", &SceneLoginUI::OnOptionClick)
        .Method("OnConnectFaceBook", &SceneLoginUI::OnConnectFaceBook);
    Reflect<UIMessage>("UIMessage").Base<UIPopup>();
    // The one chain that exposes a data member: the id can be set by name, as text keys are per
    // label.
    Reflect<UILocalizeLabel>("UILocalizeLabel")
        .Base<engine::Behaviour>()
        .Field("id", &UILocalizeLabel::id);
    Reflect<UISelectLanguage>("UISelectLanguage").Base<engine::Behaviour>();
    Reflect<UIPrefabContainer>("UIPrefabContainer").Base<engine::Behaviour>();
}

}  // namespace tavimor
