/*
 * Walks an object tree, gathers the renderers to draw and sorts them from back to front. The walk
 * goes down through active children and stops at a sorting group, which then stands for everything
 * below it. The sort compares layer, then order, then depth.
 */
#include "Engine/Render/PaintingOrder.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "Engine/Render/SortingGroup.h"

namespace {

/// What a kind of component is to painting.
struct Kind {
    bool renderer = false, group = false;
};

/// A cast costs a comparison of names for each class that it passes, and every component of the scene is
/// asked each frame, so the answer is kept for each class.
Kind KindOf(Component& component) {
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(component);
    const auto known = kinds.find(type);
    if (known != kinds.end()) return known->second;
    auto* renderer = dynamic_cast<Renderer*>(&component);
    // Casting a null renderer gives null, so what is no renderer is no group either.
    return kinds[type] = {renderer != nullptr, dynamic_cast<SortingGroup*>(renderer) != nullptr};
}

void Collect(const Object& object, bool isTop, std::vector<Renderer*>& found) {
    const auto first = found.size();
    for (const auto& component : object.Components()) {
        const Kind kind = KindOf(*component);
        if (!kind.renderer) continue;
        auto* renderer = static_cast<Renderer*>(component.get());
        const bool isGroup = kind.group;
        // The top's own group is passed over, so that its members are gathered instead.
        if (isGroup && isTop) continue;
        // Drops the renderers that came before the group on the same object; the return below
        // skips the later ones and the children. A disabled group thus hides its members too.
        if (isGroup) found.resize(first);
        if (renderer->Enabled() && !renderer->inCanvas) found.push_back(renderer);
        if (isGroup) return;
    }
    for (const Handle<Object>& child : object.Children())
        if (child->ActiveSelf()) Collect(*child, false, found);
}

auto SortKey(const Renderer* renderer) {
    // Depth is negated: a z of 5 gives -5, which sorts before the -2 of a z of 2, so the greater z
    // is painted first.
    return std::tuple(renderer->sortingLayer, renderer->sortingOrder, -renderer->Owner().Position().z);
}

}  // namespace

std::vector<Renderer*> PaintingOrder(const Object& top) {
    std::vector<Renderer*> renderers;
    Collect(top, true, renderers);
    std::vector<std::pair<decltype(SortKey(nullptr)), Renderer*>> keyed;
    keyed.reserve(renderers.size());
    for (Renderer* renderer : renderers) keyed.emplace_back(SortKey(renderer), renderer);
    // Stable, so that renderers with equal keys keep the order of the walk.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::transform(keyed.begin(), keyed.end(), renderers.begin(),
                   [](const auto& each) { return each.second; });
    return renderers;
}
