/*
 * Shows one level as a card: its stars, its lock and, when open, a small copy of the shape as the
 * best rating left it. Init can be called again for another level and removes the earlier preview
 * first. A press stores the level as current and starts the round on PNL_DrawIn.
 */
#include "SideGames/DrawIn/UI_DrawInButton.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Collections.h"
#include "Foundation/Utilities/Routines.h"
#include "SideGames/DrawIn/DrawInDefinition.h"
#include "SideGames/DrawIn/PNL_DrawIn.h"

REGISTER_COMPONENT(UI_DrawInButton);

void UI_DrawInButton::Describe(Schema<UI_DrawInButton>& schema) {
    schema.Field("objectHolder", &UI_DrawInButton::objectHolder)
        .Field("starFills", &UI_DrawInButton::starFills)
        .Field("lockedStateObjects", &UI_DrawInButton::lockedStateObjects)
        .Operation("BtnPlayLevel", &UI_DrawInButton::BtnPlayLevel);
}

bool UI_DrawInButton::IsUnlocked() const {
    return VaskUtils::At(DrawIn::Inst->drawingPaths, levelIndex).Unlocked;
}

void UI_DrawInButton::RemovePreview() {
    if (!currentObject) return;
    currentObject->Owner().SetActive(false);
    std::exchange(currentObject, nullptr)->Owner().Destroy();
    if (!clearingResources) clearingResources = StartRoutine(VaskUtils::NextFrame(Content::UnloadUnused));
}

void UI_DrawInButton::Init(int index) {
    RemovePreview();
    levelIndex = index;
    Owner().SetName(fmt::format("Shape{}", index + 1));
    const int rating = DrawIn::Inst->GetStarRating(index);
    for (int i = 0; i < std::ssize(starFills); ++i) starFills[i]->SetActive(i < rating);
    for (const Handle<Object>& object : lockedStateObjects) object->SetActive(!IsUnlocked());
    if (!IsUnlocked()) return;

    currentObject = Template<DrawInDefinition>::Load(DrawIn::Inst->drawingPaths[index].path)
                        .Instantiate(&objectHolder->Owner());
    // The shape is scaled on each axis to the holder's size: a holder of 200 over a shape of 500
    // gives 0.4.
    const Vec2 fit = objectHolder->SizeDelta() / currentObject->Get<UiRect>()->SizeDelta();
    currentObject->Owner().SetLocalScale(Vec3(fit, 1));
    currentObject->Init();
    // Saved ratings use the enum's numbers, so an unrated level's 0 is TooShort and shows the bare
    // outline. Init has to come before this, as it would put the dots back.
    currentObject->SetRatingState(static_cast<DrawIn::Rating>(rating), /*isMenu=*/true);
}

void UI_DrawInButton::BtnPlayLevel() {
    PanelManager& panels = *PanelManager::Instance;
    if (!IsUnlocked() || !panels.IsScreenShown(PanelID::DrawInSelect)) return;
    // StartLevel loads whatever level is current, so the index has to be set before it.
    DrawIn::SetCurrentLevelIndex(levelIndex);
    panels.SwitchToScreen(PanelID::DrawInSelect, PanelID::DrawIn);
    panels.DisableScreen(PanelID::Nav);
    PNL_DrawIn::Inst->StartLevel();
    Audio::Play("UI_LevelStart");
}
