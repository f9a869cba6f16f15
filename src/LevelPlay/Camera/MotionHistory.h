#pragma once

#include <array>
#include <numeric>

/// The latest steps of a drag, from which its momentum starts.
template <class T>
class MotionHistory {
public:
    void Record(const T& step) {
        steps[saved] = step;
        saved = (saved + 1) % steps.size();
    }
    /// The mean of the steps since the ring last wrapped, or zero.
    T Mean() const {
        return saved == 0
                   ? T{}
                   : std::accumulate(steps.begin(), steps.begin() + saved, T{}) / static_cast<float>(saved);
    }
    void Clear() { saved = 0; }

private:
    std::array<T, 10> steps{};
    size_t saved = 0;
};
