#pragma once
// The record of one lesson (its bottle count and sentences) and the anchor points that the
// dialogue panel uses for a lesson level.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Dialouge {
  public:
    int level = 0;
    // How many of the first bottles fired during the lesson are its tutorial bottles.
    int bottleCount = 0;
    std::vector<std::string> sentences;
};

class DialougePosition {
  public:
    int level = 0;
    std::vector<engine::Ref<engine::Transform>> pos;
};
