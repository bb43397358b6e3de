#pragma once
// Carried by every pooled object: the resource path it is parked under.
#include <string>

#include "engine/core/Component.h"

class ResComponent : public engine::Component {
  public:
    std::string resPath;
    void Init(const std::string& path) { resPath = path; }
};
