/*
 * Points the camera's viewport at its whole target and captures a square: a window 1080 wide gives
 * 1080 by 1080, whatever its height.
 */
#include "Services/Sharing/ShareScreenSet.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"

REGISTER_COMPONENT(ShareScreenSet);

void ShareScreenSet::Describe(Schema<ShareScreenSet>& schema) { schema.Field("cam", &ShareScreenSet::cam); }

std::shared_ptr<Texture> ShareScreenSet::TakeScreenShot() {
    cam->viewport = {{0, 0}, {1, 1}};
    return Painter::Capture(*cam, Vec2i(Screen::Size().x));
}
