/*
 * Builds the settings dialog: two tab buttons above two panels that take up the same space, one
 * with the switches and the language row, the other with the help buttons. Small helpers lay out a
 * row with its caption and button, and captions that have a text id pass through Localize. The
 * dialog component receives the tabs, the panels and the switches, so its handlers can reach them;
 * clicks get to those handlers through one callback maker.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "assets/builders/Localize.h"
#include "ui/dialogs/UISetting.h"
#include "ui/menus/UISelectLanguage.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {
namespace {

// A toggle: its caption on the left, the switch picture (a button) on the right.
engine::Button& AddToggleRow(engine::GameObject& panel, std::string name, std::string caption,
                             int textId, float top, std::function<void()> onClick) {
    auto& row = AddUiNode(panel, name, Anchors::Top(96, top));
    // The caption passed in is the text the label is created with; Localize then ties the label to
    // the text id.
    Localize(AddText(row, "Caption", std::move(caption), 34,
                     Anchors::At({0, 0.5f}, {220, 80}, {30, 0}), engine::TextAnchor::MiddleLeft),
             textId);
    // Starts without a caption. The caller stores the returned button in the dialog, which holds
    // the ON and OFF pictures for it.
    auto& toggle = AddButton(row, "Switch", "", Anchors::At({1, 0.5f}, {150, 90}, {-30, 0}),
                             std::move(onClick), engine::Color::white());
    return toggle;
}

// The language row: its button shows the language by its own name and moves to the next.
void AddLanguageRow(engine::GameObject& panel, float top, std::function<void()> onClick) {
    auto& row = AddUiNode(panel, "Language", Anchors::Top(96, top));
    row.AddComponent<UISelectLanguage>();
    Localize(AddText(row, "Caption", "Language", 34, Anchors::At({0, 0.5f}, {200, 80}, {30, 0}),
                     engine::TextAnchor::MiddleLeft),
             text::kLanguage);
    // The button's label is a localized text too, so this code picks no language name itself;
    // "English" is just what the label is created with.
    Localize(AddButton(row, "Choice", "English", Anchors::At({1, 0.5f}, {190, 70}, {-30, 0}),
                       std::move(onClick), kPlainButton),
             text::kLanguageName);
}

}  // namespace

// Settings: the settings tab (music, sound, notifications, language) and a second tab with
// the help buttons.
void UISetting(engine::GameObject& root) {
    AddUiSprite("ToggleOn", {150, 90}, engine::Color(0.25f, 0.75f, 0.35f, 1),
                engine::PlaceholderShape::RoundedRect, "ON");
    AddUiSprite("ToggleOff", {150, 90}, engine::Color(0.45f, 0.45f, 0.5f, 1),
                engine::PlaceholderShape::RoundedRect, "OFF");
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UISetting>();
    dialog.dialogName = UIPopupName::UISetting;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    // Music and sound share one pair of pictures, registered above under the names used here.
    dialog.musicOn = dialog.soundOn = engine::SpriteLibrary::Get("ToggleOn");
    dialog.musicOff = dialog.soundOff = engine::SpriteLibrary::Get("ToggleOff");
    const DialogFrame parts = AddDialogFrame(root, "Settings", {480, 740});
    // The title is treated as optional: without one, this step is skipped.
    if (parts.title) Localize(*parts.title, text::kSettings);
    engine::GameObject& frame = *parts.frame;
    engine::Ref<::UISetting> self = RefTo(dialog);
    // Wraps a handler as a click callback. It copies the dialog reference and the member pointer,
    // so the callback can be kept past the end of this function, and a click does nothing once the
    // reference is empty.
    const auto call = [self](void (::UISetting::*handler)()) {
        return [self, handler] {
            if (self) ((*self).*handler)();
        };
    };

    // Localize hands back the button it was given, so the button can be created and localized in
    // one expression and its transform stored in settingBtn below.
    auto& settingTab = Localize(
        AddButton(frame, "SettingTab", "Settings", Anchors::At({0.5f, 1}, {200, 80}, {-105, -110}),
                  call(&::UISetting::OnClickSettingTab), kPlainButton),
        text::kSettings);
    auto& otherTab =
        Localize(AddButton(frame, "HelpTab", "Help", Anchors::At({0.5f, 1}, {200, 80}, {105, -110}),
                           call(&::UISetting::OnClickSomething), kPlainButton),
                 text::kHelp);
    dialog.settingBtn = RefTo(settingTab.transform());
    dialog.somethingBtn = RefTo(otherTab.transform());

    // Same anchor, size and offset as HelpPanel below, so the two panels overlap and just one
    // should be active at a time.
    auto& panel = AddRoundedPanel(frame, "SettingPanel", kDialogInset,
                                  Anchors::At({0.5f, 1}, {440, 400}, {0, -205}));
    dialog.setting = RefTo(panel.transform());
    // The rows are 96 high at tops 6, 104, 202 and 300, a step of 98 that leaves 2 between them;
    // the last one ends at 396, inside the panel's 400.
    dialog.music = RefTo(AddToggleRow(panel.gameObject(), "Music", "Music", text::kMusic, 6,
                                      call(&::UISetting::OnClickMusic)));
    dialog.sound = RefTo(AddToggleRow(panel.gameObject(), "Sound", "Sound", text::kSound, 104,
                                      call(&::UISetting::OnClickSound)));
    // Built by hand instead of with AddToggleRow, because this switch shows its state as text: the
    // dialog gets the State label, not the button.
    auto& noti = AddUiNode(panel.gameObject(), "Notification", Anchors::Top(96, 202));
    Localize(AddText(noti, "Caption", "Alerts", 34, Anchors::At({0, 0.5f}, {220, 80}, {30, 0}),
                     engine::TextAnchor::MiddleLeft),
             text::kAlerts);
    auto& notiButton = AddButton(noti, "Switch", "", Anchors::At({1, 0.5f}, {150, 90}, {-30, 0}),
                                 call(&::UISetting::OnClickNoti), kDialogFrame);
    dialog.notiText = RefTo(AddText(notiButton.gameObject(), "State", "ON", 34));
    AddLanguageRow(panel.gameObject(), 300, call(&::UISetting::OnClickLanguage));

    auto& help = AddRoundedPanel(frame, "HelpPanel", kDialogInset,
                                 Anchors::At({0.5f, 1}, {440, 400}, {0, -205}));
    dialog.something = RefTo(help.transform());
    AddButton(help.gameObject(), "Help", "How to play", Anchors::Top(96, 40),
              call(&::UISetting::OnClickHelp), kPlainButton);
    AddButton(help.gameObject(), "Rate", "Rate us", Anchors::Top(96, 160),
              call(&::UISetting::OnClickRate), kPlainButton);
    // With the help panel off, the dialog starts out on the settings tab; the help buttons are
    // already in place for when the panel is switched on.
    help.gameObject().SetActive(false);

    Localize(AddFootButton(frame, "Close", "Close", 240, 0, call(&::UISetting::OnClickExit),
                           kBackButton, 18),
             text::kClose);
}

}  // namespace assets::popups
