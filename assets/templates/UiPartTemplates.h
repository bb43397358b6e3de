#pragma once
// Small UI templates the popups and the HUD copy at run time (gift cards, combo texts,
// skipped-bottle markers, flying coins, mission widgets) and the bottle-type icons.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace assets {

inline constexpr std::string_view kGiftCard = "Prefabs/UI/Parts/GiftCard";
inline constexpr std::string_view kComboText = "Prefabs/UI/Parts/ComboText";
inline constexpr std::string_view kSkipMarker = "Prefabs/UI/Parts/SkipMarker";
inline constexpr std::string_view kFlyingCoin = "Prefabs/UI/Parts/Coin";
inline constexpr std::string_view kMissionItem = "Prefabs/UI/Parts/MissionItem";
// Icons of bottle types, boosters and the score: kIconFolder + name.
inline constexpr std::string_view kIconFolder = "ObjectIcon/SmallIcon/";

// A UI picture drawn as a labelled placeholder until it has an image file.
void AddUiSprite(std::string name, engine::Vector2 pixelSize, const engine::Color& color,
                 engine::PlaceholderShape shape, std::string label);

void RegisterUiPartTemplates();
void RegisterIconTemplates();

}  // namespace assets
