/*
 * Keeps a colour in one unsigned word and works on it by shifts and masks: Pack builds the word
 * from four channels, Byte cuts one channel out and SetByte replaces one, and the channel
 * constructor, getters and setters are thin calls to these three. Comparison and hash take the
 * word whole, so alpha counts in both. Conversion to and from the engine's float colour is
 * implicit and scales by 255. The named colours are declared in the class and defined after it as
 * compile-time constants, all fully opaque. An object holds no other state, so copies are
 * independent.
 */
#pragma once
// A 32-bit colour: one word 0xAARRGGBB that is also four bytes, with conversions to and from the
// engine's float colour and a table of named colours.
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace GFramework {

// Building from bytes or a word, reading and setting channels and comparing can all happen at
// compile time. The conversions to and from engine::Color, Equals, GetHashCode and ToString are
// not constexpr and run only at run time.
class GColor {
  public:
    // Gives the word 0, which is black with alpha 0. It is therefore not equal to Black, whose
    // word is 0xFF000000.
    constexpr GColor() = default;
    // The word is taken as it stands, alpha included: 0xFF0000 means red with alpha 0, while
    // 0xFFFF0000 is opaque red. A single number is always a whole word here, never a grey level.
    constexpr GColor(std::uint32_t word) : color(word) {}  // NOLINT: implicit, as the word it is
    // Leaving out the alpha gives an opaque colour, unlike a word written without its top byte.
    // The arguments come in the order red, green, blue, alpha, although alpha is the highest byte
    // of the word. The trailing underscores keep the parameters from hiding the accessors of the
    // same letters.
    constexpr GColor(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : color(Pack(r_, g_, b_, a_)) {}
    // Each channel x 255 cut toward zero, low 8 bits kept: 0.5 gives 127, 1.5 wraps to 126.
    GColor(const engine::Color& c);  // NOLINT: implicit conversion

    // The bytes are views of the word: blue in bits 0-7, green 8-15, red 16-23, alpha 24-31.
    constexpr std::uint8_t b() const { return Byte(0); }
    constexpr std::uint8_t g() const { return Byte(8); }
    constexpr std::uint8_t r() const { return Byte(16); }
    constexpr std::uint8_t a() const { return Byte(24); }
    // Each setter changes its own byte and leaves the other three alone. The parameter is a byte,
    // so a larger integer is reduced modulo 256 before it arrives: 300 is stored as 44.
    constexpr void SetB(std::uint8_t v) { SetByte(0, v); }
    constexpr void SetG(std::uint8_t v) { SetByte(8, v); }
    constexpr void SetR(std::uint8_t v) { SetByte(16, v); }
    // Changes the opacity without touching the colour: on a copy of Red, SetA(128) turns
    // 0xFFFF0000 into 0x80FF0000.
    constexpr void SetA(std::uint8_t v) { SetByte(24, v); }

    // Replaces all four channels, so a call with three arguments also resets the alpha to 255. To
    // keep the present alpha, pass a() as the fourth argument or use the single setters.
    constexpr void Set(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) {
        color = Pack(r_, g_, b_, a_);
    }

    // Divides each byte by 255, so 0 becomes 0.0 and 255 becomes 1.0. Teal (0, 128, 128, 255)
    // gives about (0, 0.502, 0.502, 1).
    engine::Color UnityColor() const;
    // Together with the constructor from engine::Color this lets either type stand where the other
    // is expected. Passing through a GColor leaves only 256 levels a channel: 0.5 is stored as 127
    // and comes back as about 0.498.
    operator engine::Color() const { return UnityColor(); }  // NOLINT: implicit conversion

    // Two colours that differ only in alpha are unequal. Both operands are taken by value and may
    // be converted, so a plain word can stand on one side: GColor::Red == 0xFFFF0000u is true.
    friend constexpr bool operator==(GColor x, GColor y) { return x.color == y.color; }
    // True only for a GColor with the same word.
    bool Equals(const std::any& other) const;
    // The word's own bits read as a signed number, so equal colours have equal hashes and
    // different colours have different ones. With alpha 128 or more the top bit is set and the
    // result is negative: White gives -1.
    int GetHashCode() const { return static_cast<int>(color); }
    // "_RGBA( 255, 0, 0, 255 )".
    std::string ToString() const;

    // The only data member and the source of every channel; writing it directly changes all four
    // at once. On a little-endian machine its bytes lie in memory as blue, green, red, alpha,
    // which matters if the word is copied to a byte buffer.
    std::uint32_t color = 0;

    // The named colours are only declared here because GColor is still incomplete inside its own
    // body and cannot yet be built as a constant. A new name needs both a declaration in this list
    // and a definition below the class. They are const, so copy one before calling a setter.
    static const GColor AliceBlue;
    static const GColor AntiqueWhite;
    static const GColor Aqua;
    static const GColor Aquamarine;
    static const GColor Azure;
    static const GColor Beige;
    static const GColor Bisque;
    static const GColor Black;
    static const GColor BlanchedAlmond;
    static const GColor Blue;
    static const GColor BlueViolet;
    static const GColor Brown;
    static const GColor BurlyWood;
    static const GColor CadetBlue;
    static const GColor Chartreuse;
    static const GColor Chocolate;
    static const GColor Coral;
    static const GColor CornflowerBlue;
    static const GColor Cornsilk;
    static const GColor Crimson;
    static const GColor Cyan;
    static const GColor DarkBlue;
    static const GColor DarkCyan;
    static const GColor DarkGoldenRod;
    static const GColor DarkGray;
    static const GColor DarkGreen;
    static const GColor DarkKhaki;
    static const GColor DarkMagenta;
    static const GColor DarkOliveGreen;
    static const GColor Darkorange;
    static const GColor DarkOrchid;
    static const GColor DarkRed;
    static const GColor DarkSalmon;
    static const GColor DarkSeaGreen;
    static const GColor DarkSlateBlue;
    static const GColor DarkSlateGray;
    static const GColor DarkTurquoise;
    static const GColor DarkViolet;
    static const GColor DeepPink;
    static const GColor DeepSkyBlue;
    static const GColor DimGray;
    static const GColor DodgerBlue;
    static const GColor FireBrick;
    static const GColor FloralWhite;
    static const GColor ForestGreen;
    static const GColor Fuchsia;
    static const GColor Gainsboro;
    static const GColor GhostWhite;
    static const GColor Gold;
    static const GColor GoldenRod;
    static const GColor Gray;
    static const GColor Green;
    static const GColor GreenYellow;
    static const GColor HoneyDew;
    static const GColor HotPink;
    static const GColor IndianRed;
    static const GColor Indigo;
    static const GColor Ivory;
    static const GColor Khaki;
    static const GColor Lavender;
    static const GColor LavenderBlush;
    static const GColor LawnGreen;
    static const GColor LemonChiffon;
    static const GColor LightBlue;
    static const GColor LightCoral;
    static const GColor LightCyan;
    static const GColor LightGoldenRodYellow;
    static const GColor LightGrey;
    static const GColor LightGreen;
    static const GColor LightPink;
    static const GColor LightSalmon;
    static const GColor LightSeaGreen;
    static const GColor LightSkyBlue;
    static const GColor LightSlateBlue;
    static const GColor LightSlateGray;
    static const GColor LightSteelBlue;
    static const GColor LightYellow;
    static const GColor Lime;
    static const GColor LimeGreen;
    static const GColor Linen;
    static const GColor Magenta;
    static const GColor Maroon;
    static const GColor MediumAquaMarine;
    static const GColor MediumBlue;
    static const GColor MediumOrchid;
    static const GColor MediumPurple;
    static const GColor MediumSeaGreen;
    static const GColor MediumSlateBlue;
    static const GColor MediumSpringGreen;
    static const GColor MediumTurquoise;
    static const GColor MediumVioletRed;
    static const GColor MidnightBlue;
    static const GColor MintCream;
    static const GColor MistyRose;
    static const GColor Moccasin;
    static const GColor NavajoWhite;
    static const GColor Navy;
    static const GColor OldLace;
    static const GColor Olive;
    static const GColor OliveDrab;
    static const GColor Orange;
    static const GColor OrangeRed;
    static const GColor Orchid;
    static const GColor PaleGoldenRod;
    static const GColor PaleGreen;
    static const GColor PaleTurquoise;
    static const GColor PaleVioletRed;
    static const GColor PapayaWhip;
    static const GColor PeachPuff;
    static const GColor Peru;
    static const GColor Pink;
    static const GColor Plum;
    static const GColor PowderBlue;
    static const GColor Purple;
    static const GColor Red;
    static const GColor RosyBrown;
    static const GColor RoyalBlue;
    static const GColor SaddleBrown;
    static const GColor Salmon;
    static const GColor SandyBrown;
    static const GColor SeaGreen;
    static const GColor SeaShell;
    static const GColor Sienna;
    static const GColor Silver;
    static const GColor SkyBlue;
    static const GColor SlateBlue;
    static const GColor SlateGray;
    static const GColor Snow;
    static const GColor SpringGreen;
    static const GColor SteelBlue;
    static const GColor Tan;
    static const GColor Teal;
    static const GColor Thistle;
    static const GColor Tomato;
    static const GColor Turquoise;
    static const GColor Violet;
    static const GColor VioletRed;
    static const GColor Wheat;
    static const GColor White;
    static const GColor WhiteSmoke;
    static const GColor Yellow;
    static const GColor YellowGreen;
    static const GColor GrassGreen;

  private:
    // The one place that fixes the channel layout for writing; the shifts here must agree with
    // those passed to Byte and SetByte by the accessors, or a colour would read back with its
    // channels swapped.
    static constexpr std::uint32_t Pack(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_,
                                        std::uint8_t a_) {
        // Each byte is widened to 32 unsigned bits before the shift. Without the cast it would be
        // promoted to a signed int, and an alpha of 255 moved up by 24 would not fit. For (255,
        // 165, 0, 255) the parts are 0xFF000000, 0x00FF0000, 0x0000A500 and 0, joined to
        // 0xFFFFA500.
        return static_cast<std::uint32_t>(a_) << 24 | static_cast<std::uint32_t>(r_) << 16 |
               static_cast<std::uint32_t>(g_) << 8 | b_;
    }
    constexpr std::uint8_t Byte(int shift) const {
        // The cast keeps the low 8 bits, so the higher channels need no mask. For 0xFFFFA500 and
        // shift 8, the shifted word is 0x00FFFFA5 and the result is 0xA5, or 165. The shift must
        // be 0, 8, 16 or 24 to hit a whole channel.
        return static_cast<std::uint8_t>(color >> shift);
    }
    constexpr void SetByte(int shift, std::uint8_t v) {
        // The old byte is cleared first, because OR alone could only add bits to it. Setting red
        // to 0x80 in 0xFF000080: the mask 0xFF00FFFF leaves 0xFF000080, and OR with 0x00800000
        // gives 0xFF800080.
        color = (color & ~(0xFFu << shift)) | static_cast<std::uint32_t>(v) << shift;
    }
};

// Being inline, each constant is one object shared by all the sources that include the header;
// being constexpr, it is ready before any run-time initialisation and may be used in other static
// initialisers. The leading FF is the alpha and must be written: here the rest reads red 240,
// green 248, blue 255.
inline constexpr GColor GColor::AliceBlue{0xFFF0F8FFu};
inline constexpr GColor GColor::AntiqueWhite{0xFFFAEBD7u};
// The same word as Cyan, so the two compare equal and a name cannot be recovered from the value
// alone.
inline constexpr GColor GColor::Aqua{0xFF00FFFFu};
inline constexpr GColor GColor::Aquamarine{0xFF7FFFD4u};
inline constexpr GColor GColor::Azure{0xFFF0FFFFu};
inline constexpr GColor GColor::Beige{0xFFF5F5DCu};
inline constexpr GColor GColor::Bisque{0xFFFFE4C4u};
inline constexpr GColor GColor::Black{0xFF000000u};
inline constexpr GColor GColor::BlanchedAlmond{0xFFFFEBCDu};
inline constexpr GColor GColor::Blue{0xFF0000FFu};
inline constexpr GColor GColor::BlueViolet{0xFF8A2BE2u};
inline constexpr GColor GColor::Brown{0xFFA52A2Au};
inline constexpr GColor GColor::BurlyWood{0xFFDEB887u};
inline constexpr GColor GColor::CadetBlue{0xFF5F9EA0u};
inline constexpr GColor GColor::Chartreuse{0xFF7FFF00u};
inline constexpr GColor GColor::Chocolate{0xFFD2691Eu};
inline constexpr GColor GColor::Coral{0xFFFF7F50u};
inline constexpr GColor GColor::CornflowerBlue{0xFF6495EDu};
inline constexpr GColor GColor::Cornsilk{0xFFFFF8DCu};
inline constexpr GColor GColor::Crimson{0xFFDC143Cu};
inline constexpr GColor GColor::Cyan{0xFF00FFFFu};
inline constexpr GColor GColor::DarkBlue{0xFF00008Bu};
inline constexpr GColor GColor::DarkCyan{0xFF008B8Bu};
inline constexpr GColor GColor::DarkGoldenRod{0xFFB8860Bu};
// Lighter than Gray despite the name: its channels are 0xA9, or 169, against 128 for Gray and 105
// for DimGray.
inline constexpr GColor GColor::DarkGray{0xFFA9A9A9u};
inline constexpr GColor GColor::DarkGreen{0xFF006400u};
inline constexpr GColor GColor::DarkKhaki{0xFFBDB76Bu};
inline constexpr GColor GColor::DarkMagenta{0xFF8B008Bu};
inline constexpr GColor GColor::DarkOliveGreen{0xFF556B2Fu};
inline constexpr GColor GColor::Darkorange{0xFFFF8C00u};
inline constexpr GColor GColor::DarkOrchid{0xFF9932CCu};
inline constexpr GColor GColor::DarkRed{0xFF8B0000u};
inline constexpr GColor GColor::DarkSalmon{0xFFE9967Au};
inline constexpr GColor GColor::DarkSeaGreen{0xFF8FBC8Fu};
inline constexpr GColor GColor::DarkSlateBlue{0xFF483D8Bu};
inline constexpr GColor GColor::DarkSlateGray{0xFF2F4F4Fu};
inline constexpr GColor GColor::DarkTurquoise{0xFF00CED1u};
inline constexpr GColor GColor::DarkViolet{0xFF9400D3u};
inline constexpr GColor GColor::DeepPink{0xFFFF1493u};
inline constexpr GColor GColor::DeepSkyBlue{0xFF00BFFFu};
inline constexpr GColor GColor::DimGray{0xFF696969u};
inline constexpr GColor GColor::DodgerBlue{0xFF1E90FFu};
inline constexpr GColor GColor::FireBrick{0xFFB22222u};
inline constexpr GColor GColor::FloralWhite{0xFFFFFAF0u};
inline constexpr GColor GColor::ForestGreen{0xFF228B22u};
// The same word as Magenta.
inline constexpr GColor GColor::Fuchsia{0xFFFF00FFu};
inline constexpr GColor GColor::Gainsboro{0xFFDCDCDCu};
inline constexpr GColor GColor::GhostWhite{0xFFF8F8FFu};
inline constexpr GColor GColor::Gold{0xFFFFD700u};
inline constexpr GColor GColor::GoldenRod{0xFFDAA520u};
inline constexpr GColor GColor::Gray{0xFF808080u};
// Half-strength green, with a green channel of 128. The full 255 is Lime.
inline constexpr GColor GColor::Green{0xFF008000u};
inline constexpr GColor GColor::GreenYellow{0xFFADFF2Fu};
inline constexpr GColor GColor::HoneyDew{0xFFF0FFF0u};
inline constexpr GColor GColor::HotPink{0xFFFF69B4u};
inline constexpr GColor GColor::IndianRed{0xFFCD5C5Cu};
inline constexpr GColor GColor::Indigo{0xFF4B0082u};
inline constexpr GColor GColor::Ivory{0xFFFFFFF0u};
inline constexpr GColor GColor::Khaki{0xFFF0E68Cu};
inline constexpr GColor GColor::Lavender{0xFFE6E6FAu};
inline constexpr GColor GColor::LavenderBlush{0xFFFFF0F5u};
inline constexpr GColor GColor::LawnGreen{0xFF7CFC00u};
inline constexpr GColor GColor::LemonChiffon{0xFFFFFACDu};
inline constexpr GColor GColor::LightBlue{0xFFADD8E6u};
inline constexpr GColor GColor::LightCoral{0xFFF08080u};
inline constexpr GColor GColor::LightCyan{0xFFE0FFFFu};
inline constexpr GColor GColor::LightGoldenRodYellow{0xFFFAFAD2u};
// Spelled with an e, unlike DarkGray, DimGray and Gray.
inline constexpr GColor GColor::LightGrey{0xFFD3D3D3u};
inline constexpr GColor GColor::LightGreen{0xFF90EE90u};
inline constexpr GColor GColor::LightPink{0xFFFFB6C1u};
inline constexpr GColor GColor::LightSalmon{0xFFFFA07Au};
inline constexpr GColor GColor::LightSeaGreen{0xFF20B2AAu};
inline constexpr GColor GColor::LightSkyBlue{0xFF87CEFAu};
inline constexpr GColor GColor::LightSlateBlue{0xFF8470FFu};
inline constexpr GColor GColor::LightSlateGray{0xFF778899u};
inline constexpr GColor GColor::LightSteelBlue{0xFFB0C4DEu};
inline constexpr GColor GColor::LightYellow{0xFFFFFFE0u};
inline constexpr GColor GColor::Lime{0xFF00FF00u};
inline constexpr GColor GColor::LimeGreen{0xFF32CD32u};
inline constexpr GColor GColor::Linen{0xFFFAF0E6u};
inline constexpr GColor GColor::Magenta{0xFFFF00FFu};
inline constexpr GColor GColor::Maroon{0xFF800000u};
inline constexpr GColor GColor::MediumAquaMarine{0xFF66CDAAu};
inline constexpr GColor GColor::MediumBlue{0xFF0000CDu};
inline constexpr GColor GColor::MediumOrchid{0xFFBA55D3u};
inline constexpr GColor GColor::MediumPurple{0xFF9370D8u};
inline constexpr GColor GColor::MediumSeaGreen{0xFF3CB371u};
inline constexpr GColor GColor::MediumSlateBlue{0xFF7B68EEu};
inline constexpr GColor GColor::MediumSpringGreen{0xFF00FA9Au};
inline constexpr GColor GColor::MediumTurquoise{0xFF48D1CCu};
inline constexpr GColor GColor::MediumVioletRed{0xFFC71585u};
inline constexpr GColor GColor::MidnightBlue{0xFF191970u};
inline constexpr GColor GColor::MintCream{0xFFF5FFFAu};
inline constexpr GColor GColor::MistyRose{0xFFFFE4E1u};
inline constexpr GColor GColor::Moccasin{0xFFFFE4B5u};
inline constexpr GColor GColor::NavajoWhite{0xFFFFDEADu};
inline constexpr GColor GColor::Navy{0xFF000080u};
inline constexpr GColor GColor::OldLace{0xFFFDF5E6u};
inline constexpr GColor GColor::Olive{0xFF808000u};
inline constexpr GColor GColor::OliveDrab{0xFF6B8E23u};
// ToString prints this one as "_RGBA( 255, 165, 0, 255 )", in the order red, green, blue, alpha,
// not in the order of the word.
inline constexpr GColor GColor::Orange{0xFFFFA500u};
inline constexpr GColor GColor::OrangeRed{0xFFFF4500u};
inline constexpr GColor GColor::Orchid{0xFFDA70D6u};
inline constexpr GColor GColor::PaleGoldenRod{0xFFEEE8AAu};
inline constexpr GColor GColor::PaleGreen{0xFF98FB98u};
inline constexpr GColor GColor::PaleTurquoise{0xFFAFEEEEu};
inline constexpr GColor GColor::PaleVioletRed{0xFFD87093u};
inline constexpr GColor GColor::PapayaWhip{0xFFFFEFD5u};
inline constexpr GColor GColor::PeachPuff{0xFFFFDAB9u};
inline constexpr GColor GColor::Peru{0xFFCD853Fu};
inline constexpr GColor GColor::Pink{0xFFFFC0CBu};
inline constexpr GColor GColor::Plum{0xFFDDA0DDu};
inline constexpr GColor GColor::PowderBlue{0xFFB0E0E6u};
// Maroon and Navy combined: 0x80 in both the red and the blue byte. Teal and Olive pair the same
// level in green and blue, and in red and green.
inline constexpr GColor GColor::Purple{0xFF800080u};
inline constexpr GColor GColor::Red{0xFFFF0000u};
inline constexpr GColor GColor::RosyBrown{0xFFBC8F8Fu};
inline constexpr GColor GColor::RoyalBlue{0xFF4169E1u};
inline constexpr GColor GColor::SaddleBrown{0xFF8B4513u};
inline constexpr GColor GColor::Salmon{0xFFFA8072u};
inline constexpr GColor GColor::SandyBrown{0xFFF4A460u};
inline constexpr GColor GColor::SeaGreen{0xFF2E8B57u};
inline constexpr GColor GColor::SeaShell{0xFFFFF5EEu};
inline constexpr GColor GColor::Sienna{0xFFA0522Du};
inline constexpr GColor GColor::Silver{0xFFC0C0C0u};
inline constexpr GColor GColor::SkyBlue{0xFF87CEEBu};
inline constexpr GColor GColor::SlateBlue{0xFF6A5ACDu};
inline constexpr GColor GColor::SlateGray{0xFF708090u};
inline constexpr GColor GColor::Snow{0xFFFFFAFAu};
inline constexpr GColor GColor::SpringGreen{0xFF00FF7Fu};
inline constexpr GColor GColor::SteelBlue{0xFF4682B4u};
inline constexpr GColor GColor::Tan{0xFFD2B48Cu};
inline constexpr GColor GColor::Teal{0xFF008080u};
inline constexpr GColor GColor::Thistle{0xFFD8BFD8u};
inline constexpr GColor GColor::Tomato{0xFFFF6347u};
inline constexpr GColor GColor::Turquoise{0xFF40E0D0u};
inline constexpr GColor GColor::Violet{0xFFEE82EEu};
inline constexpr GColor GColor::VioletRed{0xFFD02090u};
inline constexpr GColor GColor::Wheat{0xFFF5DEB3u};
inline constexpr GColor GColor::White{0xFFFFFFFFu};
inline constexpr GColor GColor::WhiteSmoke{0xFFF5F5F5u};
inline constexpr GColor GColor::Yellow{0xFFFFFF00u};
inline constexpr GColor GColor::YellowGreen{0xFF9ACD32u};
// Red is 64, and green and blue are both 128, so it differs from Teal only in its red channel.
inline constexpr GColor GColor::GrassGreen{0xFF408080u};

}  // namespace GFramework
