#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// Names one `Tracked` thing for as long as it exists, and never another.
struct TrackedId {
    uint32_t slot = 0, generation = 0;

    bool Exists() const { return generation != 0 && generations[slot] == generation; }

    static inline std::vector<uint32_t> generations;  // by slot
};

/// Base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    TrackedId Id() const { return trackedId; }

private:
    TrackedId trackedId;
};

[[noreturn]] void FailEmptyHandle(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one raises a `Failure`.
/// `T` may be incomplete wherever the handle is only stored or passed on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : pointer(target), id(target ? target->Id() : TrackedId{}) {}
    Handle(T& target) : Handle(&target) {}
    /// For an interface that a tracked thing implements.
    Handle(T* part, TrackedId whole) : pointer(part), id(part ? whole : TrackedId{}) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : pointer(other.Get()), id(other.Id()) {}

    /// The target, or null.
    T* Get() const { return id.Exists() ? pointer : nullptr; }
    TrackedId Id() const { return id; }
    explicit operator bool() const { return id.Exists(); }
    T* operator->() const {
        if (!id.Exists()) FailEmptyHandle(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Handle<U> As() const {
        return {dynamic_cast<U*>(Get()), id};
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    TrackedId id;
};
