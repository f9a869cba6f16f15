#pragma once

#include "Engine/Scene/Component.h"

class Image;

/// A picture's thumbnail in the chooser.
class UI_ColourItButton : public Component {
public:
    static void Describe(Schema<UI_ColourItButton>& schema);

    /// Shows the picture at that place in `ColourIt`'s list.
    void Init(int index);
    /// Opens its picture on the colouring screen.
    void BtnPlayLevel();

private:
    // One unload serves a whole page of thumbnails.
    static inline RoutineHandle clearingResources;

    Handle<Image> thumbnailImage;
    int levelIndex = 0;
};
