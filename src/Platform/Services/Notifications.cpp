/*
 * Keeps the pending notifications in memory and mirrors them in a JSON file. Sending and
 * cancelling both change the list and then rewrite the file whole; nothing is read back, so the
 * first write of a run drops what an earlier run stored.
 */
#include "Platform/Services/Notifications.h"

#include "Platform/JsonFile.h"

namespace Platform {

void LocalNotifications::Send(const Notification& notification) {
    pending.push_back(notification);
    Write();
}

void LocalNotifications::CancelAll() {
    pending.clear();
    Write();
}

void LocalNotifications::Write() const {
    // Begun as an array, so that a cancelled list is stored as `[]` and not as null.
    Json stored = Json::array();
    for (const Notification& each : pending) {
        const glm::vec4 colour = each.smallIconColour;
        stored.push_back({{"id", each.id},
                          {"delaySeconds", each.delaySeconds},
                          {"title", each.title},
                          {"message", each.message},
                          {"ticker", each.ticker},
                          {"smallIcon", each.smallIcon},
                          {"smallIconColour", {colour.r, colour.g, colour.b, colour.a}},
                          {"largeIcon", each.largeIcon},
                          {"sound", each.sound},
                          {"vibrate", each.vibrate},
                          {"light", each.light}});
    }
    WriteJsonFile(path, stored);
}

}  // namespace Platform
