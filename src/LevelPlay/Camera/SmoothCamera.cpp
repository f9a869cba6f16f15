#include "LevelPlay/Camera/SmoothCamera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"

REGISTER_COMPONENT(SmoothCamera);

namespace {

/// One step of a critically damped spring that covers most of the way in `dampTime`.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float dampTime, float seconds) {
    const float stiffness = 2 / std::max(dampTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + offset * stiffness) * seconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

}  // namespace

void SmoothCamera::Describe(Schema<SmoothCamera>& schema) {
    schema.Field("dampTime", &SmoothCamera::dampTime)
        .Field("target", &SmoothCamera::target)
        .Field("fixedY", &SmoothCamera::fixedY);
}

void SmoothCamera::OnFrame() {
    if (!target) return;
    const Camera& camera = *Camera::Main();
    const Vec3 centre = camera.ViewportToWorld({0.5f, 0.5f, camera.WorldToViewport(target->Position()).z});
    const Vec3 destination = Owner().Position() + Vec3(target->Position().x, fixedY, 0) - centre;
    Owner().SetPosition(SmoothDamp(Owner().Position(), destination, velocity, dampTime, Time::Delta()));
}
