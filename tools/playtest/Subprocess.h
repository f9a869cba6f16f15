#pragma once

#include <functional>
#include <string>

namespace Playtest {

/// Work done in a copy of this process. It starts from the game exactly as it is now, at no cost, and
/// whatever it does to the game stays in the copy. Files are shared.
class Subprocess {
public:
    explicit Subprocess(const std::function<std::string()>& work);
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    /// Waits for what the work returns. Fails with the work's own message when that failed or crashed.
    std::string Result();

private:
    int id = -1;
    int output = -1;
};

}  // namespace Playtest
