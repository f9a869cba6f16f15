#pragma once

#include "Screens/EndOfRound/PNL_EOR.h"
#include "Support/LevelFixture.h"

/// The whole game, winning short rounds to see what comes after them.
class RoundFixture : public LevelFixture {
protected:
    /// Opens a level that its timer wins just after the first line.
    void OpenQuickLevel() { Open("", "completionTime: 0.2"); }
    /// Scribbles away enough lead for that many stars, up to the frame in which the round's screen opens.
    void WinWith(int stars);
    /// Presses whatever moves the round on, until it is closed out.
    void TapToEnd();
    /// The same, and on past any scratch card until the next level can be drawn on.
    void TapThrough();
    /// Lets a change of screens play out, and closes any news that the hub brings up.
    void Settle();
    /// Whether `Driver::Tap` would find it now.
    bool CanTap(const std::string& name) const;
    bool Shows(const std::string& screen) const;

    /// The object at that path below a screen, and its label's text.
    static Object& Part(const Component& screen, const std::string& path);
    static std::string TextOf(const Component& screen, const std::string& path);
};
