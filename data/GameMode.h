/*
 * Ties three game modes to explicit integers, so reordering the list changes no value.
 */
#pragma once
#include "engine/core/Enum.h"

ENGINE_ENUM(GameMode, int, Classic = 0, Zen = 1, Arcade = 2)
