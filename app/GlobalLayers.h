#pragma once

// Layer numbers and their masks (1 shifted left by the layer). The play field uses its own
// named layers; nothing refers to these.
class GlobalLayers {
  public:
    static constexpr int UI = 8;
    static constexpr int UIMask = 1 << UI;
    static constexpr int Players = 9;
    static constexpr int PlayersMask = 1 << Players;
    static constexpr int NPCs = 10;
    static constexpr int NPCsMask = 1 << NPCs;
    static constexpr int GunObjects = 11;
    static constexpr int GunObjectsMask = 1 << GunObjects;
};
