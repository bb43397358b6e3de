#pragma once
#include "engine/core/Behaviour.h"

// Development components that scenes may carry and that do nothing.
class SpriteGradient : public engine::Behaviour {};
class TestCompression : public engine::Behaviour {};
class EffectRepawner : public engine::Behaviour {};
class AnalyticsIntegration : public engine::Behaviour {};
