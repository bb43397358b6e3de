#pragma once
// The launch machine, its pattern-position marker, and the backgrounds 1 to 13.
namespace assets {

inline constexpr const char* kMachineTemplate = "Game/Machine/Machine";
inline constexpr const char* kPosMarkerTemplate = "Game/Machine/PosMarker";

void RegisterMachineTemplates();
void RegisterBackgroundTemplates();

}  // namespace assets
