#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "Engine/Core/NamedEnum.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"
#include "Foundation/UI/Binding/UpdateEvent.h"

/// Base of the display fields. Game code publishes a value under a key, and every display that registered
/// under that key shows it, so the game holds no references to its counters, timers and switches. Each
/// combination of the three types has a registry of its own. `FieldType` is the UI element that a display
/// drives.
template <class Key, class FieldType, class DataType>
class UiHookup : public Component {
public:
    using DataField = Key;

    /// A registry is made on first use, so there is nothing to prepare.
    static void InitValues() {}

    /// Shows the value on the key's displays now, and on those that register later.
    static void UpdateUiElement(DataField key, const DataType& value) { GetUpdateEvent(key).Invoke(value); }
    static void HideUiElement(DataField key) { GetHideEvent(key).Raise(); }
    static void ShowUiElement(DataField key) { GetShowEvent(key).Raise(); }

    /// The display receives the key's last value at once, and every later one for as long as it exists.
    /// Before anything is published that is zero for a plain value, and nothing for one that can be empty.
    static void RegisterDisplayField(UiHookup& display, const FieldType& element, DataField key) {
        Entry& entry = (*registry)[key];
        // A broken display must not stop the game code that publishes.
        const auto update = [&display](const DataType& value) {
            Guarded(display, [&] { display.UpdateField(value); });
        };
        entry.update.Connect(display, update);
        if (const DataType last = entry.update.CurrentValue(); HoldsValue(last)) update(last);

        entry.hide.Disconnect(display);
        entry.hide.Connect(display, [&display] { display.HideField(); });
        entry.show.Disconnect(display);
        entry.show.Connect(display, [&display] { display.ShowField(); });

        std::vector<FieldType>& elements = entry.elements;
        if constexpr (ElementIsHandle) std::erase(elements, FieldType());
        if (std::find(elements.begin(), elements.end(), element) == elements.end())
            elements.push_back(element);
    }
    /// Stops the values; the display can still be hidden and shown.
    static void UnRegisterDisplayField(UiHookup& display, DataField key) {
        GetUpdateEvent(key).Disconnect(display);
    }

    /// The UI elements registered under the key, each once. One may be empty.
    static std::vector<FieldType> GetUiElement(DataField key) { return (*registry)[key].elements; }
    /// Runs the action on each of those that exists.
    static void SendAction(DataField key, const std::function<void(const FieldType&)>& action) {
        for (const FieldType& element : GetUiElement(key)) {
            if (HoldsValue(element)) action(element);
        }
    }

    static UpdateEvent<DataType>& GetUpdateEvent(DataField key) { return (*registry)[key].update; }
    static Signal<>& GetHideEvent(DataField key) { return (*registry)[key].hide; }
    static Signal<>& GetShowEvent(DataField key) { return (*registry)[key].show; }

protected:
    virtual void UpdateField(const DataType& value) = 0;
    virtual void HideField() = 0;
    virtual void ShowField() = 0;

    /// Registers under `type` unless it is registered; returns whether it did.
    bool Register(const FieldType& element) {
        if (std::exchange(registered, true)) return false;
        RegisterDisplayField(*this, element, type);
        return true;
    }
    void Unregister() {
        registered = false;
        UnRegisterDisplayField(*this, type);
    }

    DataField type{};

private:
    struct Entry {
        UpdateEvent<DataType> update;
        Signal<> hide, show;
        std::vector<FieldType> elements;
    };

    static constexpr bool ElementIsHandle = std::is_constructible_v<bool, FieldType>;

    template <class T>
    static bool HoldsValue(const T& value) {
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) return static_cast<bool>(value);
        return true;
    }

    static inline PerRun<std::map<DataField, Entry>> registry;
    bool registered = false;
};

/// A display that drives an `Element` component on its own object, and is hidden by switching that object
/// off.
template <class Key, class Element, class DataType>
class ElementField : public UiHookup<Key, Handle<Element>, DataType> {
protected:
    void OnEnable() override {
        if (!element) element = this->template Get<Element>();
        this->Register(element);
    }
    void HideField() override {
        if (element) this->Owner().SetActive(false);
    }
    void ShowField() override {
        if (element) this->Owner().SetActive(true);
    }

    Handle<Element> element;
};
