#pragma once

#include "Foundation/Localisation/LocIDs.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Support/RoundFixture.h"

/// The whole game with a small collection of pencils, and with `Prize` coins in every box.
///
/// Beside the first pencil, `Pink` is on sale for 450 coins, `Star` and `Log` are lucky pens, and `Axe` is
/// neither shown nor to be won.
class RewardFixture : public RoundFixture {
protected:
    static constexpr int Prize = 7;
    static constexpr LocIDs Gray = LocIDs::pencil_gray, Pink = LocIDs::pencil_pink,
                            Star = LocIDs::pencil_star, Log = LocIDs::pencil_log, Axe = LocIDs::pencil_axe;

    RewardFixture();

    static const Pencil& Pen(LocIDs id) { return *Game::PencilLookup().at(id); }
};
