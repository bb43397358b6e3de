#pragma once
// A friend on the social platform, read from the platform's record.
#include <map>
#include <string>

#include "engine/core/Value.h"

class FBFriend {
  public:
    std::string id;
    std::string name;

    // Takes "id" and "name"; throws std::invalid_argument unless both are texts.
    explicit FBFriend(const std::map<std::string, engine::Value>& dict);
};
