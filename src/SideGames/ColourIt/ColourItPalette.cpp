/*
 * Checks the palettes against the buttons and keeps track of the chosen colour and shade. Pressing
 * a colour button hands its palette to the shade buttons and presses the first of those, so one
 * press settles both choices. The fill colours are then read straight from the chosen shade
 * button, which is why a choice must exist before a fill starts.
 */
#include "Engine/UI/Image.h"
#include "SideGames/ColourIt/PNL_ColourIt.h"
#include "SideGames/ColourIt/UI_ColourButton.h"

// SetColour reads one entry per shade button from both lists without checking their length, and
// relies on this. Surplus colours are allowed.
void PNL_ColourIt::CheckPalettes() const {
    if (colourButtons.empty() || shadeButtons.empty()) Fail("there must be colour buttons and shade buttons");
    if (colourPalettes.size() != colourButtons.size())
        Fail("there are {} palettes for {} colour buttons", colourPalettes.size(), colourButtons.size());
    for (const ColourPalette& palette : colourPalettes) {
        for (const auto* colours : {&palette.paletteColours, &palette.gradientInnerColours}) {
            if (colours->size() < shadeButtons.size())
                Fail("the palette '{}' has too few colours for {} shades", palette.colourName,
                     shadeButtons.size());
            // Tested as texels, since a fill knows paint by the nonzero red and green it finds
            // there.
            for (const Color& colour : *colours)
                if (const Texel paint = Texel::From(colour); paint.r == 0 || paint.g == 0)
                    Fail("the palette '{}' has a colour without red or without green", palette.colourName);
        }
    }
}

void PNL_ColourIt::StartPalette() {
    for (int i = 0; i < std::ssize(colourButtons); ++i) {
        colourButtons[i]->image->SetTint(colourPalettes[i].wheelColour);
        colourButtons[i]->ColourIndex = i;
    }
    // The press also fills the shade buttons and sets previousShadeButton, which InnerColour and
    // OuterColour dereference.
    colourButtons.front()->BtnSetColour();
}

void PNL_ColourIt::SetColour(UI_ColourButton& colourButton) {
    if (previousColourButton) {
        previousColourButton->selectedIndicator->SetActive(false);
        previousColourButton->ChangeSize(/*grow=*/false);
    }
    const ColourPalette& palette = colourPalettes.at(colourButton.ColourIndex);
    for (size_t i = 0; i < shadeButtons.size(); ++i) {
        shadeButtons[i]->image->SetTint(palette.paletteColours[i]);
        shadeButtons[i]->GradientInnerColor = palette.gradientInnerColours[i];
    }
    previousColourButton = colourButton;
    shadeButtons.front()->BtnSetShade();
}

void PNL_ColourIt::SetShade(UI_ColourButton& shadeButton) {
    if (previousShadeButton) previousShadeButton->selectedIndicator->SetActive(false);
    previousShadeButton = shadeButton;
}

void PNL_ColourIt::ToggleGradient() {
    gradientMode = !gradientMode;
    flatColourIndicator->SetActive(gradientMode);
    gradientIndicator->SetActive(!gradientMode);
}

Color PNL_ColourIt::InnerColour() const {
    return gradientMode ? previousShadeButton->GradientInnerColor : OuterColour();
}

Color PNL_ColourIt::OuterColour() const { return previousShadeButton->image->Tint(); }
