#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/dialogs/UISetting.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {
namespace {

// A toggle: its caption on the left, the switch picture (a button) on the right.
engine::Button& AddToggleRow(engine::GameObject& panel, std::string name, std::string caption,
                             float top, std::function<void()> onClick) {
    auto& row = AddUiNode(panel, name, Anchors::Top(96, top));
    AddText(row, "Caption", std::move(caption), 34, Anchors::At({0, 0.5f}, {220, 80}, {30, 0}),
            engine::TextAnchor::MiddleLeft);
    auto& toggle = AddButton(row, "Switch", "", Anchors::At({1, 0.5f}, {150, 90}, {-30, 0}),
                             std::move(onClick), engine::Color::white());
    return toggle;
}

}  // namespace

// Settings: the settings tab (music, sound, notifications) and a second tab with the help
// buttons.
void UISetting(engine::GameObject& root) {
    AddUiSprite("ToggleOn", {150, 90}, engine::Color(0.25f, 0.75f, 0.35f, 1),
                engine::PlaceholderShape::RoundedRect, "ON");
    AddUiSprite("ToggleOff", {150, 90}, engine::Color(0.45f, 0.45f, 0.5f, 1),
                engine::PlaceholderShape::RoundedRect, "OFF");
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UISetting>();
    dialog.dialogName = UIPopupName::UISetting;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    dialog.musicOn = dialog.soundOn = engine::SpriteLibrary::Get("ToggleOn");
    dialog.musicOff = dialog.soundOff = engine::SpriteLibrary::Get("ToggleOff");
    const DialogFrame parts = AddDialogFrame(root, "Settings", {480, 640});
    engine::GameObject& frame = *parts.frame;
    engine::Ref<::UISetting> self = RefTo(dialog);
    const auto call = [self](void (::UISetting::*handler)()) {
        return [self, handler] {
            if (self) ((*self).*handler)();
        };
    };

    auto& settingTab =
        AddButton(frame, "SettingTab", "Settings", Anchors::At({0.5f, 1}, {200, 80}, {-105, -110}),
                  call(&::UISetting::OnClickSettingTab), kPlainButton);
    auto& otherTab =
        AddButton(frame, "HelpTab", "Help", Anchors::At({0.5f, 1}, {200, 80}, {105, -110}),
                  call(&::UISetting::OnClickSomething), kPlainButton);
    dialog.settingBtn = RefTo(settingTab.transform());
    dialog.somethingBtn = RefTo(otherTab.transform());

    auto& panel = AddRoundedPanel(frame, "SettingPanel", kDialogInset,
                                  Anchors::At({0.5f, 1}, {440, 300}, {0, -205}));
    dialog.setting = RefTo(panel.transform());
    dialog.music = RefTo(
        AddToggleRow(panel.gameObject(), "Music", "Music", 6, call(&::UISetting::OnClickMusic)));
    dialog.sound = RefTo(
        AddToggleRow(panel.gameObject(), "Sound", "Sound", 104, call(&::UISetting::OnClickSound)));
    auto& noti = AddUiNode(panel.gameObject(), "Notification", Anchors::Top(96, 202));
    AddText(noti, "Caption", "Alerts", 34, Anchors::At({0, 0.5f}, {220, 80}, {30, 0}),
            engine::TextAnchor::MiddleLeft);
    auto& notiButton = AddButton(noti, "Switch", "", Anchors::At({1, 0.5f}, {150, 90}, {-30, 0}),
                                 call(&::UISetting::OnClickNoti), kDialogFrame);
    dialog.notiText = RefTo(AddText(notiButton.gameObject(), "State", "ON", 34));

    auto& help = AddRoundedPanel(frame, "HelpPanel", kDialogInset,
                                 Anchors::At({0.5f, 1}, {440, 300}, {0, -205}));
    dialog.something = RefTo(help.transform());
    AddButton(help.gameObject(), "Help", "How to play", Anchors::Top(96, 40),
              call(&::UISetting::OnClickHelp), kPlainButton);
    AddButton(help.gameObject(), "Rate", "Rate us", Anchors::Top(96, 160),
              call(&::UISetting::OnClickRate), kPlainButton);
    help.gameObject().SetActive(false);

    AddFootButton(frame, "Close", "Close", 240, 0, call(&::UISetting::OnClickExit), kBackButton,
                  18);
}

}  // namespace assets::popups
