#pragma once

#include <functional>
#include <vector>

namespace Platform {

/// Lets a back end answer as a real service does: on the main thread, but never inside the call.
class LaterQueue {
public:
    void Post(std::function<void()> answer) { waiting.push_back(std::move(answer)); }
    /// Runs, in order, what was posted before this call. An exception is logged and ends only its answer.
    void Deliver();

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace Platform
