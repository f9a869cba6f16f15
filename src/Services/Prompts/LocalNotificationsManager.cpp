/*
 * Keeps reminders queued only while the player is away. Losing focus queues two through
 * ScheduleReminder, ScheduleLocalNotification and QueueLocalNotification, and gaining focus or
 * waking cancels everything. The static methods need no instance: they work on the notification
 * service or on flags in the saved profile. Only one component survives as the scheduler, held in
 * `first`.
 */
#include "Services/Prompts/LocalNotificationsManager.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Runtime/Scenes.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Host.h"
#include "Platform/Services/Notifications.h"
#include "Services/RemoteSync.h"

REGISTER_COMPONENT(LocalNotificationsManager);

namespace {

using Tandrel::Game;

Platform::Notifications& Service() { return *Platform::Host::Current().notifications; }

/// The one that schedules. The copy that a reloaded scene brings would double the reminders.
Handle<LocalNotificationsManager> first;

// Sets the flag once. The test of the flag spares a save on later calls, and without valid save
// data nothing is touched.
void NoteAcceptance() {
    if (Game::IsSaveDataValid() && !LocalNotificationsManager::AcceptedAnalyticSent())
        LocalNotificationsManager::SetAcceptedAnalyticSent(true);
}

}  // namespace

void LocalNotificationsManager::Describe(Schema<LocalNotificationsManager>& schema) {
    schema.Field("localNotificationLocIds", &LocalNotificationsManager::localNotificationLocIds);
}

void LocalNotificationsManager::ScheduleLocalNotification(DateTime sendTime, const std::string& body,
                                                          const std::string& icon) {
    QueueLocalNotification(sendTime, "Wendrig To Draw", body, icon);
}

void LocalNotificationsManager::QueueLocalNotification(DateTime deliveryTime, const std::string& title,
                                                       const std::string& message, const std::string& icon) {
    // The service takes a delay, not a time of day, so the delivery time is measured from now. The
    // random id is not kept, so a single notification cannot be withdrawn later by these methods,
    // which cancel all of them.
    Service().Send({.id = Random::Between(0, std::numeric_limits<int>::max()),
                    .delaySeconds = (deliveryTime - TimeUtils::Now()).TotalSeconds(),
                    .title = title,
                    .message = message,
                    .ticker = "Ticker",
                    .smallIcon = Platform::Notifications::starIcon,
                    .smallIconColour = {1, 0.84f, 0, 1},
                    .largeIcon = icon,
                    .sound = true,
                    .vibrate = true,
                    .light = true});
}

void LocalNotificationsManager::ClearReceivedLocalNotifications() { Service().CancelAll(); }

void LocalNotificationsManager::CancelScheduledLocalNotifications() { Service().CancelAll(); }

bool LocalNotificationsManager::UserAcceptedLocalNotifications() {
    return Game::Data().acceptedLocalNotifications;
}

void LocalNotificationsManager::SetUserAcceptedLocalNotifications(bool accepted) {
    Game::Data().acceptedLocalNotifications = accepted;
    Game::Data().Save();
}

bool LocalNotificationsManager::AcceptedAnalyticSent() { return Game::Data().acceptedAnalytics; }

void LocalNotificationsManager::SetAcceptedAnalyticSent(bool sent) {
    Game::Data().acceptedAnalytics = sent;
    Game::Data().Save();
}

bool LocalNotificationsManager::IsEligibleForLocalNotifications() {
    if (!IsProbablyFirstTimeUser()) NoteAcceptance();
    return true;
}

bool LocalNotificationsManager::CheckLocalNotificationsPermitted() {
    NoteAcceptance();
    return true;
}

bool LocalNotificationsManager::IsProbablyFirstTimeUser() {
    // The default is true, so a profile that lacks the key counts as a first-time user.
    return Game::Data().ReadKeyedBool("NotificationPermissionCheckRequired", true);
}

// Counts whole days forward and drops the time of day. From a Wednesday (3) to Monday (1) gives (1
// - 3 + 7) % 7 = 5 days. If `start` already falls on that weekday the result is 0 days, which is
// the midnight before `start` unless `start` is itself midnight.
DateTime LocalNotificationsManager::GetNextDayOfType(DateTime start, DayOfWeek day) {
    // The first day of the calendar was a Monday.
    const int weekday = (start.ticks / TimeSpan::TicksPerDay + static_cast<int>(DayOfWeek::Monday)) % 7;
    return start.Date() + TimeSpan::FromDays((static_cast<int>(day) - weekday + 7) % 7);
}

void LocalNotificationsManager::OnWake() {
    // A later copy removes itself before it can cancel or schedule anything.
    if (first) return Remove();
    first = this;
    Scenes::KeepAcrossLoads(Owner());
    // Reminders queued by an earlier run may still be pending, and would otherwise go off during
    // play.
    CancelScheduledLocalNotifications();
}

void LocalNotificationsManager::OnFocusChanged(bool focused) {
    if (focused) return CancelScheduledLocalNotifications();
    NoteAcceptance();
    // A player who has collected all the stars gets no reminders.
    if (Game::AllStarsCollected()) return;
    ScheduleReminder(RemoteSync::LocalNotificationHrs1());
    ScheduleReminder(RemoteSync::LocalNotificationHrs2());
}

void LocalNotificationsManager::ScheduleReminder(float hoursFromNow) const {
    // Each reminder draws its own text, so the two queued together may say the same thing.
    const LocIDs text = VaskUtils::GetRandom(localNotificationLocIds);
    ScheduleLocalNotification(TimeUtils::Now() + TimeSpan::FromHours(hoursFromNow),
                              Quorvant::LocManager::Instance()->Get(text));
}
