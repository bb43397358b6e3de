#pragma once
// The launch machine, its pattern-position marker, and the backgrounds 1 to 13.
namespace assets {

inline constexpr const char* kMachineTemplate = "Game/Machine/Machine";
inline constexpr const char* kPosMarkerTemplate = "Game/Machine/PosMarker";

// The layer of the machines' editor contact collider; it meets nothing but its own layer, so
// bottles and animals in play never touch a machine.
int MachineLayer();

void RegisterMachineTemplates();
void RegisterBackgroundTemplates();

}  // namespace assets
