#pragma once
#include "engine/core/Behaviour.h"

// The framework's empty component base.
class GMonoBehaviour : public engine::Behaviour {};
