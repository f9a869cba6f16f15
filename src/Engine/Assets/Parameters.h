#pragma once

#include <map>
#include <string>

#include "Engine/Assets/Node.h"

/// The values of a template's parameters, by name.
using Parameters = std::map<std::string, Node, std::less<>>;

/// The node with every `$name` and `$(expression)` in it replaced. `$$` is a dollar sign.
Node Substituted(const Node& node, const Parameters& parameters);
