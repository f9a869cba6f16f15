/*
 * Exercises the platform layer against real files, processes, signals and a loopback HTTP server.
 * The tests put a data folder into some state, start a Host or a single store on it, then compare
 * the returned values, the names left in the folder and the captured log. Forked children stand in
 * for other running games and for writers killed halfway, because a lock or a torn file has to
 * come from a separate process. Tests that change limits, permissions or environment variables put
 * them back before they end, since later tests run in the same process.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

#include "Platform/Device.h"
#include "Platform/Files.h"
#include "Platform/Host.h"
#include "Platform/Http.h"
#include "Platform/Log.h"
#include "Platform/Preferences.h"
#include "Platform/RealClock.h"
#include "Platform/Services/Analytics.h"
#include "Platform/Services/LaterQueue.h"
#include "Platform/Services/RemoteSettings.h"
#include "Platform/Window.h"
#include "Support/LoopbackServer.h"
#include "Support/Permissions.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Gives each test a fresh folder and collects what is logged during it. Lines are appended without
// a separator or their level, so tests search the text for fragments and clear it before the step
// they want to judge.
class PlatformTest : public testing::Test {
protected:
    // The sink writes to `log` through `this`, so it has to be replaced here, before the members
    // are destroyed, or a later log line would reach a dead string.
    ~PlatformTest() override { Log::SetSink(previousSink); }

    Files::TempFolder folder;
    std::string log;
    // Declared after `log` because members are initialised in order: the string exists before the
    // sink that appends to it is installed.
    Log::Sink previousSink = Log::SetSink([this](Log::Level, std::string_view line) { log += line; });
};

/// The names in a folder.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

/// Another game on a folder, in a process of its own, until this object ends and kills it.
class OtherGame {
public:
    // Returns once the child has either taken the folder or failed to, so a test can read `holds`
    // at once without sleeping or polling.
    explicit OtherGame(const std::string& folder) {
        int holding[2];
        EXPECT_EQ(pipe(holding), 0);
        id = fork();
        if (id == 0) {
            try {
                const auto hold = Files::HoldFolder(folder);
                // The byte is sent after HoldFolder has returned, so its arrival proves the hold.
                // The child then sleeps with `hold` still alive until a signal ends it.
                if (write(holding[1], "h", 1) == 1) pause();
            } catch (...) {
            }
            // Leaves without running exit handlers or destructors inherited from the test program,
            // which belong to the parent.
            _exit(1);
        }
        // The parent's copy of the write end must be closed before the read. Otherwise a child
        // that fails and exits would leave the pipe open, and the read would wait forever instead
        // of returning 0 and leaving `holds` false.
        close(holding[1]);
        char said;
        holds = read(holding[0], &said, 1) == 1;
        close(holding[0]);
    }
    ~OtherGame() {
        kill(id, SIGKILL);
        // Waits until the child has really ended, so its descriptors are closed and its lock is
        // released by the time the destructor returns. Tests start a Host right after that.
        waitpid(id, nullptr, 0);
    }
    // A copy would end and wait for the same process a second time.
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    /// Whether it got the folder.
    bool holds = false;

private:
    pid_t id;
};

/// Whether a new opening of the file can take its lock, as any process other than its holder would try.
bool CanLock(const std::string& path) {
    // A fresh opening has its own flock, so this conflicts even with a lock held by this very
    // process. A link or a file that cannot be opened also gives false, and closing the descriptor
    // drops a lock that was obtained.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool locked = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (descriptor >= 0) close(descriptor);
    return locked;
}

/// Kills a process in the middle of replacing the file, and returns the name of what that leaves beside it.
std::string KilledWrite(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    fs::create_directories(folder);
    const pid_t writer = fork();
    if (writer == 0) {
        // 16 MiB makes the write last long enough for the loop below to see the unfinished file.
        Files::Replace(path, std::string(16 << 20, 'x'));
        _exit(0);
    }
    std::string left;
    // Ends as soon as an entry appears or the writer has finished, so a writer that fails early
    // cannot keep the loop going.
    while (left.empty() && waitpid(writer, nullptr, WNOHANG) == 0) {
        for (const auto& entry : fs::directory_iterator(folder)) left = entry.path();
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    return Files::Exists(left) && !Files::Exists(path) ? left : "";
}

TEST_F(PlatformTest, AFailedWriteLeavesThePreviousFileWholeAndNothingElse) {
    const std::string path = folder / "deep/save";
    // A missing file reads as nullopt, not as an error, even when its parent folder is missing
    // too. The Replace that follows creates that folder.
    EXPECT_EQ(Files::Read(path), std::nullopt);
    Files::Replace(path, "old");
    // The fixed name that writes once shared is no longer in any write's way.
    std::filesystem::create_directory(path + ".tmp");
    Files::Replace(path, "older");
    std::filesystem::remove(path + ".tmp");

    // As on a disk that fills up, a file can be begun but not finished.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit alone. The hard limit stays as it was, which lets the process raise
    // the soft one again afterwards. Of the 100 bytes written below, 16 fit and the rest fail with
    // EFBIG, the code compared in the handler.
    const rlimit full{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    try {
        Files::Replace(path, std::string(100, 'x'));
        ADD_FAILURE();
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
    // Restored ahead of the remaining checks, as the limit applies to whatever file this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(Files::Read(path), "older");
    EXPECT_EQ(Names(folder / "deep"), std::set<std::string>{"save"});
}

// Replacing by rename would quietly put a regular file where the pipe was, so the refusal must
// come from looking at the type first. The checks at the end confirm that both entries and the
// folder's content survived the attempt.
TEST_F(PlatformTest, APipeOrAFolderInAFilesPlaceIsNeverReplaced) {
    const std::string pipe = folder / "pipe", inTheWay = folder / "folder";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Files::Replace(inTheWay + "/inside", "kept");
    for (const std::string& path : {pipe, inTheWay}) {
        try {
            Files::Replace(path, "new");
            ADD_FAILURE() << path;
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(path + ", which is not a regular file"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(Files::Read(inTheWay + "/inside"), "kept");
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"folder", "pipe"}));
}

TEST_F(PlatformTest, OneProcessAtATimeHoldsADataFolder) {
    auto other = std::make_unique<OtherGame>(folder.Path());
    ASSERT_TRUE(other->holds);

    // Damaged on purpose: a start that gets as far as the preferences would rename this file.
    // Finding it under its own name after the refused start shows that the hold is taken before
    // the player's files are touched, and `first` later does set it aside.
    Files::Replace(folder / "prefs.json", "{damaged");
    try {
        Host second({.dataFolder = folder.Path()});
        ADD_FAILURE();
    } catch (const Files::FolderHeld& held) {
        EXPECT_EQ(held.what(), "Wendrig To Draw is already running with the folder " + folder.Path());
    }
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"instance.lock", "prefs.json"}));

    other.reset();
    Host first({.dataFolder = folder.Path()});
    EXPECT_TRUE(Files::Exists(folder / "prefs.json.damaged"));
    // Engines of one process share the hold.
    Host alongside({.dataFolder = folder / "."});
}

// Runs each case twice. First another process sets the entry aside as `.damaged`, then this one
// does, so that its log can be read and the next free name, `.damaged2`, is used. Links are made
// both to an existing and to an absent target, because following either would write outside the
// data folder.
TEST_F(PlatformTest, WhatStandsInTheLocksPlaceIsSetAsideUnfollowedAndTheFolderIsHeld) {
    const Files::TempFolder outside;
    Files::Replace(outside / "mine", "mine");
    const struct {
        const char* entry;
        std::function<void(const std::string& lock)> make;
    } cases[] = {
        {"a folder", [](const std::string& lock) { Files::Replace(lock + "/inside", "kept"); }},
        {"a link", [&](const std::string& lock) { fs::create_symlink(outside / "absent", lock); }},
        {"a link", [&](const std::string& lock) { fs::create_symlink(outside / "mine", lock); }},
        {"not a regular file", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
    };
    SetBoundByPermissions(true);
    for (const auto& [entry, make] : cases) {
        const Files::TempFolder data;
        const std::string lock = data / "instance.lock";
        make(lock);
        // Taken without following links, so that a link is remembered as a link and can be
        // compared with what is set aside.
        const fs::file_status made = fs::symlink_status(lock);
        {
            const OtherGame other(data.Path());
            ASSERT_TRUE(other.holds) << entry;
            EXPECT_THROW(Host second({.dataFolder = data.Path()}), Files::FolderHeld) << entry;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << entry;
            EXPECT_EQ(fs::symlink_status(lock + ".damaged").type(), made.type()) << entry;
        }
        // Again, with this process as the game that sets it aside.
        fs::remove(lock);
        make(lock);
        log.clear();
        const Host host({.dataFolder = data.Path()});
        EXPECT_THAT(log, HasSubstr(lock + " was " + entry + ", so it is set aside as " + lock + ".damaged2"));
        EXPECT_FALSE(CanLock(lock)) << entry;
        if (made.type() == fs::file_type::symlink) {
            // Equal targets show that the link itself was moved, not replaced by a copy of what it
            // points to.
            EXPECT_EQ(fs::read_symlink(lock + ".damaged2"), fs::read_symlink(lock + ".damaged"));
        }
    }
    SetBoundByPermissions(false);
    // Had the link to `absent` been followed when the lock was created, a second name would appear
    // here.
    EXPECT_EQ(Names(outside.Path()), std::set<std::string>{"mine"});
    EXPECT_EQ(Files::Read(outside / "mine"), "mine");
}

// A file that merely has the wrong permissions still marks a held folder. Setting it aside would
// let a second game lock a new file while the first still runs, so these starts must work with the
// existing one.
TEST_F(PlatformTest, ALockFileThatMayNotBeWrittenOrReadIsStillALockAndNeverSetAside) {
    const std::pair<fs::perms, bool> cases[] = {
        {fs::perms::owner_read | fs::perms::group_read, false},
        {fs::perms::none, true},
    };
    SetBoundByPermissions(true);
    for (const auto& [permissions, madeReadable] : cases) {
        const Files::TempFolder data;
        const std::string lock = data / "instance.lock";
        {
            // Taken from a game that is running.
            const OtherGame other(data.Path());
            ASSERT_TRUE(other.holds);
            fs::permissions(lock, permissions);
            EXPECT_THROW(Host second({.dataFolder = data.Path()}), Files::FolderHeld);
            EXPECT_EQ(Names(data.Path()), std::set<std::string>{"instance.lock"});
        }
        // Set once more, so that the start after the other game's end meets the same permissions
        // whatever the refused start did to them.
        fs::permissions(lock, permissions);
        log.clear();
        {
            const Host host({.dataFolder = data.Path()});
            EXPECT_FALSE(CanLock(lock));
            EXPECT_EQ(log.find(".damaged"), log.npos) << log;
            // The message has to appear exactly when `madeReadable` is true: a file that is merely
            // read-only can be locked as it is, while one with no permissions must first be opened
            // up.
            EXPECT_EQ(log.find(lock + " could not be read, so it is made readable again") != log.npos,
                      madeReadable)
                << log;
        }
        EXPECT_FALSE(Files::Exists(lock + ".damaged"));
    }
    SetBoundByPermissions(false);
}

// Two ways to fail with the same cause: the lock file cannot be created, or the folder in its
// place cannot be renamed. Both must be told apart from a folder held by another game, which has
// an exception of its own.
TEST_F(PlatformTest, AStartThatCannotTakeTheLockSaysWhyAndWritesNothing) {
    // In a folder that cannot be written to.
    const std::pair<std::function<void(const std::string& lock)>, const char*> cases[] = {
        {[](const std::string&) {}, "instance.lock: Permission denied"},
        {[](const std::string& lock) { fs::create_directory(lock); },
         "instance.lock: it is a folder, and it cannot be set aside: Permission denied"},
    };
    for (const auto& [make, cause] : cases) {
        const Files::TempFolder data;
        make(data / "instance.lock");
        Files::Replace(data / "prefs.json", "{damaged");
        const auto before = Names(data.Path());
        // Withdrawn after the entries are in place, since creating them needs the write permission
        // that the start must then do without.
        fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::remove);
        SetBoundByPermissions(true);
        try {
            Host host({.dataFolder = data.Path()});
            ADD_FAILURE() << cause;
        } catch (const Files::FolderHeld&) {
            ADD_FAILURE() << "No other game holds the folder";
        } catch (const Files::HoldRefused& refused) {
            EXPECT_THAT(refused.what(), HasSubstr("Wendrig To Draw cannot start"));
            EXPECT_THAT(refused.what(), HasSubstr(data / cause));
        }
        SetBoundByPermissions(false);
        // Given back while `data` still exists, because entries can be removed only from a folder
        // that is writable.
        fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(Names(data.Path()), before) << cause;
    }
}

TEST_F(PlatformTest, AStartRemovesWhatKilledWritesLeftAndNothingElse) {
    // Which, holding the folder, may remove them first.
    auto other = std::make_unique<OtherGame>(folder.Path());
    ASSERT_TRUE(other->holds);
    const std::string killed = KilledWrite(folder / "SaveData/default.data");
    ASSERT_NE(killed, "");
    // Paired with whether a start removes them. The five that go have a name, the tag, six letters
    // or digits and `.tmp`; the others each miss that in one way, such as five or seven
    // characters, a hyphen among them, or capitals in the ending. The last two have matching names
    // but are a folder and a link.
    const std::pair<std::string, bool> files[] = {
        {killed.substr(folder.Path().size() + 1), true},
        {"analytics.jsonl.wendrig-Ab3dE9.tmp", true},
        {"prefs.json.wendrig-000000.tmp", true},
        {"colourit.png.wendrig-zzzzzz.tmp", true},
        {"SaveData/A/B/default.data.wendrig-Q1w2E3.tmp", true},
        {"notes.tmp", false},
        {"analytics.jsonl.backup", false},
        {"analytics.jsonl", false},
        // Another program's temporary files, in a folder that the player shares with it.
        {"analytics.jsonl.Ab3dE9.tmp", false},
        {"holiday.Ab3dE9.tmp", false},
        {"analytics.jsonl.wendrig-Ab3dE.tmp", false},
        {"analytics.jsonl.wendrig-Ab3dE9x.tmp", false},
        {"analytics.jsonl.wendrig-Ab-dE9.tmp", false},
        {"analytics.jsonl.wendrig-Ab3dE9.tmp.old", false},
        {"analytics.jsonl.wendrig-Ab3dE9.TMP", false},
        {"analytics.jsonlwendrig-Ab3dE9.tmp", false},
        {".wendrig-Ab3dE9.tmp", false},
        {"x.wendrig-Ab3dE9.tmp/inside.wendrig-Ab3dE9.tmp.kept", false},
        {"y.wendrig-Ab3dE9.tmp", false},
    };
    const Files::TempFolder outside;
    for (const auto& [name, removed] : files) {
        if (name == "y.wendrig-Ab3dE9.tmp") {
            Files::Replace(outside / "z.Ab3dE9.tmp", "theirs");
            fs::create_symlink(outside / "z.Ab3dE9.tmp", folder / name);
        } else if (!Files::Exists(folder / name)) {
            Files::Replace(folder / name, "x");
        }
    }
    // Looks at the entry itself, so a link counts as present whatever has become of its target.
    const auto present = [&](const std::string& name) {
        return fs::exists(fs::symlink_status(folder / name));
    };
    EXPECT_THROW(Host second({.dataFolder = folder.Path()}), Files::FolderHeld);
    // The refused start must leave even the removable files alone, because a running game may be
    // in the middle of writing one of them.
    for (const auto& [name, removed] : files) EXPECT_TRUE(present(name)) << name << " while another holds";
    other.reset();
    const Host host({.dataFolder = folder.Path()});
    for (const auto& [name, removed] : files) EXPECT_EQ(present(name), !removed) << name;
    EXPECT_EQ(Files::Read(outside / "z.Ab3dE9.tmp"), "theirs");
}

// The inner scope ends the first Host before the second starts, so the values have to come back
// from the disk. The float is a whole 2 on purpose: it must return as a float, which is why GetInt
// finds no int under that key and answers its default 7.
TEST_F(PlatformTest, PreferencesKeepTheirTypesFromRunToRun) {
    {
        Host host({.dataFolder = folder.Path()});
        Prefs().SetInt("int", -3);
        Prefs().SetFloat("float", 2);
        Prefs().SetString("text", "é\"\n");
        Prefs().SetInt("gone", 1);
        Prefs().DeleteKey("gone");
    }
    Host host({.dataFolder = folder.Path()});
    EXPECT_EQ(Prefs().GetInt("int"), -3);
    EXPECT_EQ(Prefs().GetFloat("float"), 2);
    EXPECT_EQ(Prefs().GetString("text"), "é\"\n");
    EXPECT_EQ(Prefs().GetInt("float", 7), 7);
    EXPECT_EQ(Prefs().GetString("int", "none"), "none");
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(PlatformTest, DamagedPreferencesAreReportedAndSetAside) {
    const std::string path = folder / "prefs.json";
    const std::string deep =
        R"({"a": 1, "b": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The padding alone is as long as the largest file allowed, so the few characters around it
    // push the text just past the bound.
    const std::string large = R"({"a": 1, "b": ")" + std::string(Preferences::largestFile, 'x') + "\"}";
    const std::pair<std::string, const char*> cases[] = {{R"({"a": 1, "b)", "[json.exception.parse_error"},
                                                         {"[1]", "it is not a JSON object"},
                                                         {R"("a")", "it is not a JSON object"},
                                                         {deep, "it is nested deeper than 64 levels"},
                                                         {large, "File too large"}};
    int kept = 0;
    for (const auto& [text, cause] : cases) {
        log.clear();
        Files::Replace(path, text);
        Preferences preferences(path);
        // Three of the texts hold a readable "a": 1 ahead of or beside the damage. Its absence
        // shows that a refused file is not used in part.
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_NE(log.find(path), log.npos);
        EXPECT_NE(log.find(cause), log.npos) << log;
        preferences.SetInt("c", 1);
        preferences.Save();
        // The copies are numbered from the second on: `.damaged`, `.damaged2`, up to `.damaged5`
        // for the last case. Each is compared with its text, so an earlier copy that was
        // overwritten or a shortened one would show.
        EXPECT_EQ(Files::Read(path + (++kept == 1 ? ".damaged" : ".damaged" + std::to_string(kept))), text);
    }
}

TEST_F(PlatformTest, APreferenceOfAKindThatTheStoreCannotHoldIsLeftOutAlone) {
    const std::string path = folder / "prefs.json";
    Files::Replace(path,
                   R"({"coins": 5000, "flag": true, "none": null, "list": [[1], {"a": [2]}], "text": "3",)"
                   R"( "big": 3000000000, "half": 2.5, "whole": 4.0, "coins": 6000})");
    Preferences preferences(path);
    for (const char* key : {"flag", "none", "list"}) {
        EXPECT_FALSE(preferences.HasKey(key)) << key;
        EXPECT_NE(log.find(fmt::format("The preference '{}' in {} is neither", key, path)), log.npos) << log;
    }
    EXPECT_FALSE(Files::Exists(path + ".damaged"));

    // Older versions kept whole numbers as texts, or with a point.
    const std::pair<const char*, std::optional<int>> wholes[] = {
        {"coins", 6000},        {"text", 3},           {"whole", 4},
        {"half", std::nullopt}, {"big", std::nullopt}, {"missing", -1}};
    for (auto [key, whole] : wholes) {
        log.clear();
        EXPECT_EQ(preferences.GetWhole(key, -1), whole) << key;
        EXPECT_EQ(log.find(fmt::format("'{}' in {} is not a whole number", key, path)) != log.npos, !whole)
            << key;
    }
    EXPECT_EQ(preferences.GetFloat("big"), 3e9f);
}

// A plain open would wait on the pipe for a writer, and a read of /dev/zero would not end, so a
// regression here may hang instead of failing.
TEST_F(PlatformTest, OnlyARegularFileIsRead) {
    const std::string pipe = folder / "pipe", device = folder / "zeros", inTheWay = folder / "folder";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", device);
    std::filesystem::create_directory(inTheWay);
    for (const std::string& path : {pipe, device, inTheWay}) {
        try {
            Files::Read(path);
            ADD_FAILURE() << path;
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(path + ", which is not a regular file"),
                      std::string::npos);
        }
        // Preferences in such a place are set aside, as damaged ones are, and never waited for.
        const std::string prefs = folder / "prefs.json";
        // Moves the obstacle itself, and for the link not its target, to where preferences are
        // expected. That also frees the name for the next round.
        std::filesystem::rename(path, prefs);
        log.clear();
        Preferences preferences(prefs);
        EXPECT_NE(log.find(prefs + ", which is not a regular file"), log.npos) << log;
        EXPECT_FALSE(Files::Exists(prefs));
        // Frees the `.damaged` name for the next path; remove_all also copes with the folder and
        // removes a link without following it.
        std::filesystem::remove_all(prefs + ".damaged");
    }
    const std::string small = folder / "small";
    Files::Replace(small, "small");
    // The second argument is the largest size accepted, inclusive: the five bytes are refused at 4
    // and read whole at 5.
    EXPECT_THROW(Files::Read(small, 4), std::system_error);
    EXPECT_EQ(Files::Read(small, 5), "small");
}

TEST(FramePacer, JitterIsHiddenAndStallsAreNot) {
    constexpr double beat = FramePacer::beat;
    FramePacer pacer;
    // Times and results are counted in beats. The gaps of 1.8 and 0.15 around 2.9 are jitter and
    // still give one beat each, while the gap of 4.45 before 7.5 gives four. Together that is 1 +
    // 1 + 1 + 1 + 4 + 1 = 9, so the next frame is due 9 beats after the start at 100.
    const std::pair<double, int> beatsAt[] = {{0, 1}, {1.1, 1}, {2.9, 1}, {3.05, 1}, {7.5, 4}, {8.1, 1}};
    for (auto [time, beats] : beatsAt) EXPECT_EQ(pacer.BeginFrame(100 + time * beat), beats * beat) << time;
    EXPECT_NEAR(pacer.Due(), 100 + 9 * beat, 1e-9);
}

TEST(Window, SizesAreChecked) {
    EXPECT_EQ(ParseWindowSize("1280x720"), glm::ivec2(1280, 720));
    // Covers a missing part, an extra part, zero, a negative and an excessive side.
    // ParseWindowSize throws for these, while WindowSizeProblem returns the explanation, or an
    // empty text when the size is usable.
    for (auto bad : {"", "1280", "1280x720x1", "0x0", "-900x700", "99999x720"}) {
        EXPECT_THROW(ParseWindowSize(bad), std::invalid_argument) << bad;
        EXPECT_NE(WindowSizeProblem(bad).find(fmt::format("'{}' is not a size", bad)), std::string::npos);
    }
    EXPECT_EQ(WindowSizeProblem("320x180"), "");
}

TEST(DataFolder, IsMadeOrNamedWithWhyItCannotHoldThePlayersFiles) {
    Files::TempFolder folder;
    const std::string made = folder.Path() + "/a/b";
    EXPECT_NO_THROW(PrepareDataFolder(made));
    EXPECT_TRUE(std::filesystem::is_directory(made));
    Files::Replace(folder.Path() + "/file", "x");
    // The second path cannot be created because its parent is a file, a different failure from the
    // first, yet the message must name the full path that was asked for.
    for (const std::string& bad : {folder.Path() + "/file", folder.Path() + "/file/below"}) {
        try {
            PrepareDataFolder(bad);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find("cannot be kept in '" + bad + "'"), std::string::npos)
                << failure.what();
        }
    }
    try {
        PrepareDataFolder("");
        ADD_FAILURE();
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("set HOME"), std::string::npos) << failure.what();
        EXPECT_NE(std::string(failure.what()).find("--data-dir"), std::string::npos) << failure.what();
    }
}

TEST(DataFolder, IsFoundOnlyFromAbsoluteFolders) {
    const auto kept = [](const char* name) -> std::optional<std::string> {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv. Nullopt keeps a variable that was unset distinct from one set to an empty
        // text, so that it can be restored exactly.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto data = kept("XDG_DATA_HOME"), home = kept("HOME");
    const auto set = [](const char* name, const char* value) {
        // A null value stands for a variable that is not set at all, which the table tests
        // separately from an empty one.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    // XDG_DATA_HOME, HOME, and the folder found from them.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/data", "/home/p", "/data/wendrig"},
        {"relative/x", "/home/p", "/home/p/.local/share/wendrig"},
        {"", "/home/p", "/home/p/.local/share/wendrig"},
        {nullptr, "/home/p", "/home/p/.local/share/wendrig"},
        {"", "", ""},
        {nullptr, nullptr, ""},
        {"relative/x", "relative/home", ""}};
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME. When HOME is no absolute
    // path either, the result is empty, the input for which PrepareDataFolder asks for HOME or
    // --data-dir.
    for (auto [dataHome, userHome, found] : cases) {
        set("XDG_DATA_HOME", dataHome);
        set("HOME", userHome);
        EXPECT_EQ(Device::Detect().dataFolder, found) << (dataHome ? dataHome : "unset");
    }
    set("XDG_DATA_HOME", data ? data->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

TEST_F(PlatformTest, HttpReportsFailuresAndReadsNoLocalFiles) {
    LoopbackServer server;
    server.status = 404;
    Files::Replace(folder / "secret", "secret");
    const auto http = MakeSystemHttp();
    for (const std::string& address :
         {server.Address() + "/" + EscapeForAddress("a b&é"), "file://" + folder / "secret"}) {
        const auto reply = http->Get(address);
        // The request proceeds while the loop polls it, so the reply is examined only after `done`
        // is set.
        ASSERT_TRUE(server.RunUntil([&] { http->Poll(); }, [&] { return reply->done; }));
        EXPECT_NE(reply->error, "");
        EXPECT_EQ(reply->text, "");
    }
    // One request for two addresses: the file address was refused without reaching the server. In
    // the path the space becomes %20, the ampersand %26, and é its two UTF-8 bytes.
    EXPECT_EQ(server.requests, std::vector<std::string>{"/a%20b%26%C3%A9"});
}

TEST_F(PlatformTest, FetchedRemoteSettingsAreKeptAndABadReplyChangesNothing) {
    LoopbackServer server;
    server.body = R"({"Stars": 20})";
    {
        Host host({.dataFolder = folder.Path()}, {.remoteSettingsAddress = server.Address()});
        int updates = 0;
        host.remoteSettings->Subscribe([&] { ++updates; });
        ASSERT_TRUE(server.RunUntil([&] { host.Poll(); }, [&] { return updates == 1; }));
        EXPECT_EQ(host.remoteSettings->GetInt("Stars", 15), 20);

        server.body = "<html>";
        host.OnFocusGained();
        // The refusal shows itself through the log alone, so the wait ends at the first logged
        // line. It depends on the successful fetch before it having logged nothing.
        ASSERT_TRUE(server.RunUntil([&] { host.Poll(); }, [&] { return !log.empty(); }));
        EXPECT_EQ(host.remoteSettings->GetInt("Stars", 15), 20);
    }
    // This Host is given no address to fetch from, so the 20 can come only from what the earlier
    // one kept in the data folder.
    EXPECT_EQ(Host({.dataFolder = folder.Path()}).remoteSettings->GetInt("Stars", 15), 20);
}

/// A flat object of `count` short keys, then `last`.
std::string ManyKeys(int count, std::string_view last) {
    std::string text = "{";
    for (int key = 0; key < count; ++key) text += fmt::format(R"("k{}": {}, )", key, key);
    return text.append(last).append("}");
}

// Each case starts with a refused file, reloads it unchanged, then swaps in a good one. That shows
// the three reactions in turn: one report, silence, and a single update to the subscriber.
TEST_F(PlatformTest, RefusedRemoteSettingsAreNamedOnceAndTheAuthoredValuesStay) {
    const std::string path = folder / "remote-settings.json";
    // A hundred arrays inside the object make 101 levels, past the 64 allowed, while the text
    // stays far below the size bound.
    const std::string deep = R"({"Stars": 20, "b": )" + std::string(100, '[') + std::string(100, ']') + "}";
    const std::string large = ManyKeys(200'000, R"("Stars": 20)");
    ASSERT_GT(large.size(), RemoteSettings::largestFile);
    const auto pipe = [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const auto folderInItsPlace = [&] { std::filesystem::create_directory(path); };
    const auto device = [&] { std::filesystem::create_symlink("/dev/zero", path); };
    const struct {
        std::string text;
        std::function<void()> putInPlace;
        const char* cause;
    } cases[] = {
        {large, {}, "it is larger than 1 MB"},
        {deep, {}, "it is nested deeper than 64 levels"},
        {R"([{"Stars": 20}])", {}, "it is not a JSON object"},
        {R"("Stars")", {}, "it is not a JSON object"},
        {R"({"Stars": 20,)", {}, "[json.exception.parse_error"},
        {"", pipe, "which is not a regular file"},
        {"", folderInItsPlace, "which is not a regular file"},
        {"", device, "which is not a regular file"},
    };
    for (const auto& [text, putInPlace, cause] : cases) {
        std::filesystem::remove_all(path);
        // A case has either a text or a function that builds the obstacle; an empty std::function
        // is false and selects the text.
        putInPlace ? putInPlace() : Files::Replace(path, text);
        log.clear();
        RemoteSettings settings(path);
        int updates = 0;
        settings.Subscribe([&] { ++updates; });
        // Several of the refused texts contain a Stars of 20, so getting the caller's 15 shows
        // that nothing was taken from them.
        EXPECT_EQ(settings.GetInt("Stars", 15), 15) << cause;
        EXPECT_NE(log.find("The remote settings in " + path + " are refused"), log.npos) << log;
        EXPECT_NE(log.find(cause), log.npos) << log;

        // Regaining the focus does not read a file that has not changed, nor report it again.
        log.clear();
        settings.Reload();
        settings.Poll();
        EXPECT_EQ(log, "");
        EXPECT_EQ(updates, 0) << cause;

        std::filesystem::remove_all(path);
        Files::Replace(path, R"({"Stars": 20})");
        settings.Reload();
        settings.Poll();
        EXPECT_EQ(settings.GetInt("Stars", 15), 20) << cause;
        EXPECT_EQ(updates, 1) << cause;
        EXPECT_EQ(log, "");
    }
}

TEST_F(PlatformTest, RemoteSettingsAsLargeAsAllowedAreReadWhole) {
    const std::string path = folder / "remote-settings.json";
    // The later of two values under one key holds; what is not a number is no value.
    const std::string text = ManyKeys(
        60'000, R"("Stars": 2, "Nested": {"Stars": 3, "a": [1]}, "Text": "7", "Stars": 20, "Half": 0.5)");
    ASSERT_LT(text.size(), RemoteSettings::largestFile);
    ASSERT_GT(text.size(), RemoteSettings::largestFile * 3 / 4);
    Files::Replace(path, text);
    RemoteSettings settings(path);
    EXPECT_EQ(settings.GetInt("k0", -1), 0);
    EXPECT_EQ(settings.GetInt("k59999", -1), 59'999);
    // 20 is the later of the two outer values. The 3 inside "Nested" does not count, just as "a"
    // further down is not found, because keys are looked up at the top level alone.
    EXPECT_EQ(settings.GetInt("Stars", 15), 20);
    EXPECT_EQ(settings.GetFloat("Half", 1), 0.5f);
    EXPECT_EQ(settings.GetInt("Half", 1), 1);
    // The text "7" is not converted here, whereas Preferences::GetWhole does accept a number kept
    // as text.
    for (const char* notANumber : {"Nested", "Text"}) {
        log.clear();
        EXPECT_EQ(settings.GetInt(notANumber, -1), -1);
        EXPECT_NE(log.find(fmt::format("'{}' is not a whole number", notANumber)), log.npos) << log;
    }
    EXPECT_EQ(settings.GetInt("a", -1), -1);
}

TEST_F(PlatformTest, AFetchedObjectOverTheBoundIsRefusedAndChangesNothing) {
    LoopbackServer server;
    server.body = ManyKeys(200'000, R"("Stars": 30)");
    const std::string path = folder / "remote-settings.json";
    Files::Replace(path, R"({"Stars": 20})");
    Host host({.dataFolder = folder.Path()}, {.remoteSettingsAddress = server.Address()});
    // The value 20 is already in force from the file, so it cannot signal the end of the fetch.
    // The logged refusal does.
    ASSERT_TRUE(server.RunUntil([&] { host.Poll(); }, [&] { return !log.empty(); }));
    EXPECT_NE(log.find("The remote settings fetched from " + server.Address() +
                       " are refused, and nothing changes: it is larger than 1 MB"),
              log.npos)
        << log;
    EXPECT_EQ(host.remoteSettings->GetInt("Stars", 15), 20);
    EXPECT_EQ(Files::Read(path), R"({"Stars": 20})");
}

TEST_F(PlatformTest, TheAnalyticsFileDropsItsOldestWholeLines) {
    Host host({.dataFolder = folder.Path()});
    for (int number = 0; number < 40; ++number) {
        host.analytics->LogEvent("big", {{"pad", std::string(10'000, 'x')}, {"number", number}});
    }
    const std::string lines = *Files::Read(folder / "analytics.jsonl");
    EXPECT_LE(lines.size(), LocalAnalytics::maxBytes);
    // Starting with a complete event shows that the file is cut between lines and not at a byte
    // count.
    EXPECT_TRUE(lines.starts_with(R"({"event":"big","params":{"pad":"x)"));
    EXPECT_TRUE(lines.ends_with("\"number\":39}}\n"));
}

// Tells adding from rewriting by the inode: appending keeps the file's inode, while putting a new
// file in its place changes it. The size is checked after each event, so the bound may not be
// exceeded even briefly between events.
TEST_F(PlatformTest, AnAnalyticsEventIsAddedToTheFileWhichIsRewrittenOnlyToKeepItsBound) {
    Host host({.dataFolder = folder.Path()});
    const std::string path = folder / "analytics.jsonl";
    constexpr int events = 200;
    int rewrites = 0;
    struct stat before {};
    for (int number = 0; number < events; ++number) {
        host.analytics->LogEvent("event", {{"pad", std::string(3'000, 'x')}, {"number", number}});
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        // `before` is still all zeros on the first pass, which would otherwise be counted as a
        // rewrite.
        if (number > 0 && after.st_ino != before.st_ino) ++rewrites;
        before = after;
        ASSERT_LE(static_cast<size_t>(after.st_size), LocalAnalytics::maxBytes) << number;
    }
    // Some 600 KB of events, and a rewrite each time they pass the bound, to leave half of it.
    EXPECT_GE(rewrites, 3);
    EXPECT_LE(rewrites, 5);
    const std::string lines = *Files::Read(path);
    EXPECT_TRUE(lines.starts_with(R"({"event":"event","params":{"pad":"x)"));
    // The doubled braces in the format stand for single ones, so the expected ending is
    // "number":199}} and a line break.
    EXPECT_TRUE(lines.ends_with(fmt::format("\"number\":{}}}}}\n", events - 1)));
}

TEST_F(PlatformTest, ATornOrDamagedAnalyticsLineIsDroppedAndTheRestKept) {
    const std::string path = folder / "analytics.jsonl";
    const std::string a = R"({"event":"a","params":{}})"
                          "\n",
                      b = R"({"event":"b","params":{"n":1}})"
                          "\n",
                      added = R"({"event":"added","params":{}})"
                              "\n";
    // The file found at the start, then what it holds after one event is added. A line counts only
    // with its line break, so even the complete event in the fifth case is dropped as torn; damage
    // in the middle costs its own line and not the ones after it.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, added},
        {"", added},
        {a + b, a + b + added},
        {a + b + R"({"event":"to)", a + b + added},
        {a + R"({"event":"b","params":{}})", a + added},
        {a + "not an event\n" + b + "{", a + b + added},
    };
    for (const auto& [file, kept] : cases) {
        fs::remove(path);
        if (file) Files::Replace(path, *file);
        LaterQueue later;
        LocalAnalytics analytics(path, later);
        analytics.LogEvent("added", {});
        // Read while `analytics` still exists, so the event must have reached the file without
        // waiting for the destructor.
        EXPECT_EQ(Files::Read(path), kept) << file.value_or("no file");
    }

    // A link's file is someone else's: it is neither read into the events nor written.
    const Files::TempFolder outside;
    Files::Replace(outside / "theirs.jsonl", a);
    fs::remove(path);
    fs::create_symlink(outside / "theirs.jsonl", path);
    {
        LaterQueue later;
        LocalAnalytics analytics(path, later);
        analytics.LogEvent("added", {});
    }
    // The link has been replaced by a file of the game's own, which holds just the new event and
    // nothing from the link's target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(Files::Read(path), added);
    EXPECT_EQ(Files::Read(outside / "theirs.jsonl"), a);

    // A kill in the middle of adding events tears at most the last line.
    for (int round = 0; round < 8; ++round) {
        const pid_t logger = fork();
        if (logger == 0) {
            LaterQueue later;
            LocalAnalytics analytics(path, later);
            for (int number = 0;; ++number)
                analytics.LogEvent("event", {{"number", number}, {"pad", std::string(900, 'x')}});
        }
        // The delay grows from 2 ms to 12.5 ms over the eight rounds, so the kill lands at
        // different points of the writing.
        usleep(2'000 + round * 1'500);
        kill(logger, SIGKILL);
        waitpid(logger, nullptr, 0);
        LaterQueue later;
        LocalAnalytics analytics(path, later);
        // Opening the file anew and adding to it has to repair the torn end first, or this event
        // would be joined to the fragment and neither would parse.
        analytics.LogEvent("added", {});
        const std::string lines = Files::Read(path).value_or("");
        ASSERT_TRUE(lines.ends_with(added)) << round;
        // The assertion above guarantees a final line break, so this walk from break to break
        // covers the file to its end, and each piece must be JSON by itself.
        for (size_t begin = 0, end; (end = lines.find('\n', begin)) != lines.npos; begin = end + 1)
            EXPECT_TRUE(nlohmann::json::accept(lines.substr(begin, end - begin))) << round;
    }
}

}  // namespace
}  // namespace Platform
