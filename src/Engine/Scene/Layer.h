#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// One of at most 32 named groups of objects, by which cameras, collisions and casts choose.
class Layer {
public:
    static constexpr int capacity = 32;

    /// The layer "Default".
    Layer() = default;
    /// Looks the name up, so keep the result where speed matters. A new name takes the next free index.
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    int Index() const { return index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

struct LayerMask {
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }
    static LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }

    void Add(Layer layer) { bits |= 1u << layer.Index(); }
    bool Contains(Layer layer) const { return bits & (1u << layer.Index()); }

    uint32_t bits = 0;
};

/// The tags that something reacts to.
struct TagSet {
    TagSet() = default;
    TagSet(std::initializer_list<std::string> tags) : tags(tags) {}

    bool Contains(std::string_view tag) const;

    std::vector<std::string> tags;
};
