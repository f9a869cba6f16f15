/*
 * Sets and saves the game's language on a press. The mark is compared with the current language in
 * OnFrame, so a choice made through another button clears this one without the buttons knowing of
 * each other.
 */
#include "Screens/Hub/LanguageButton.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/LocManager.h"

using Quorvant::LocManager;

REGISTER_COMPONENT(LanguageButton);

void LanguageButton::Describe(Schema<LanguageButton>& schema) {
    schema.Field("language", &LanguageButton::language)
        .Field("selectedMark", &LanguageButton::selectedMark)
        .Operation("BtnSelectLanguage", &LanguageButton::BtnSelectLanguage);
}

void LanguageButton::BtnSelectLanguage() {
    LocManager::Instance()->SetLanguage(language);
    LocManager::Instance()->SaveLanguageSelection();
}

void LanguageButton::OnFrame() {
    selectedMark->SetActive(LocManager::Instance()->CurrentLanguage() == language);
}
