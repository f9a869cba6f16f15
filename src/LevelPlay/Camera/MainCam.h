#pragma once

#include "Engine/Render/Camera.h"

/// The camera that the game is seen through. It stands further back on squarer screens.
class MainCam : public Component {
public:
    static void Describe(Schema<MainCam>& schema);

    static inline Handle<MainCam> Inst;

    /// Restores the background colour that the camera woke with.
    void ResetBackGround() { cam->backgroundColor = initColor; }

    Handle<Camera> cam;

private:
    void OnWake() override;
    void OnFrame() override { FitScreen(); }
    void FitScreen();

    float ipadSize = 4;  // the orthographic size on squarer screens
    float authoredSize = 0;
    bool squarish = false;
    Color initColor;
};
