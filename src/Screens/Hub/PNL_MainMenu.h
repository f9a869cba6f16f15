#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"

/// The title screen.
class PNL_MainMenu : public BasicPanel {
public:
    static void Describe(Schema<PNL_MainMenu>& schema);
    static inline Handle<PNL_MainMenu> Inst;

    /// Whether the player has ever got past the title.
    static bool FirstInteraction();
    /// Saves at once.
    static void SetFirstInteraction(bool interacted);

    /// Starts the very first level until that is won, and opens the hub from then on. With a save file that
    /// cannot be read, it names the file and the cause and offers to start afresh.
    void BtnTapToPlay();

private:
    /// Says why the save cannot be read, and offers to start afresh; again after a reset that failed.
    static void OfferReset();
    void OnWake() override { Inst = this; }
};
