#pragma once

#include "Engine/Scene/Component.h"

/// The player's consent to being tracked. The game never asks for it, so it is always denied.
class TrackingConsent {
public:
    enum class ConsentState { Unknown, Restricted, Denied, Authorised };
    using Callback = std::function<void(ConsentState)>;

    /// A request for consent. It runs from when it wakes until it has been answered.
    class ConsentRequest : public Component {
    public:
        /// Answers the waiting callbacks and destroys its object.
        void DetermineConsent();

    private:
        void OnWake() override;
        Routine Answer();
    };

    static ConsentState GetConsentState() { return ConsentState::Denied; }
    static void RequestConsent() {}
    /// Calls back at once or, while a request runs, when that is answered.
    static void PollTrackingConsent(Callback callback);
};
