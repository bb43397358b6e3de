#pragma once
// Labels whose text comes from the text table (Config/ConfigString) in the chosen language.
// The ids are the table's; the text a builder writes stays as the fallback.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace assets {

namespace text {
inline constexpr int kMusic = 102;
inline constexpr int kViewIntro = 103;
inline constexpr int kTagline = 104;
inline constexpr int kSettings = 105;
inline constexpr int kSound = 106;
inline constexpr int kLanguage = 107;
// Each language's own name, for the language button.
inline constexpr int kLanguageName = 108;
inline constexpr int kAlerts = 109;
inline constexpr int kClose = 110;
inline constexpr int kHelp = 111;
}  // namespace text

// Gives `label` its text from the table by `id`.
engine::Label& Localize(engine::Label& label, int id);
// The same for a button's caption.
engine::Button& Localize(engine::Button& button, int id);

}  // namespace assets
