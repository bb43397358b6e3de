#pragma once
#include "app/ManualSingletonMono.h"
#include "records/EffectTemplate.h"

// The scene singleton reserved for the stack of effect templates; it has no behaviour yet.
class EffectStackManager : public ManualSingletonMono<EffectStackManager> {};
