#pragma once

#include "Engine/Core/NamedEnum.h"

/// How a value travels from one key to the next. The names are those that content uses.
NAMED_ENUM(Easing, linear, smooth, in, out, back, anticipate, bounce, elastic, step);

/// The share of the way covered at `t`, from 0 at 0 to 1 at 1. Some easings overshoot in between.
float Ease(Easing easing, float t);
