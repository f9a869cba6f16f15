/*
 * Times writing the largest profile the game can fill, and refusing a save file that unpacks to
 * far more than its size. For the first, every level, pencil and drawing is marked as done before
 * the saves are timed. For the second, a packed and encrypted file is put where the game keeps its
 * profile, and loading it must end in UnreadableFile. Making that file is left out of the time,
 * but not out of the peak of memory, which covers the whole life of the process.
 */
#include <sys/resource.h>
#include <zlib.h>

#include <array>

#include "Engine/Core/Failure.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/SaveData/DataIOUtility.h"
#include "Game/SaveData/DataManager.h"
#include "Game/SaveData/EncryptionProcessor.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Files.h"
#include "SideGames/DrawIn/DrawIn.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/LevelPlay.h"

using Tandrel::Game;

namespace Playtest {
namespace {

void CompleteEverything(Tandrel::SaveProfile& profile) {
    for (const LevelAddress& level : AllLevels()) {
        // Challenges are kept by their path alone, other levels by season, book and number, so
        // each address has to go to the matching lookup.
        const std::string& season = Game::Inst->seasonDefinitions[level.season]->seasonID;
        (level.challenge ? profile.GetChallengeData(level.path)
                         : profile.GetLevelData(season, level.book, level.level)) = {
            .rating = 3, .luckyPenAwardedLevel = 3, .hasLuckyDipped = true};
    }
    for (const Template<Pencil>& pencil : Game::Inst->Pencils())
        profile.GetPenData(pencil->nameId) = {.pen = pencil->nameId, .unlocked = true, .purchased = true};
    for (const DrawPath& drawing : DrawIn::Inst->drawingPaths)
        profile.GetDrawInData(drawing.path).rating = Tandrel::SideGameProgressData::MaxRating;
}

const Scenario save("save", [](const Options& options) {
    const Driver game(options);
    CompleteEverything(Game::Data());
    Samples saves;
    for (int i = 0; i < 200; ++i) {
        // One more coin each time, so that no save repeats the data of the one before.
        ++Game::Data().totalCoins;
        const double start = BenchTime();
        if (!Game::Data().Save()) Fail("the profile was not saved");
        saves.values.push_back(BenchTime() - start);
    }
    // Of 200 saves the median is the 100th in order, which a few slow writes to the disk hardly
    // move.
    return std::vector<Figure>{{"save", 2, saves.Median()}};
});

/// About a megabyte of save, gzipped and encrypted as the game's are, whose JSON would fill a gigabyte.
std::string SwollenSave() {
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer in place of its own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        Fail("zlib cannot start");
    std::string packed;
    std::array<char, 64 * 1024> buffer;
    const auto pack = [&](std::string_view text, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream.avail_in = static_cast<uInt>(text.size());
        // A buffer filled to the brim may mean that more output is waiting, so deflate is called
        // again until it leaves room. Stopping sooner would lose bytes, and with Z_FINISH the end
        // of the stream.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = buffer.size();
            deflate(&stream, flush);
            packed.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    pack(R"({"keyedData":[{"key":"x","type":2,"data":")", Z_NO_FLUSH);
    const std::string block(1 << 20, 'a');
    // The same megabyte is fed 1024 times. The gigabyte never exists in memory as a whole, which
    // would drown the peak measured later.
    for (int megabyte = 0; megabyte < 1024; ++megabyte) pack(block, Z_NO_FLUSH);
    // Closes the string, the list and the object, so the text is whole JSON and its size is what
    // stands in the way.
    pack(R"("}]})", Z_FINISH);
    deflateEnd(&stream);

    Quorvant::SaveData::MemoryStream file;
    const Quorvant::SaveData::EncryptionProcessor cipher;
    const auto encrypting = cipher.SaveData(file);
    encrypting->Write(packed);
    cipher.CloseStream(*encrypting);
    return file.ReadToEnd();
}

/// Refusing a save that would swell without end, and what that costs the process at its largest.
const Scenario swollenSave("swollenSave", [](const Options& options) {
    using namespace Quorvant::SaveData;
    const Driver game(options);
    const DataManager::Settings settings = DataManager::Settings::Authored();
    const std::string path = DataManager(settings).StoragePath();
    Platform::Files::Replace(path, SwollenSave());
    const double start = BenchTime();
    try {
        DataIOUtility::LoadProfile<Tandrel::SaveProfile>(path, settings.processingBlock);
        Fail("the swollen save was read");
    } catch (const DataIOUtility::UnreadableFile&) {
    }
    const double refusal = BenchTime() - start;
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts the peak in kilobytes, so dividing by 1024 gives megabytes.
    return std::vector<Figure>{{"swollenSave", 1000, refusal},
                               {"swollenSavePeakMb", 500, double(usage.ru_maxrss) / 1024}};
});

}  // namespace
}  // namespace Playtest
