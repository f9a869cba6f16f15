/*
 * Runs the posted answers in batches.
 */
#include "Platform/Services/LaterQueue.h"

#include <utility>

#include "Platform/Log.h"

namespace Platform {

void LaterQueue::Deliver() {
    // The queue is emptied first, so an answer posted by another waits for the next call.
    for (const auto& answer : std::exchange(waiting, {})) {
        try {
            answer();
        } catch (const std::exception& error) {
            Log::Error("While handling a service's answer: {}", error.what());
        }
    }
}

}  // namespace Platform
