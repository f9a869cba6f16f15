#pragma once

#include <string>
#include <typeinfo>

/// The type's name as the source code spells it, for messages.
std::string TypeName(const std::type_info& type);
