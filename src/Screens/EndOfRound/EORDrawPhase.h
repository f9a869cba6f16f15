#pragma once

#include "Screens/EndOfRound/EORPhase.h"

class ItemDraw;

/// Base of the phases in which the player picks boxes. A draw that has been earned is never lost: when the
/// round is left first, the remaining picks are made for the player.
class EORDrawPhase : public EORPhase {
public:
    static void Describe(Schema<EORDrawPhase>& schema);

    void Reset() override;
    void Settle() override;

protected:
    void OnWake() override;
    void RaiseComplete() override;
    /// Deals and accepts picks. False when there is no box to pick.
    bool OpenDraw();

    Handle<ItemDraw> itemDraw;

private:
    void OnDisable() override;
    void OnQuit() override { Settle(); }

    void ItemRevealedCallback();
    void ItemDrawFinishedCallback();

    bool playSequenceAudio = false;  // a numbered cue for each opened box
    int pickedElements = 1;          // the number of the next cue
};

/// The draw that the lucky tickets pay for, which deals as soon as it is shown.
class EORChalkDraw : public EORDrawPhase {
public:
    static void Describe(Schema<EORChalkDraw>& schema);

    void Show() override;
};
