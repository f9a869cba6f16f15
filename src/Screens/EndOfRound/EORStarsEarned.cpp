/*
 * Plays the tally of the round's stars, lighting one fill per star with a numbered sound, and then
 * reveals the progression button and raises completion. PNL_EOR calls Reset first, which takes the
 * star count from it and clears the counters, and then Show, which starts the ShowStars routine.
 * HurryPhase only sets skipDisplay, which the running routine reads before each of its waits.
 */
#include "Screens/EndOfRound/EORStarsEarned.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Game.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "Services/RemoteSync.h"

REGISTER_COMPONENT(EORStarsEarned);

void EORStarsEarned::Describe(Schema<EORStarsEarned>& schema) {
    schema.Inherit<EORPhase>()
        .Field("characterImage", &EORStarsEarned::characterImage)
        .Field("characterTicketImage", &EORStarsEarned::characterTicketImage)
        .Field("ticketDisplay", &EORStarsEarned::ticketDisplay)
        .Field("ticketDisplayAllChars", &EORStarsEarned::ticketDisplayAllChars)
        .Field("ticketDisplayOneChar", &EORStarsEarned::ticketDisplayOneChar)
        .Field("coinBoostButton", &EORStarsEarned::coinBoostButton)
        .Field("starDisplay", &EORStarsEarned::starDisplay)
        .Field("starDisplayText", &EORStarsEarned::starDisplayText)
        .Field("starsCollectedDisplayText", &EORStarsEarned::starsCollectedDisplayText)
        .Field("starFillAnims", &EORStarsEarned::starFillAnims)
        .Field("bonusStarAnims", &EORStarsEarned::bonusStarAnims)
        .Field("starShowDelay", &EORStarsEarned::starShowDelay)
        .Field("starShowInterval", &EORStarsEarned::starShowInterval);
}

void EORStarsEarned::Reset() {
    starsShown = 0;
    skipDisplay = false;
    currentStars = PNL_EOR::RoundEarnedStars();

    const Template<CharacterArt> skin = Tandrel::Game::CurrentLevelSegment->CharacterArt();
    characterImage->SetSprite(skin->eorSprite);
    characterTicketImage->SetSprite(skin->eorScratchieSprite);
    for (const Handle<Object>& display :
         {ticketDisplay, ticketDisplayAllChars, ticketDisplayOneChar, starDisplay})
        if (display) display->SetActive(false);
    starDisplayText->SetText(fmt::format("+{}", currentStars));
    ShowJackpotStars();
    HideCoinBoostButton();
    // Keeps the button away until ShowStars has finished and asks for it again.
    PNL_EOR::SetProgressionVisible(false);
}

void EORStarsEarned::ShowJackpotStars() {
    // PrepareEor has already added this round's stars, so the counter includes them before the
    // fills light up.
    starsCollectedDisplayText->SetText(
        fmt::format("{}/{}", PNL_EOR::JackpotStars(), RemoteSync::JackpotStarsRequired()));
}

void EORStarsEarned::Show() {
    EORPhase::Show();
    StartRoutine(ShowStars());
    HideCoinBoostButton();
}

Routine EORStarsEarned::ShowStars() {
    for (const Handle<Animator>& fill : starFillAnims) fill->Owner().SetActive(false);
    // A wait that has already begun runs to its end; hurrying removes only the waits that follow
    // it.
    if (!skipDisplay) co_await Seconds(starShowDelay);

    // Limits the count to the fills that exist, so three stars with two fills light two and do not
    // index past the vector.
    const int earned = std::min<int>(currentStars, std::ssize(starFillAnims));
    while (starsShown < earned) {
        // The increment happens between the two uses: the first star lights fill 0 and plays the
        // sound ending in 01.
        starFillAnims[starsShown++]->Owner().SetActive(true);
        Audio::Play(fmt::format("UI_EOR_Stars_Seq_0{}", starsShown));
        if (!skipDisplay) co_await Seconds(starShowInterval);
    }
    // Covers the fills lit before the hurry as well, so that all the earned stars come to rest
    // together.
    if (skipDisplay)
        for (int i = 0; i < earned; ++i) starFillAnims[i]->Play("Idle");

    // The completion raised next makes the panel ask for the same reveal, which stops this one and
    // starts its delay afresh.
    PNL_EOR::SetProgressionVisible(true);
    RaiseComplete();
}

void EORStarsEarned::HurryPhase() {
    skipDisplay = true;
    HideCoinBoostButton();
}

void EORStarsEarned::PhaseComplete() {
    for (const Handle<Animator>& bonus : bonusStarAnims)
        if (bonus->Owner().IsActive()) bonus->Play("Out");
}

void EORStarsEarned::HideCoinBoostButton() {
    if (coinBoostButton) coinBoostButton->SetActive(false);
}
