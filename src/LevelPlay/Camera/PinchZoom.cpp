#include "LevelPlay/Camera/PinchZoom.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"

REGISTER_COMPONENT(PinchZoom);
REGISTER_COMPONENT(PinchZoomLock);

void PinchZoom::Describe(Schema<PinchZoom>& schema) {
    schema.Field("childCamera", &PinchZoom::childCamera)
        .Field("panPlane", &PinchZoom::panPlane)
        .Field("panSpeed", &PinchZoom::panSpeed)
        .Field("panDecelRate", &PinchZoom::panDecelRate)
        .Field("zoomDecelRate", &PinchZoom::zoomDecelRate)
        .Field("minZoom", &PinchZoom::minZoom)
        .Field("maxZoom", &PinchZoom::maxZoom)
        .Field("snapToPanSpeed", &PinchZoom::snapToPanSpeed)
        .Field("snapToZoomSpeed", &PinchZoom::snapToZoomSpeed)
        .Field("snapToThreshold", &PinchZoom::snapToThreshold)
        .Field("panLimitsLeft", &PinchZoom::panLimitsLeft)
        .Field("panLimitsRight", &PinchZoom::panLimitsRight)
        .Field("panLimitsTop", &PinchZoom::panLimitsTop)
        .Field("panLimitsBottom", &PinchZoom::panLimitsBottom);
}

void PinchZoom::OnWake() {
    if (instance) Fail("Singleton instance already exists");
    instance = this;
}

float PinchZoom::CurrentZoom() const {
    return childCamera->orthographic ? childCamera->OrthographicSize() : childCamera->fieldOfView;
}

void PinchZoom::SetCurrentZoom(float zoom) {
    if (childCamera->orthographic)
        childCamera->SetOrthographicSize(zoom);
    else
        childCamera->fieldOfView = zoom;
}

void PinchZoom::Reset() {
    ResetPanMomentum();
    ResetZoomMomentum();
}

void PinchZoom::StartSnappingTo(std::optional<Vec3> pos, float zoom) {
    snapToDestination = pos;
    snapToZoom = zoom;
    zoomBeforeSnapping = CurrentZoom();
}

void PinchZoom::RestorePreSnapZoom(std::optional<Vec3> pos) {
    snapToDestination = pos;
    snapToZoom = zoomBeforeSnapping;
    zoomBeforeSnapping = 0;
}

void PinchZoom::SetCameraLimits(const CameraLimits& limits, bool /*overrideOnly*/) {
    panLimitsLeft = limits.left;
    panLimitsRight = limits.right;
    panLimitsTop = limits.top;
    panLimitsBottom = limits.bottom;
}

Vec3 PinchZoom::LimitPos(Vec3 pos) const {
    return {Clamp(pos.x, panLimitsLeft, panLimitsRight), pos.y, Clamp(pos.z, panLimitsTop, panLimitsBottom)};
}

void PinchZoom::OnFrame() {
    if (IsSnapping()) return StepSnapping();
    StepTwoFingers();
    StepOneFinger();
}

void PinchZoom::StepSnapping() {
    if (snapToDestination) {
        const Vec2 offset = Vec2(childCamera->WorldToViewport(*snapToDestination)) - 0.5f;
        if (glm::dot(offset, offset) < snapToThreshold)
            snapToDestination.reset();
        else
            Owner().SetPosition(Owner().Position() + AlongPanPlane(offset) * snapToPanSpeed);
    }
    if (snapToZoom != 0) {
        SetCurrentZoom(MoveTowards(CurrentZoom(), snapToZoom, snapToZoomSpeed));
        if (CurrentZoom() == snapToZoom) snapToZoom = 0;
    }
}

void PinchZoom::StepTwoFingers() {
    const auto& touches = Input::Touches();
    if (touches.size() != 2 || inputBlockers > 0) return StepZoomMomentum();

    const Vec2 first = touches[0].position, second = touches[1].position;
    const float distance = glm::distance(first, second);
    if (touchStateTwoFingers == TouchStates::Down && oldTouchPositions[0] && oldTouchPositions[1]) {
        const Vec2 middle = (*oldTouchPositions[0] + *oldTouchPositions[1]) / 2.0f;
        Pan(oldTouchMidPos - middle);
        oldTouchMidPos = middle;
        // Fingers on one spot say nothing about the zoom.
        const float before = CurrentZoom();
        if (distance > 0 && oldTouchDistance > 0)
            SetCurrentZoom(Clamp(before * oldTouchDistance / distance, minZoom, maxZoom));
        zoomVels.Record(CurrentZoom() - before);
    } else {
        ResetPanHistory();
        ResetZoomMomentum();
        touchStateTwoFingers = TouchStates::Down;
        oldTouchMidPos = (first + second) / 2.0f;
    }
    oldTouchPositions[0] = first;
    oldTouchPositions[1] = second;
    oldTouchDistance = distance;
}

void PinchZoom::StepZoomMomentum() {
    constexpr float slowest = 0.001f;
    if (touchStateTwoFingers == TouchStates::RecentlyUp) {
        aveZoomVel *= zoomDecelRate;
        SetCurrentZoom(Clamp(CurrentZoom() + aveZoomVel, minZoom, maxZoom));
        if (std::abs(aveZoomVel) < slowest) ResetZoomMomentum();
    } else if (touchStateTwoFingers == TouchStates::Down) {
        aveZoomVel = zoomVels.Mean();
        touchStateTwoFingers = TouchStates::RecentlyUp;
    }
}

void PinchZoom::StepOneFinger() {
    constexpr float slowestSquared = 0.01f;
    const bool oneTouch = Input::Touches().size() == 1;
    const auto grab = [&] {
        ResetPanMomentum();
        touchStateOneFinger = TouchStates::Down;
    };
    switch (touchStateOneFinger) {
        case TouchStates::None:
            if (inputBlockers == 0 && oneTouch && Input::PointerWentDown()) grab();
            break;
        case TouchStates::Down:
            if (!Input::PointerHeld() || inputBlockers > 0) {
                avePanVel = panVels.Mean();
                touchStateOneFinger = TouchStates::RecentlyUp;
            } else if (oneTouch) {
                const Vec2 pointer = Input::PointerPosition();
                Pan(oldTouchPositions[0].value_or(pointer) - pointer);
                oldTouchPositions[0] = pointer;
            }
            break;
        case TouchStates::RecentlyUp:
            if (Input::PointerWentDown()) return grab();
            avePanVel *= panDecelRate;
            Owner().SetPosition(LimitPos(Owner().Position() + avePanVel));
            if (glm::dot(avePanVel, avePanVel) < slowestSquared) ResetPanMomentum();
            break;
    }
}

void PinchZoom::Pan(Vec2 pixels) {
    const float unitsPerPixel = CurrentZoom() / childCamera->PixelRect().Height() * 2;
    const Vec3 before = Owner().Position();
    Owner().SetPosition(LimitPos(before + AlongPanPlane(panSpeed * pixels * unitsPerPixel)));
    panVels.Record(Owner().Position() - before);
}

Vec3 PinchZoom::AlongPanPlane(Vec2 offset) const {
    return Owner().Rotation() *
           (panPlane == PanPlanes::LocalXZRelative ? Vec3(offset.x, 0, offset.y) : Vec3(offset, 0));
}

void PinchZoom::ResetPanHistory() {
    panVels.Clear();
    avePanVel = {};
}

void PinchZoom::ResetPanMomentum() {
    ResetPanHistory();
    oldTouchPositions[0] = oldTouchPositions[1] = std::nullopt;
    touchStateOneFinger = TouchStates::None;
}

void PinchZoom::ResetZoomMomentum() {
    zoomVels.Clear();
    aveZoomVel = 0;
    oldTouchPositions[0] = oldTouchPositions[1] = std::nullopt;
    touchStateTwoFingers = TouchStates::None;
}

void PinchZoomLock::OnEnable() {
    PinchZoom::instance->BlockInput();
    blocked = PinchZoom::instance;
}

void PinchZoomLock::OnDisable() {
    if (blocked) blocked->UnblockInput();
    blocked = nullptr;
}
