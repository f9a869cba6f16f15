#include "Engine/Render/PaintingOrder.h"

#include <algorithm>
#include <tuple>

#include "Engine/Render/SortingGroup.h"

namespace {

void Collect(const Object& object, bool isTop, std::vector<Renderer*>& found) {
    const auto first = found.size();
    for (const auto& component : object.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (!renderer) continue;
        const bool isGroup = dynamic_cast<SortingGroup*>(renderer);
        if (isGroup && isTop) continue;
        if (isGroup) found.resize(first);
        if (renderer->Enabled() && !renderer->inCanvas) found.push_back(renderer);
        if (isGroup) return;
    }
    for (const Handle<Object>& child : object.Children())
        if (child->ActiveSelf()) Collect(*child, false, found);
}

auto SortKey(const Renderer* renderer) {
    return std::tuple(renderer->sortingLayer, renderer->sortingOrder, -renderer->Owner().Position().z);
}

}  // namespace

std::vector<Renderer*> PaintingOrder(const Object& top) {
    std::vector<Renderer*> renderers;
    Collect(top, true, renderers);
    std::vector<std::pair<decltype(SortKey(nullptr)), Renderer*>> keyed;
    keyed.reserve(renderers.size());
    for (Renderer* renderer : renderers) keyed.emplace_back(SortKey(renderer), renderer);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::transform(keyed.begin(), keyed.end(), renderers.begin(),
                   [](const auto& each) { return each.second; });
    return renderers;
}
