#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Parameters.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Layer.h"

class TypeInfo;

/// A template's objects with every include, parameter and override worked in.
struct Blueprint {
    struct Part {
        std::string key;  // the type's name, and "#2" or the like for a further one of that type
        const TypeInfo* type = nullptr;
        Node fields;
    };

    static Blueprint Load(std::string_view path);
    static Blueprint Resolve(const Node& object);

    std::string name, tag = "Untagged";
    std::optional<Layer> layer;  // none: the parent's
    bool active = true;
    Vec3 position, scale{1};
    float angle = 0;
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    /// The descendant that takes the children of whatever includes this one; empty for itself.
    std::string slot;
    /// Parameter values for every template that is included below this object.
    Parameters passedDown;
};
