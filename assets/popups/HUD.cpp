#include "assets/builders/Builders.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/popups/HUD.h"
#include "assets/builders/Palette.h"

namespace assets::popups {

namespace {}

// The coin flow at the end of a level: a bar with the coins and lives over the result
// dialog; coins fly from the dialog's total to the coin icon.
void UIHUD(engine::GameObject& root) {
    PlaceRect(root);
    auto& hud = root.AddComponent<::HUD>();
    hud.dialogName = UIPopupName::UIHUD;

    auto& bar = AddPanel(root, "Bar", kMenuBar, Anchors::Top(96, 20));
    auto& coins = AddUiNode(bar.gameObject(), "Coins", Anchors::At({0, 0.5f}, {240, 80}, {20, 0}));
    auto& coinIcon = AddImage(coins, "CoinIcon", "Coin", Anchors::At({0, 0.5f}, {56, 56}, {10, 0}));
    hud.coinIcon = RefTo(coinIcon.transform());
    hud.coinLb = RefTo(AddText(coins, "CoinLb", "0", 36, Anchors::At({1, 0.5f}, {160, 60}),
                               engine::TextAnchor::MiddleLeft));

    auto& lives = AddUiNode(bar.gameObject(), "Lives", Anchors::At({1, 0.5f}, {220, 80}, {-20, 0}));
    AddImage(lives, "Heart", "Heart", Anchors::At({0, 0.5f}, {56, 56}, {10, 0}),
             engine::Color(1, 0.35f, 0.4f, 1));
    hud.liveLb =
        RefTo(AddText(lives, "LiveLb", "0", 36, Anchors::At({0, 0.5f}, {50, 60}, {70, 0})));
    hud.timeLb = RefTo(AddText(lives, "TimeLb", "", 28, Anchors::At({1, 0.5f}, {90, 60})));
    auto& unlimited =
        AddImage(lives, "Unlimited", "Unlimited", Anchors::At({0, 0.5f}, {56, 56}, {10, 0}));
    hud.unlimitedLive = RefTo(unlimited);

    // The gems have no flow yet; their label and container are kept for it.
    auto& gems = AddUiNode(root, "Gems", Anchors::At({0.5f, 1}, {10, 10}));
    hud.gemLb = RefTo(AddText(gems, "GemLb", "", 20));
    hud.gemIcon = RefTo(gems.transform());
    hud.gemSpr = RefTo(AddUiNode(gems, "GemSpr").transform());
    gems.SetActive(false);

    auto& flight = AddUiNode(root, "CoinSpr");
    hud.coinSpr = RefTo(flight.transform());
    if (auto* coin = AddFromTemplate(kFlyingCoin, &flight, "Coin")) coin->SetActive(false);
}

}  // namespace assets::popups
