#pragma once

#include "Engine/Scene/Component.h"

class Camera;
class Texture;

/// Takes a square picture through a camera of its own.
class ShareScreenSet : public Component {
public:
    static void Describe(Schema<ShareScreenSet>& schema);
    static inline Handle<ShareScreenSet> Inst;

    /// As wide and as high as the window is wide. The camera is left looking at the whole of its target.
    std::shared_ptr<Texture> TakeScreenShot();

private:
    void OnWake() override { Inst = this; }

    Handle<Camera> cam;
};
