/*
 * Builds the small widgets that the HUD and the popups copy, and registers them together with the
 * placeholder pictures they draw. A builder lays out child nodes and hands references to them to
 * the widget's component, which works through those references instead of searching for children.
 * Pictures are linked by name alone, so a name used in a builder must match one added during
 * registration. Icons follow the same pattern, but one builder serves them all, with the icon's
 * name bound to it.
 */
#include "assets/templates/UiPartTemplates.h"

#include "assets/builders/Builders.h"
#include "engine/scene/Resources.h"
#include "records/Booster.h"
#include "records/BottleType.h"
#include "ui/hud/UIRequireItem.h"
#include "ui/hud/UISkipBottle.h"
#include "ui/popups/UIGift.h"
#include "ui/tween/JellyEffect.h"
#include "ui/tween/MyTweenScale.h"

namespace assets {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kCard{0.96f, 0.93f, 0.82f, 1};
constexpr Color kInk{0.15f, 0.12f, 0.2f, 1};
// Shared by the score star, the coin and the score icon, so that they match.
constexpr Color kPartGold{1.0f, 0.8f, 0.15f, 1};

// A gift card: the booster icon over its name and amount.
void GiftCardTemplate(GameObject& root) {
    PlaceRect(root, Anchors::Center({180, 240}));
    root.AddComponent<engine::Image>().color = kCard;
    auto& card = root.AddComponent<GiftCard>();
    // The cast is to a reference, so it throws std::bad_cast if the root's transform is not a
    // RectTransform.
    card.rect = RefTo(dynamic_cast<engine::RectTransform&>(root.transform()));
    card.cardEffect = RefTo(root.AddComponent<JellyEffect>());
    card.cardEffect->effectCount = 3;
    auto& icon = AddImage(root, "Icon", "BombShield", Anchors::At({0.5f, 1}, {120, 120}, {0, -20}));
    card.icon = RefTo(icon);
    // The icon has a jelly effect of its own beside the card's, with a count of 2 against 3, so
    // the two can be run separately.
    card.iconEffect = RefTo(icon.gameObject().AddComponent<JellyEffect>());
    card.iconEffect->effectCount = 2;
    auto& name = AddUiNode(root, "NameHolder", Anchors::At({0.5f, 0}, {170, 44}, {0, 62}));
    card.nameContainer = RefTo(name.transform());
    card.name = RefTo(
        AddText(name, "Name", "", 24, Anchors::Stretch(), engine::TextAnchor::MiddleCenter, kInk));
    auto& num = AddUiNode(root, "NumHolder", Anchors::At({0.5f, 0}, {170, 52}, {0, 10}));
    card.numContainer = RefTo(num.transform());
    card.num = RefTo(
        AddText(num, "Num", "", 40, Anchors::Stretch(), engine::TextAnchor::MiddleCenter, kInk));
    // An empty node that gives particles a parent inside the card.
    card.particleContainer =
        RefTo(AddUiNode(root, "Particles", Anchors::Center({10, 10})).transform());
}

// A combo caption: grows in, with its number in the child "number".
void ComboTextTemplate(GameObject& root) {
    PlaceRect(root, Anchors::Center({320, 130}));
    auto& grow = root.AddComponent<MyTweenScale>();
    grow.from = 0.3f;
    grow.to = 1.0f;
    grow.duration = 0.25f;
    // OutBack runs past its end value before settling, so the caption swells a little beyond full
    // size on the way to 1.0.
    grow.ease = engine::Ease::OutBack;
    grow.isPingPong = true;
    auto& number = AddText(root, "number", "", 44);
    number.alignment = engine::TextAnchor::MiddleCenter;
}

// The mark left where a bottle flew off unsliced.
void SkipMarkerTemplate(GameObject& root) {
    // Anchored to the parent's {0, 0} corner, unlike the centred widgets here, so the marker's
    // position counts from that corner.
    PlaceRect(root, Anchors::At({0, 0}, {90, 90}));
    auto& marker = root.AddComponent<UISkipBottle>();
    auto& img = AddImage(root, "Mark", "SkipMark", Anchors::Center({56, 56}));
    img.raycastTarget = false;
    marker.img = RefTo(img);
    marker.text =
        RefTo(AddText(root, "Text", "-1", 30, Anchors::At({0.5f, 0}, {90, 36}, {0, -30})));
    // Picture and text both start hidden; the references stored above still reach them while they
    // are inactive.
    img.gameObject().SetActive(false);
    marker.text->gameObject().SetActive(false);
}

void CoinTemplate(GameObject& root) {
    PlaceRect(root, Anchors::Center({48, 48}));
    auto& img = root.AddComponent<engine::Image>();
    img.SetSprite("Coin");
    // Without this a coin would catch touches meant for the controls beneath it.
    img.raycastTarget = false;
}

// One mission of the HUD: the bottle-type icon and the amount still needed.
void MissionItemTemplate(GameObject& root) {
    PlaceRect(root, Anchors::Center({110, 80}));
    auto& item = root.AddComponent<UIRequireItem>();
    // The holder is left empty here, as the icon depends on the mission's bottle type.
    item.iconHolder =
        RefTo(AddUiNode(root, "Icon", Anchors::Center({64, 64}, {-20, 0})).transform());
    item.lbNumber = RefTo(AddText(root, "Number", "0", 30, Anchors::Center({48, 44}, {34, 0})));
    // The check mark is centred on the same spot as the number, {34, 0}, and starts hidden, so
    // showing both at once would overlap them.
    auto& check = AddImage(root, "Checked", "CheckMark", Anchors::Center({36, 36}, {34, 0}));
    item.sprChecked = engine::Ref<GameObject>(&check.gameObject());
    check.gameObject().SetActive(false);
}

// An icon with its normal and its done look.
void IconTemplate(GameObject& root, const std::string& name) {
    PlaceRect(root, Anchors::Center({64, 64}));
    auto& handler = root.AddComponent<UISmallIconHandler>();
    // Centred at their own size: the HUD sizes the icon to its picture.
    auto& on = AddImage(root, "Enable", "Icon" + name, Anchors::Center({64, 64}));
    on.raycastTarget = false;
    // The done look is the same picture tinted grey at 0.6 alpha, so an icon needs just one
    // sprite. It starts hidden, leaving the normal look on view.
    auto& off = AddImage(root, "Disable", "Icon" + name, Anchors::Center({64, 64}),
                         Color(0.5f, 0.5f, 0.5f, 0.6f));
    off.raycastTarget = false;
    handler.sprEnable = engine::Ref<GameObject>(&on.gameObject());
    handler.sprDisable = engine::Ref<GameObject>(&off.gameObject());
    off.gameObject().SetActive(false);
}

// From "Score" this makes the sprite "IconScore" labelled "Scor" and the template
// "ObjectIcon/SmallIcon/Score". A name shorter than four letters is its own label. The builder
// keeps a copy of the name because it runs after this call has returned.
void AddIcon(const std::string& name, const Color& color) {
    AddUiSprite("Icon" + name, {64, 64}, color, engine::PlaceholderShape::Circle,
                name.substr(0, 4));
    engine::Resources::RegisterTemplate(std::string(kIconFolder) + name,
                                        [name](GameObject& root) { IconTemplate(root, name); });
}

}  // namespace

void AddUiSprite(std::string name, engine::Vector2 pixelSize, const Color& color,
                 engine::PlaceholderShape shape, std::string label) {
    // The first sprite under a name wins, and a later call changes neither its size nor its
    // colour. The test must come before `name` is moved from below.
    if (engine::SpriteLibrary::Has(name)) return;
    engine::Sprite s;
    s.name = std::move(name);
    s.pixelSize = pixelSize;
    s.placeholderColor = color;
    s.placeholderShape = shape;
    s.label = std::move(label);
    engine::SpriteLibrary::Add(std::move(s));
}

void RegisterUiPartTemplates() {
    AddUiSprite("BombShield", {120, 120}, Color(0.25f, 0.55f, 0.95f, 1),
                engine::PlaceholderShape::Diamond, "Shield");
    AddUiSprite("Lightning", {120, 120}, Color(0.95f, 0.8f, 0.1f, 1),
                engine::PlaceholderShape::Diamond, "Bolt");
    AddUiSprite("Heart", {56, 56}, Color(1, 0.35f, 0.4f, 1), engine::PlaceholderShape::Circle,
                "<3");
    AddUiSprite("Unlimited", {56, 56}, Color(1, 0.6f, 0.2f, 1), engine::PlaceholderShape::Circle,
                "oo");
    AddUiSprite("ScoreStar", {40, 40}, kPartGold, engine::PlaceholderShape::Diamond, "");
    AddUiSprite("EnergyFull", {250, 92}, Color(0.5f, 0.95f, 1, 0.5f),
                engine::PlaceholderShape::RoundedRect, "");
    AddUiSprite("Coin", {48, 48}, kPartGold, engine::PlaceholderShape::Circle, "$");
    AddUiSprite("SkipMark", {56, 56}, Color(1, 0.25f, 0.2f, 1), engine::PlaceholderShape::Circle,
                "X");
    AddUiSprite("CheckMark", {36, 36}, Color(0.3f, 0.85f, 0.35f, 1),
                engine::PlaceholderShape::Circle, "ok");
    engine::Resources::RegisterTemplate(std::string(kGiftCard), GiftCardTemplate);
    engine::Resources::RegisterTemplate(std::string(kComboText), ComboTextTemplate);
    engine::Resources::RegisterTemplate(std::string(kSkipMarker), SkipMarkerTemplate);
    engine::Resources::RegisterTemplate(std::string(kFlyingCoin), CoinTemplate);
    engine::Resources::RegisterTemplate(std::string(kMissionItem), MissionItemTemplate);
}

void RegisterIconTemplates() {
    for (const auto& entry : engine::EnumEntries<BottleType>()) {
        // The entry with value 0 gets no icon.
        if (entry.value == 0) continue;
        // Both ends count: 11 and 22 are drawn orange, 10 and 23 blue.
        const bool cat = entry.value >= 11 && entry.value <= 22;
        AddIcon(entry.name, cat ? Color(0.95f, 0.6f, 0.25f, 1) : Color(0.55f, 0.75f, 0.95f, 1));
    }
    // The score and the two boosters are not taken from the bottle types, so they are added by
    // hand.
    AddIcon("Score", kPartGold);
    AddIcon(engine::EnumName(Booster::BombShield), Color(0.25f, 0.55f, 0.95f, 1));
    AddIcon(engine::EnumName(Booster::Lightning), Color(0.95f, 0.8f, 0.1f, 1));
}

}  // namespace assets
