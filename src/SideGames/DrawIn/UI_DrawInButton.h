#pragma once

#include "Engine/Scene/Component.h"

class DrawInDefinition;
class UiRect;

/// A level's thumbnail in the line-length game's chooser.
class UI_DrawInButton : public Component {
public:
    static void Describe(Schema<UI_DrawInButton>& schema);

    /// Shows that level with its stars, or a lock.
    void Init(int levelIndex);
    /// Does nothing while the level is locked.
    void BtnPlayLevel();

private:
    bool IsUnlocked() const;
    void RemovePreview();

    // One unload serves a whole page of thumbnails.
    static inline RoutineHandle clearingResources;

    Handle<UiRect> objectHolder;
    std::vector<Handle<Object>> starFills, lockedStateObjects;

    int levelIndex = 0;
    Handle<DrawInDefinition> currentObject;
};
