#pragma once
// Every popup the scenes can hold: its key, the template path it is registered under, and the
// builder of that template. A scene places the popups it holds under its popup manager with
// PlacePopups, from the scene table's list.
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/UIPopupName.h"

namespace assets {

struct PopupEntry {
    UIPopupName key = UIPopupName::None;
    std::string templatePath;
    void (*build)(engine::GameObject& root) = nullptr;
};

// The popup templates live under "Prefabs/UI/Popup/" + the key's name.
std::string PopupTemplatePath(UIPopupName key);

std::span<const PopupEntry> PopupTable();
// Null when the key has no popup yet.
const PopupEntry* FindPopup(UIPopupName key);
void RegisterPopups();

// Copies each popup's template under `manager` (the object with the scene's UIPopupManager),
// named by its key. A key with no popup logs an error and is skipped.
void PlacePopups(engine::GameObject& manager, std::span<const UIPopupName> keys);

}  // namespace assets
