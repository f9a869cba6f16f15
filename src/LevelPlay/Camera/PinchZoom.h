#pragma once

#include <optional>

#include "Engine/Core/NamedEnum.h"
#include "Engine/Render/Camera.h"
#include "LevelPlay/Camera/MotionHistory.h"

/// A camera rig that pans with one finger and zooms with two, with momentum, snapping and limits.
class PinchZoom : public Component {
public:
    NAMED_MEMBER_ENUM(PanPlanes, LocalXZRelative, LocalXYRelative);
    enum class TouchStates { None, Down, RecentlyUp };
    /// In the world: x stays within `left`..`right`, z within `top`..`bottom`.
    struct CameraLimits {
        static constexpr float most = std::numeric_limits<float>::max();
        float left = -most, right = most, top = -most, bottom = most;
    };

    static void Describe(Schema<PinchZoom>& schema);

    static inline Handle<PinchZoom> instance;

    /// The camera's orthographic size, or else its field of view.
    float CurrentZoom() const;
    void SetCurrentZoom(float zoom);

    /// Fingers are ignored until every block has been lifted.
    void BlockInput() { ++inputBlockers; }
    void UnblockInput() { inputBlockers -= inputBlockers > 0; }
    /// Stops both momenta.
    void Reset();

    bool IsSnapping() const { return snapToDestination || snapToZoom != 0; }
    /// Glides until `pos` is in the middle of the view and the zoom is `zoom` (0 leaves it).
    void StartSnappingTo(std::optional<Vec3> pos, float zoom);
    /// Glides back to the zoom from before the last `StartSnappingTo`.
    void RestorePreSnapZoom(std::optional<Vec3> pos);

    void SetCameraLimits(const CameraLimits& limits, bool overrideOnly);
    /// The nearest position within the limits.
    Vec3 LimitPos(Vec3 pos) const;

private:
    void OnWake() override;
    void OnFrame() override;

    void StepSnapping();
    void StepTwoFingers();
    void StepZoomMomentum();
    void StepOneFinger();
    void Pan(Vec2 pixels);
    Vec3 AlongPanPlane(Vec2 offset) const;
    void ResetPanHistory();
    void ResetPanMomentum();
    void ResetZoomMomentum();

    Handle<Camera> childCamera;
    PanPlanes panPlane = PanPlanes::LocalXZRelative;
    Vec2 panSpeed{1, 2};
    float panDecelRate = 0.85f, zoomDecelRate = 0.85f;  // momentum kept per frame
    float minZoom = 12, maxZoom = 30;
    float snapToPanSpeed = 10, snapToZoomSpeed = 1, snapToThreshold = 0.001f;
    float panLimitsLeft = -CameraLimits::most, panLimitsRight = CameraLimits::most;
    float panLimitsTop = -CameraLimits::most, panLimitsBottom = CameraLimits::most;

    TouchStates touchStateOneFinger = TouchStates::None, touchStateTwoFingers = TouchStates::None;
    std::optional<Vec2> oldTouchPositions[2];
    float oldTouchDistance = 0;
    Vec2 oldTouchMidPos;
    MotionHistory<Vec3> panVels;
    MotionHistory<float> zoomVels;
    Vec3 avePanVel;
    float aveZoomVel = 0;
    int inputBlockers = 0;
    std::optional<Vec3> snapToDestination;
    float snapToZoom = 0, zoomBeforeSnapping = 0;
};

/// Blocks the rig's input while it is enabled.
class PinchZoomLock : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Handle<PinchZoom> blocked;
};
