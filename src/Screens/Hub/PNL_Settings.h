#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"

/// The settings screen.
class PNL_Settings : public BasicPanel {
public:
    static void Describe(Schema<PNL_Settings>& schema);
    static inline Handle<PNL_Settings> Inst;

    void BtnToggleSoundMute();
    void BtnToggleMusicMute();
    /// Brings back the decorations of the hub or the season carousel, whichever is up.
    void CheckSeasonSelect();

private:
    void OnWake() override { Inst = this; }
};
