#pragma once
// The dialogs' and menus' operations that scenes and the background tap call by name.
namespace tavimor {
void RegisterDialogs();
}  // namespace tavimor
