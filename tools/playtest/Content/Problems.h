#pragma once

#include <set>
#include <string>

#include "Engine/Assets/Node.h"

namespace Playtest {

/// What is wrong with the content, each fault once however many instances show it.
struct Problems {
    template <class... Args>
    void Add(std::string_view place, fmt::format_string<Args...> format, Args&&... args) {
        lines.insert(fmt::format("{}: {}", place, fmt::vformat(format, fmt::make_format_args(args...))));
    }

    /// Runs `work`. Its failure is a problem at `place`, unless it names a place of its own.
    template <class Work>
    void Try(std::string_view place, Work&& work) {
        try {
            work();
        } catch (const ContentError& fault) {
            lines.insert(fault.what());
        } catch (const std::exception& failure) {
            Add(place, "{}", failure.what());
        }
    }

    std::set<std::string> lines;
};

}  // namespace Playtest
