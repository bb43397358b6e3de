/*
 * Shows one mission requirement as an icon with the amount left, and fills two simpler
 * icon-and-text widgets from the same icon folder. LoadIcon gives both forms of
 * UIRequireItem::Init the handler of the loaded icon, which is kept so that UpdateItemRequire can
 * switch its look later. The field number ties them together: Init sets it to the required count,
 * each update replaces it, and at 0 the item stays finished until another Init.
 */
#include "ui/hud/UIRequireItem.h"

#include "app/Utils.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "ui/tween/ImageTween.h"

namespace {
const std::string kIconPath = "ObjectIcon/SmallIcon/";
}

// True shows sprEnable and hides sprDisable, false does the reverse; either one may be unset.
void UISmallIconHandler::ChangeStatus(bool status) {
    if (sprEnable) sprEnable->SetActive(status);
    if (sprDisable) sprDisable->SetActive(!status);
}

// Returns null without a holder, without a loaded object, or when that object has no handler; both
// Init forms then go on without an icon.
UISmallIconHandler* UIRequireItem::LoadIcon(const std::string& name) {
    if (!iconHolder) return nullptr;
    engine::GameObject* icon = Utils::LoadGameObject(iconHolder.get(), kIconPath + name);
    return icon ? icon->GetComponent<UISmallIconHandler>() : nullptr;
}

void UIRequireItem::Init(const std::string& name, int count, float factor) {
    total = number = count;
    requireItemName = name;
    if (sprChecked) sprChecked->SetActive(false);
    if (UISmallIconHandler* icon = LoadIcon(name)) {
        iconHandler = engine::Ref<UISmallIconHandler>(icon);
        if (icon->sprEnable)
            if (auto* img = icon->sprEnable->GetComponent<engine::Image>()) img->SetNativeSize();
        auto& t = icon->transform();
        // Multiplies the scale the template came with: 0.8 with a factor of 0.5 gives 0.4.
        t.SetLocalScale(t.localScale() * factor);
    }
    if (lbNumber) {
        lbNumber->transform().SetAsLastSibling();
        lbNumber->text = std::to_string(total);
    }
    if (ItemName) ItemName->text = name;
}

void UIRequireItem::Init(const std::string& name, int count) {
    // Emptying the holder first keeps a repeated Init from stacking icons.
    if (iconHolder) Utils::DestroyAllChild(*iconHolder);
    total = count;
    requireItemName = name;
    if (sprChecked) sprChecked->SetActive(false);
    number = count;
    if (UISmallIconHandler* icon = LoadIcon(name)) {
        iconHandler = engine::Ref<UISmallIconHandler>(icon);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&icon->transform()))
            rect->StretchToParent();
    }
    engine::Log::Warning("==== " + name + " ======");
    if (ItemName) ItemName->text = name;
    engine::Log::Warning(std::to_string(count));
    if (lbNumber) lbNumber->text = std::to_string(number);
    // A negative count is stored as 0, because UpdateItemRequire recognises a finished item by
    // exactly 0.
    if (number <= 0) {
        number = 0;
        MarkDone();
    }
}

void UIRequireItem::MarkDone() {
    if (lbNumber) lbNumber->text.clear();
    if (sprChecked) sprChecked->SetActive(true);
}

// Takes the new remaining amount, not a difference: from 3, a call with 1 shows "1", and a call
// with 0 or -2 stores 0 and shows the check mark.
void UIRequireItem::UpdateItemRequire(int count) {
    // A finished mission never changes again.
    if (number == 0) return;
    number = count;
    if (number <= 0) {
        number = 0;
        MarkDone();
        if (iconHandler) iconHandler->ChangeStatus(false);
    } else if (lbNumber) {
        lbNumber->text = std::to_string(count);
    }
    ImageTween::PunchImage(iconHolder.get());
}

void UIRequireItemLost::Init(const std::string& name, const std::string& value) {
    Utils::LoadGameObject(&transform(), kIconPath + name);
    if (lblValue) lblValue->text = value;
}

engine::GameObject* UISmallIconItem::Load(const std::string& source) {
    return Utils::LoadGameObject(&transform(), kIconPath + source);
}

void UISmallIconItem::Init(const std::string& source, int value) {
    Load(source);
    if (lblNumber) lblNumber->text = std::to_string(value);
}

void UISmallIconItem::Init(const std::string& source, const std::string& text) {
    Load(source);
    if (lblNumber) lblNumber->text = text;
}

void UISmallIconItem::Init(const std::string& source, const std::string& text, int childIndex) {
    engine::GameObject* icon = Load(source);
    if (lblNumber) lblNumber->text = text;
    if (icon) icon->transform().SetSiblingIndex(childIndex);
}
