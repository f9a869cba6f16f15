#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utilities/DateTime.h"

enum class LocIDs : int;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Schedules two reminders whenever the player leaves, and cancels them whenever the game is open.
class LocalNotificationsManager : public Component {
public:
    static void Describe(Schema<LocalNotificationsManager>& schema);

    /// Queues a notification under the game's title. `icon` names its large icon.
    static void ScheduleLocalNotification(DateTime sendTime, const std::string& body,
                                          const std::string& icon = appIcon);
    static void QueueLocalNotification(DateTime deliveryTime, const std::string& title,
                                       const std::string& message, const std::string& icon = appIcon);
    /// Each of these cancels every notification of the application.
    static void ClearReceivedLocalNotifications();
    static void CancelScheduledLocalNotifications();
    static void LogAllNotifications() {}

    /// Two flags of the profile. Setting one saves it.
    static bool UserAcceptedLocalNotifications();
    static void SetUserAcceptedLocalNotifications(bool accepted);
    static bool AcceptedAnalyticSent();
    static void SetAcceptedAnalyticSent(bool sent);

    static void UserChoseToAcceptLocalNotifications() { SetUserAcceptedLocalNotifications(true); }
    /// Always true. For a returning player it also notes the acceptance in the profile.
    static bool IsEligibleForLocalNotifications();
    /// Always true. It also notes the acceptance in the profile.
    static bool CheckLocalNotificationsPermitted();
    static bool IsProbablyFirstTimeUser();

    /// The midnight that begins the first such weekday on or after `start`.
    static DateTime GetNextDayOfType(DateTime start, DayOfWeek day);

private:
    static constexpr const char* appIcon = "app_icon";

    void OnWake() override;
    void OnFocusChanged(bool focused) override;
    void ScheduleReminder(float hoursFromNow) const;

    std::vector<LocIDs> localNotificationLocIds;
};
