#pragma once

#include "Foundation/Utilities/PooledObject.h"
#include "SideGames/DrawIn/DrawIn.h"

class Image;
class LineRenderer;

/// A shape of the line-length game: its outline, and the picture that a good guess fills it with.
class DrawInDefinition : public PooledObject {
public:
    static void Describe(Schema<DrawInDefinition>& schema);

    /// Shows only the dotted outline.
    void Init();
    /// Moves the dots along by one frame.
    void AnimateLines();
    /// Shows the shape as that rating leaves it, in a round or on a thumbnail.
    void SetRatingState(DrawIn::Rating rating, bool isMenu);

    /// In the order of the wrap. A closed outline lists its first vertex again at the end.
    std::vector<Vec2> verts;
    /// Measured from `verts` on loading.
    float totalLength = 0;
    std::vector<Handle<LineRenderer>> lineRenderers;
    Handle<Image> image;

private:
    void OnLoaded() override;
};
