#pragma once

#include "Engine/Scene/Component.h"

class Image;
class Label;

/// Puts the local back end's advert on the screen: a card with a countdown. Closing it before the
/// countdown has run out earns no reward.
class HouseAdvertCard : public Component {
public:
    static void Describe(Schema<HouseAdvertCard>& schema);

    /// The back key does this too.
    void BtnCloseAdvert();

private:
    void OnWake() override;
    void OnFrame() override;
    bool Show();
    void Refresh();

    Handle<Object> card;
    /// Shown until the reward is earned, and from then on.
    Handle<Object> counting, earned;
    Handle<Label> secondsLabel;
    Handle<Image> dial;
    float seconds = 5;
    float secondsLeft = 0;
};
