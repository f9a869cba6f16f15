#pragma once

#include "Screens/Carousel/CarouselCard.h"

class Animator;
class Image;
class Label;
namespace Quorvant {
class UILocLabelText;
}

/// A card of the sketchbook carousel. Its animator has the states "Locked", "Unlock" and "Unlocked".
class UI_SketchbookButton : public CarouselCard {
public:
    static void Describe(Schema<UI_SketchbookButton>& schema);

    /// Shows that sketchbook of the current season. It looks locked until its unlock has been played.
    void SetFields(int index);
    /// Covers the card with the promise of more. It has no sketchbook, so its name is hidden too, and cannot
    /// show through the cover while the page fades.
    void SetComingSoon();
    /// Every level of its sketchbook has stars, as of the last `SetFields`.
    bool AllWon() const { return allWon; }
    /// Shows or hides the button that moves on to the next sketchbook, if the card has one.
    void ShowNextBook(bool show);
    /// Plays the unlock, lingers for `pause` seconds, and marks it in the profile as shown.
    Routine PlayUnlock(float pause);
    /// The current sketchbook's card opens its levels, or says what is missing; any other steps towards
    /// itself.
    void BtnSelect();

private:
    Handle<Animator> anim;
    Handle<Image> chapterImage, bgImage, shadowImage, frameImage;
    Handle<Quorvant::UILocLabelText> nameText;
    std::vector<Handle<Label>> levelTexts;
    Handle<Label> starsEarnedText, starsRequredText;
    Handle<Object> comingSoonState;
    Handle<Object> nextBookButton;  // optional

    int sketchbookIndex = 0;
    bool allWon = false;
};
