/*
 * Holds consent callbacks back while a request runs and releases them with its answer. When no
 * request runs, the caller is answered on the spot.
 */
#include "Services/StartUp/TrackingConsent.h"

#include "Engine/Core/PerRun.h"

namespace {

PerRun<bool> isRunning;
PerRun<std::vector<TrackingConsent::Callback>> onStateRecieved;

}  // namespace

void TrackingConsent::PollTrackingConsent(Callback callback) {
    if (!*isRunning) return callback(GetConsentState());
    onStateRecieved->push_back(std::move(callback));
}

void TrackingConsent::ConsentRequest::OnWake() { *isRunning = true; }

void TrackingConsent::ConsentRequest::DetermineConsent() { StartRoutine(Answer()); }

Routine TrackingConsent::ConsentRequest::Answer() {
    *isRunning = false;
    Owner().Destroy();
    // The list is emptied before the first call, so a callback may poll again without disturbing
    // this loop.
    for (const Callback& callback : std::exchange(*onStateRecieved, {})) callback(GetConsentState());
    co_return;
}
