#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Platform {

struct Notification {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    std::string smallIcon;
    glm::vec4 smallIconColour{1};
    std::string largeIcon;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
};

/// The service that shows a message later, while the game is closed.
class Notifications {
public:
    static constexpr const char* starIcon = "star";

    virtual ~Notifications() = default;

    virtual void Send(const Notification& notification) = 0;
    /// Cancels every notification of the application, pending or shown.
    virtual void CancelAll() = 0;
};

/// Keeps the pending notifications as a JSON array.
class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(std::string path) : path(std::move(path)) {}

    void Send(const Notification& notification) override;
    void CancelAll() override;

private:
    void Write() const;

    std::string path;
    std::vector<Notification> pending;
};

}  // namespace Platform
