#pragma once

#include <memory>

class PerRunBase {
public:
    /// Destroys every per-run value, the newest first. The engine does so when it starts and ends.
    static void ResetAll();

protected:
    ~PerRunBase() = default;
    void Remember();

private:
    virtual void Reset() = 0;
};

/// Static state that lasts for one run of the engine: made on first use, gone when the engine ends.
template <class T>
class PerRun final : public PerRunBase {
public:
    T& operator*() {
        if (!value) {
            value = std::make_unique<T>();
            Remember();
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Reset() override { value.reset(); }

    std::unique_ptr<T> value;
};
