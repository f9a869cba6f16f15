#pragma once

#include "Engine/Core/NamedEnum.h"

namespace Tandrel {

/// A level's theme, and the index into the tables that have an entry for each theme.
NAMED_ENUM(Environment, Vandry, Outdoor, Construction, Medieval, Space, Winter, FourthJuly, LNY2021,
           Halloween2021);

}  // namespace Tandrel
