/*
 * Answers for the identity services locally, with random ids and a start that is confirmed through
 * the queue.
 */
#include "Platform/Services/Identity.h"

#include <random>

#include "Platform/Log.h"
#include "Platform/Services/LaterQueue.h"

namespace Platform {
namespace {

std::string RandomId() {
    std::random_device random;
    // Each draw is padded to eight hex digits, so an id has 32.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

std::string LocalAdvertisingIds::Query() {
    if (id.empty()) id = RandomId();
    return id;
}

void LocalSocial::Initialise(std::function<void()> onInitialised) {
    later.Post([this, onInitialised = std::move(onInitialised)] {
        // Set first, so the callback already finds the service initialised.
        initialised = true;
        onInitialised();
    });
}

void LocalSocial::ReportAppActivation() { Log::Info("Social service: the app was activated"); }

void LocalAttribution::Start(const Config&) { id = RandomId(); }

}  // namespace Platform
