#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Localisation/LocLanguages.h"

/// One choice of the language picker.
class LanguageButton : public Component {
public:
    static void Describe(Schema<LanguageButton>& schema);

    /// Changes the game's language, for later runs too.
    void BtnSelectLanguage();

private:
    void OnFrame() override;

    LocLanguages language = LocLanguages::English;
    Handle<Object> selectedMark;
};
