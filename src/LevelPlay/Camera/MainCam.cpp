#include "LevelPlay/Camera/MainCam.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"

REGISTER_COMPONENT(MainCam);

void MainCam::Describe(Schema<MainCam>& schema) {
    schema.Field("cam", &MainCam::cam).Field("ipadSize", &MainCam::ipadSize);
}

void MainCam::OnWake() {
    Inst = this;
    if (!cam) cam = Get<Camera>();
    authoredSize = cam->OrthographicSize();
    initColor = cam->backgroundColor;
    FitScreen();
}

void MainCam::FitScreen() {
    constexpr float narrowestWideScreen = 1.5f;
    if (squarish == (Screen::Aspect() < narrowestWideScreen)) return;
    squarish = !squarish;
    cam->SetOrthographicSize(squarish ? ipadSize : authoredSize);
}
