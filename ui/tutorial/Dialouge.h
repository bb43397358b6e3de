#pragma once
// The record of one lesson: its bottle count and sentences.
#include <string>
#include <vector>

class Dialouge {
  public:
    int level = 0;
    // How many of the first bottles fired during the lesson are its tutorial bottles.
    int bottleCount = 0;
    std::vector<std::string> sentences;
};
