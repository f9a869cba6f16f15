#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "Engine/Core/Failure.h"
#include "Engine/Render/Painter.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/LevelPlay.h"

namespace Playtest {
namespace {

constexpr int levelChanges = 200;
constexpr double megabyte = 1 << 20;

/// Without the free pages that the allocator happens to be keeping.
double ResidentMegabytes() {
    malloc_trim(0);
    double mappedPages = 0, residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages))
        Fail("cannot read this process's size");
    return residentPages * getpagesize() / megabyte;
}

double PeakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024 / megabyte;
}

/// Growth is counted from when every level has been seen once, and so the caches are full. Its budget is what
/// the allocator may wander by.
const Scenario memory("memory", [](const Options& options) {
    Driver game(options);
    game.OpenGraphics();
    // The driver's time is of no interest here, but its copies of the pictures are.
    game.afterFrame = [frame = 0]() mutable {
        if (++frame % 60 != 0) return void(Painter::Collect());
        Painter::DrawFrame();
        Painter::Finish();
    };
    const std::vector<LevelAddress> levels = AllLevels();
    const auto play = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            OpenLevel(game, levels[i % levels.size()]);
            Solve(game, {.maxFrames = 90});
        }
    };
    play(levels.size());
    const double before = ResidentMegabytes();
    play(levelChanges);
    return std::vector<Figure>{{"peakRssMb", 250, PeakMegabytes()},
                               {"rssGrowthMb", 5, ResidentMegabytes() - before}};
});

}  // namespace
}  // namespace Playtest
