#pragma once

#include <string>

#include "Engine/Scene/Signal.h"
#include "Screens/EndOfRound/PNL_EOR.h"

/// Base of the steps of the end-of-round screen. The screen activates its object, calls `Reset` and `Show`,
/// and waits for `OnComplete`.
class EORPhase : public Component {
public:
    static void Describe(Schema<EORPhase>& schema);

    virtual void Reset() {}
    /// Plays the showing state, after `showDisplayDelay`.
    virtual void Show();
    /// The screen is moving on from it, or closing.
    virtual void PhaseComplete() {}
    virtual void Hide();
    /// The round is being left: it stops, and grants at once whatever has been earned but not yet given.
    virtual void Settle() {}
    virtual void HurryPhase() {}
    /// True when the phase has taken the press of the progression button for itself.
    virtual bool DoesNeedNextButton() { return false; }
    virtual bool CheckIfPopupWillShow() const { return false; }
    virtual bool TryHidePopup() { return false; }

    /// It stays visible until a later phase than this is shown.
    PNL_EOR::EorPhase HideAfterPhase() const { return hideAfterPhase; }
    bool AutoContinueOnComplete() const { return autoContinueOnComplete; }
    void SetAutoContinueOnComplete(bool value) { autoContinueOnComplete = value; }
    void DisableSelf() { Owner().SetActive(false); }

    Signal<> OnComplete;

protected:
    EORPhase() = default;

    void OnWake() override;
    virtual void RaiseComplete() { OnComplete.Raise(); }

    Handle<Animator> animator;  // by default the one on its own object

private:
    float showDisplayDelay = 0;
    std::string onStateName = "On", offStateName = "Off";
    PNL_EOR::EorPhase hideAfterPhase = PNL_EOR::EorPhase::None;
    bool autoContinueOnComplete = false;
};
