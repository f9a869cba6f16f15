#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Handle.h"

/// Calls its listeners in the order in which they were connected. Listeners may connect and disconnect
/// while it is raised: a new one waits for the next time, a removed one is not called again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until `owner` disconnects or is destroyed.
    void Connect(const Tracked& owner, Listener listener) { Add(&owner, owner.Id(), std::move(listener)); }
    /// Listens until the signal is cleared.
    void Connect(Listener listener) { Add(nullptr, {}, std::move(listener)); }
    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots)
            if (slot->owner == &owner) slot->connected = false;
    }
    void Clear() {
        for (const auto& slot : slots) slot->connected = false;
    }
    bool HasListeners() const {
        for (const auto& slot : slots)
            if (slot->Listening()) return true;
        return false;
    }

    void Raise(Args... args) const {
        for (const auto& slot : std::vector(slots))
            if (slot->Listening()) slot->listener(args...);
    }

private:
    struct Slot {
        bool Listening() const { return connected && (!owner || ownerId.Exists()); }

        const Tracked* owner = nullptr;
        TrackedId ownerId;
        Listener listener;
        bool connected = true;
    };

    void Add(const Tracked* owner, TrackedId ownerId, Listener listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->Listening(); });
        if (listener) slots.push_back(std::make_shared<Slot>(Slot{owner, ownerId, std::move(listener)}));
    }

    std::vector<std::shared_ptr<Slot>> slots;
};
