#pragma once

#include "Engine/Core/Failure.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"

class Collider;
struct Collision;
template <class T>
class Schema;

/// Behaviour attached to an object. A component overrides the callbacks that it needs; an exception
/// that leaves one is logged and ends only that call.
class Component : public Tracked {
public:
    /// Hidden by a component that has authored fields or bindable operations (see Assets/Schema.h).
    static void Describe(Schema<Component>&) {}

    Object& Owner() const { return *ownerObject; }
    const std::string& Name() const { return ownerObject->Name(); }
    /// The first `T` on the same object.
    template <class T>
    Handle<T> Get() const {
        return ownerObject->Get<T>();
    }

    /// Its own switch. Disabling stops the per-frame callbacks but not its routines.
    bool Enabled() const { return switchedOn; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return switchedOn && ownerObject->IsActive(); }
    /// Removes this component alone from its object, at the end of this frame.
    void Remove();
    /// True from just before its last callbacks until it is gone.
    bool BeingDestroyed() const { return beingDestroyed; }
    /// Runs `OnWake` unless that has happened.
    void Wake();

    /// Runs the routine's first step now. On an inactive object it logs an error and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// The authored fields of its whole template are set. Also runs on a template's prototype, so it
    /// only collects and validates; what it throws is reported as a fault of the content file.
    virtual void OnLoaded() {}
    /// Once, when its object first becomes active, enabled or not.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first enabled frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and animators, before layout and drawing.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Everything destroyed with it can still be read.
    virtual void OnDestroy() {}
    /// Its own object has a new parent.
    virtual void OnParentChanged() {}

    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionEnd(const Collision&) {}
    virtual void OnTriggerBegin(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerEnd(Collider&) {}

    // These reach every component of an active object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Scene;
    friend struct RoutineTask;

    /// Brings the callbacks in line with the switches. Safe to repeat and to re-enter.
    void Reconcile();

    Object* ownerObject = nullptr;
    uint32_t routineEpoch = 0;  // routines started in an earlier epoch are stopped
    int runningIndex = -1;      // in the scene's list, from OnEnable to OnDisable
    bool switchedOn = true, hasWoken = false, hasStarted = false, beingDestroyed = false;
};

void LogFailure(const Component& where, const std::exception& failure);

/// For as long as one exists, a fault in a content file that leaves a callback is not logged but passed on,
/// so that loading a scene stops at it with its one message.
class StopLoadingAtContentFaults {
public:
    StopLoadingAtContentFaults();
    ~StopLoadingAtContentFaults();
    StopLoadingAtContentFaults(const StopLoadingAtContentFaults&) = delete;

    static bool Stops(const std::exception& failure);
};

/// Runs `work` on the component's behalf. An exception is logged with its object's path and gives false.
template <class Work>
bool Guarded(const Component& where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        if (StopLoadingAtContentFaults::Stops(failure)) throw;
        LogFailure(where, failure);
        return false;
    }
}
