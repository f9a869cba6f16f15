#pragma once

#include "Engine/Core/NamedEnum.h"

/// The price class of a level's hint.
NAMED_ENUM(HintLevelRequirement, Low, Mid, High);
