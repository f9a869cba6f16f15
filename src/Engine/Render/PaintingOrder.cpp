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
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](auto* a, auto* b) { return SortKey(a) < SortKey(b); });
    return renderers;
}
