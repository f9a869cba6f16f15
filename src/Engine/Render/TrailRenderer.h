#pragma once

#include "Engine/Render/PathRenderer.h"

/// Draws where its object has lately been. The start of the path is at the object.
class TrailRenderer : public PathRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    /// Forgets the path, as disabling it does.
    void Clear() { marks.clear(); }

    float time = 0.3f;  // seconds for which a place stays in the trail
    float minVertexDistance = 0.05f;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnLateFrame() override;
    void OnDisable() override {
        Clear();
        PathRenderer::OnDisable();
    }
    std::vector<Vec2> WorldPath() const override;

    std::vector<Mark> marks;  // oldest first
};
