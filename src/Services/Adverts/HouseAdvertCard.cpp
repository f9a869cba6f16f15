/*
 * Presents the local back end's advert and tells it whether the reward was earned. OnWake installs
 * Show as the back end's presenter, Show starts the countdown, and OnFrame runs it down. The close
 * button and the back key both end in BtnCloseAdvert, which judges the reward by `secondsLeft`.
 */
#include "Services/Adverts/HouseAdvertCard.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Game.h"
#include "Platform/Host.h"
#include "Platform/Services/HouseAdverts.h"

REGISTER_COMPONENT(HouseAdvertCard);

namespace {

/// Null when another service supplies the adverts.
Platform::HouseAdverts* BackEnd() {
    // The cast gives null for any other kind of mediation service, so callers test the result
    // before using it.
    return dynamic_cast<Platform::HouseAdverts*>(Platform::Host::Current().adMediation.get());
}

}  // namespace

void HouseAdvertCard::Describe(Schema<HouseAdvertCard>& schema) {
    schema.Field("card", &HouseAdvertCard::card)
        .Field("counting", &HouseAdvertCard::counting)
        .Field("earned", &HouseAdvertCard::earned)
        .Field("secondsLabel", &HouseAdvertCard::secondsLabel)
        .Field("dial", &HouseAdvertCard::dial)
        .Field("seconds", &HouseAdvertCard::seconds)
        .Operation("BtnCloseAdvert", &HouseAdvertCard::BtnCloseAdvert);
}

void HouseAdvertCard::BtnCloseAdvert() {
    // Takes away the handler that Show set, so that the back key stops closing a card that is
    // already hidden.
    Input::CaptureBack(nullptr);
    card->SetActive(false);
    // This local hides the member `earned`, which is the object shown after the countdown.
    const bool earned = secondsLeft <= 0;
    // The reward arrives a frame later, and the game may end before then.
    if (earned && Tandrel::Game::IsSaveDataValid()) Tandrel::Game::MarkAdvertRewardEarned();
    if (BackEnd()) BackEnd()->Close(earned);
}

void HouseAdvertCard::OnWake() {
    // The presenter answers false if this component has gone or is not active and enabled, which
    // tells the back end that no card was shown.
    if (BackEnd()) BackEnd()->presenter = [self = Handle(this)] { return self && self->Show(); };
}

void HouseAdvertCard::OnFrame() {
    // The countdown stands still while the game is out of focus, so time spent away does not count
    // towards the reward.
    if (!card->IsActive() || !Application::HasFocus()) return;
    secondsLeft -= Time::RealDelta();
    Refresh();
}

bool HouseAdvertCard::Show() {
    if (!IsActiveAndEnabled()) return false;
    secondsLeft = seconds;
    card->SetActive(true);
    Refresh();
    Input::CaptureBack([self = Handle(this)] {
        if (self) self->BtnCloseAdvert();
    });
    return true;
}

void HouseAdvertCard::Refresh() {
    counting->SetActive(secondsLeft > 0);
    earned->SetActive(secondsLeft <= 0);
    // Rounded up, so 4.2 seconds left reads 5, and the label reaches 0 only when the reward is
    // earned.
    secondsLabel->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // The share of time left: with 2 of 5 seconds to go the dial is filled to 0.4.
    dial->SetFillAmount(secondsLeft / seconds);
}
