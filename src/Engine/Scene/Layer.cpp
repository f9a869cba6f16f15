/*
 * Keeps the list of layer names, where a name's position is its index, and looks tags up.
 */
#include "Engine/Scene/Layer.h"

#include <algorithm>
#include <deque>

#include "Engine/Core/Failure.h"

namespace {

std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    // An unknown name gives the list's size: 1 while only "Default" exists, or 32, which fails,
    // when the list is full.
    index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index == capacity) Fail("There is no room for the layer '{}': all {} are in use", name, capacity);
    if (index == std::ssize(names)) names.emplace_back(name);
}

const std::string& Layer::Name() const { return Names()[index]; }

bool TagSet::Contains(std::string_view tag) const { return std::ranges::find(tags, tag) != tags.end(); }
