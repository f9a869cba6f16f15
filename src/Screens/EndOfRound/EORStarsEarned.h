#pragma once

#include "Screens/EndOfRound/EORPhase.h"

/// Shows the cheering character and fills in the round's stars one by one.
class EORStarsEarned : public EORPhase {
public:
    static void Describe(Schema<EORStarsEarned>& schema);

    void Reset() override;
    void Show() override;
    void PhaseComplete() override;
    /// The remaining stars appear together.
    void HurryPhase() override;

    /// Writes the counter of stars towards the jackpot.
    void ShowJackpotStars();

private:
    Routine ShowStars();
    void HideCoinBoostButton();

    Handle<Image> characterImage, characterTicketImage;
    Handle<Object> ticketDisplay, ticketDisplayAllChars, ticketDisplayOneChar;
    Handle<Object> coinBoostButton;
    Handle<Object> starDisplay;
    Handle<Label> starDisplayText, starsCollectedDisplayText;
    std::vector<Handle<Animator>> starFillAnims;   // each on its star's fill
    std::vector<Handle<Animator>> bonusStarAnims;  // leave when the screen moves on
    float starShowDelay = 0, starShowInterval = 0;

    int currentStars = 0, starsShown = 0;
    bool skipDisplay = false;
};
