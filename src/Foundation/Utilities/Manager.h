#pragma once

#include "Engine/Scene/Scene.h"

namespace Quorvant {

/// A component that looks after one concern for the whole game.
class Manager : public Component {
public:
    virtual void Initialise() = 0;
    virtual void Save() = 0;

protected:
    void KeepIfTopObject();
    static void ReportMissing(const std::type_info& type);
    static void ReportTooEarly(const std::type_info& type);
};

/// A manager of which there is one. `T` is the subclass itself.
template <class T>
class ManagerBase : public Manager {
public:
    /// The manager that woke last. One that has not woken yet is found in the scene and initialised early,
    /// with an error line; with none in the scene the error line comes with an empty handle.
    static Handle<T> Instance() {
        if (instance) return instance;
        instance = Scene::Root().GetBelow<T>();
        if (!instance) {
            ReportMissing(typeid(T));
            return {};
        }
        ReportTooEarly(typeid(T));
        static_cast<Manager&>(*instance).Initialise();
        return instance;
    }
    static bool HasInstance() { return static_cast<bool>(instance); }
    /// Keeps the registered manager alive across scene loads, provided that its object has no parent.
    void DontDestroy() {
        if (instance.Get() == this) KeepIfTopObject();
    }

protected:
    void OnWake() override {
        instance = static_cast<T*>(this);
        Initialise();
    }

private:
    static inline Handle<T> instance;
};

}  // namespace Quorvant
