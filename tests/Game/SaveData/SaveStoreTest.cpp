/*
 * Tests saving and loading of profiles against real files in the test engine's data folder. A
 * typical case puts bytes at one path, loads them through a DataManager built from a list of
 * stages, then compares the profile, the file and the logged errors with what is expected. The
 * stage list is in loading order, so saving runs it backwards. The format is also checked from
 * outside: shell commands read and write the same files, and a forked child is killed while it
 * saves over and over.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Game/SaveData/CompressionProcessor.h"
#include "Game/SaveData/DataIOUtility.h"
#include "Game/SaveData/DataManager.h"
#include "Game/SaveData/DefaultProfilePool.h"
#include "Game/SaveData/EncryptionProcessor.h"
#include "Game/SaveData/ProfileArchive.h"
#include "Platform/Files.h"
#include "Support/TestEngine.h"

using namespace Quorvant::SaveData;
namespace Files = Platform::Files;

namespace {

// Adds one integer to the base's keyed values. The base serialises first, which puts keyedData
// ahead of score in the JSON that the tests compare as text.
struct ScoreProfile : DataProfile {
    static constexpr std::string_view className = "ScoreProfile";

    void Serialise(ProfileArchive& archive) override {
        DataProfile::Serialise(archive);
        archive.Field("score", score);
    }

    int score = 0;
};
// Initialising this constant registers the class during static initialisation, so a lookup by the
// name "ScoreProfile" works once the tests run.
const bool registered = ProfileClass::Register(ProfileClass::Of<ScoreProfile>());

// One pair of stages is shared by the tests. A test that changes paddingMode makes its own
// EncryptionProcessor, since a change here would carry over into later tests.
const auto gzip = std::make_shared<CompressionProcessor>();
const auto aes = std::make_shared<EncryptionProcessor>();

class SaveStore : public testing::Test {
protected:
    // Turns off saving on destruction, so a manager going out of scope can't rewrite the file that
    // a test compares.
    static DataManager::Settings With(DataProcessingBlock::Stages stages) {
        return {.saveActiveOnDestroy = false, .processingBlock = std::move(stages)};
    }

    /// What a shell pipeline makes of `input`.
    std::string Piped(const std::string& pipeline, std::string_view input) {
        // The input travels through a file, so binary bytes need no shell quoting.
        Files::Replace(InData("in"), input);
        const std::string command = "cd '" + engine.DataFolder() + "' && cat in | " + pipeline + " > out";
        EXPECT_EQ(std::system(command.c_str()), 0) << pipeline;
        return Files::Read(InData("out")).value();
    }

    // Expects exactly one error since the last TakeErrors. The count is asserted rather than
    // expected because errors[0] is read next.
    void ExpectError(const std::string& part) {
        const std::vector<std::string> errors = engine.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    }

    std::string InData(std::string_view name) const { return Files::Join(engine.DataFolder(), name); }

    TestEngine engine;
    // InData reads engine, so engine has to stay declared above this member to be constructed
    // first.
    const std::string path = InData("SaveData/default.data");
};

}  // namespace

TEST_F(SaveStore, KeyedValuesKeepTheirTypeAndBadEntriesAreSkipped) {
    // Of thirteen entries, flag, count, ratio and text survive. The other nine log one error each:
    // the repeated flag, the null key, and a to g. The value of c is one more than a 32-bit int
    // holds. The unknown field is passed over without an error.
    Files::Replace(path, R"({"unknown":[1], "keyedData":[
        {"key":"flag","type":3,"data":" TRUE"}, {"key":"flag","type":3,"data":"False"},
        {"key":"count","type":0,"data":" +42 "}, {"key":"ratio","type":1,"data":"2.5e-1"},
        {"key":"text","type":2,"data":null}, {"key":null,"type":0,"data":"1"},
        {"key":"a","type":3,"data":"yes"}, {"key":"b","type":0,"data":"4.2"},
        {"key":"c","type":0,"data":"2147483648"}, {"key":"d","type":1,"data":"1,5"}, {"key":"e","type":7},
        {"key":"f","type":1,"data":"inf"}, {"key":"g","type":1,"data":" -NaN"}]})");
    DataManager manager(With({}));
    const auto profile = manager.GetProfile<ScoreProfile>();
    EXPECT_EQ(engine.TakeErrors().size(), 9u);
    // Null data is stored as an empty string, so the fallback isn't used. The next line does get
    // its fallback, because flag holds a boolean and is read as an int.
    EXPECT_EQ(profile->ReadKeyedString("text", "default"), "");
    EXPECT_EQ(profile->ReadKeyedInt("flag", -1), -1);
    EXPECT_FALSE(profile->DeleteKeyedData("a"));

    ASSERT_TRUE(profile->SaveProfile());
    // Saving writes the keys in sorted order and the values in normal form: " +42 " becomes "42"
    // and 2.5e-1 becomes "0.25". The first flag won over its duplicate, and score, absent from the
    // input, is written as 0.
    EXPECT_EQ(Files::Read(path),
              R"({"keyedData":[{"key":"count","type":0,"data":"42"},{"key":"flag","type":3,"data":"True"},)"
              R"({"key":"ratio","type":1,"data":"0.25"},{"key":"text","type":2,"data":""}],"score":0})");
}

TEST_F(SaveStore, TradesFilesWithTheGzipAndOpensslCommands) {
    // The key and IV are hex digests of two texts: 64 digits make the 32 bytes of an AES-256 key,
    // 32 digits the 16 bytes of an IV. printf adds no newline, which would change the digest.
    const std::string cipher =
        "openssl enc -aes-256-cbc -K $(printf Quartzline | sha256sum | cut -c-64)"
        " -iv $(printf PebbleOx | md5sum | cut -c-32)";
    const std::tuple<DataProcessingBlock::Stages, std::string, std::string> cases[] = {
        {{aes, gzip}, "gzip | " + cipher, cipher + " -d | gzip -d"},
        {{gzip, aes}, cipher + " | gzip", "gzip -d | " + cipher + " -d"}};
    // Left open after "score": so that 7 can go in and 8 be expected back. The keyed entry, which
    // ScoreProfile knows nothing about, has to survive unchanged, with its non-ASCII letter
    // unescaped.
    const std::string json = R"({"keyedData":[{"key":"FromAnotherVersion","type":2,"data":"ü"}],"score":)";
    for (const auto& [stages, write, read] : cases) {
        Files::Replace(path, Piped(write, json + "7}"));
        DataManager manager(With(stages));
        const auto profile = manager.GetProfile<ScoreProfile>();
        ASSERT_TRUE(profile) << write;
        ++profile->score;
        profile->SaveProfile();
        EXPECT_EQ(Piped(read, Files::Read(path).value()), json + "8}");
    }
}

TEST_F(SaveStore, EveryPaddingReadsWhatItWrote) {
    for (auto mode : {PaddingMode::PKCS7, PaddingMode::Zeros, PaddingMode::ANSIX923, PaddingMode::ISO10126}) {
        const auto stage = std::make_shared<EncryptionProcessor>();
        stage->paddingMode = mode;
        const DataProcessingBlock block({stage});
        // Lengths 0 to 15 shift the JSON through every remainder of the 16-byte AES block,
        // including the one where no filling is needed.
        for (std::string text; text.size() < 16; text += 'x') {
            DataProfile profile;
            profile.WriteKeyedString("text", text);
            DataIOUtility::SaveProfile(path, profile, block);
            EXPECT_EQ(DataIOUtility::LoadProfile<DataProfile>(path, block)->ReadKeyedString("text"), text);
        }
    }
}

TEST_F(SaveStore, DamagedFilesAreReportedAndLeftAlone) {
    ScoreProfile good;
    DataIOUtility::SaveProfile(path, good, With({aes, gzip}).processingBlock);
    const std::string whole = Files::Read(path).value();
    // The manager is a temporary, already destroyed when the bytes are compared, so neither the
    // failed load nor the destructor may touch the file.
    const auto expectRefused = [&](const std::string& bytes, DataProcessingBlock::Stages stages) {
        Files::Replace(path, bytes);
        EXPECT_FALSE(DataManager({.processingBlock = stages}).GetProfile<ScoreProfile>());
        ExpectError("DataManager is unable to load a profile of type 'ScoreProfile'. ERROR: " + path +
                    " cannot be read: ");
        EXPECT_EQ(Files::Read(path), bytes);
    };

    // The right stages in the wrong order: unpacking is tried on bytes that are still encrypted.
    expectRefused(whole, {gzip, aes});
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        // Flips one bit per byte, cycling through the bit positions: byte 10 has bit 2 flipped.
        // The cut below keeps the first `at` bytes, starting with an empty file.
        flipped[at] ^= 1 << at % 8;
        expectRefused(flipped, {aes, gzip});
        expectRefused(whole.substr(0, at), {aes, gzip});
    }
    // A wrong JSON shape refuses the whole file, unlike a bad keyed value, which costs only its
    // entry. 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits.
    for (const char* json : {"[]", "{", R"({"score":"7"})", R"({"score":1.5})", R"({"score":4294967296})",
                             R"({"keyedData":{}})", R"({"keyedData":[3]})", R"({"keyedData":[{"key":1}]})"}) {
        expectRefused(json, {});
    }
}

TEST_F(SaveStore, AFileThatIsOrSwellsTooLargeIsRefusedUnread) {
    // Less than a megabyte that unpacks to 16 MB, and a file longer than any profile.
    ScoreProfile swollen;
    swollen.WriteKeyedString("padding", std::string(16 << 20, ' '));
    DataIOUtility::SaveProfile(path, swollen, With({aes, gzip}).processingBlock);
    const std::string swollenBytes = Files::Read(path).value();
    // Shows that the packed file is small, so the refusal must come from its unpacked size.
    ASSERT_LT(swollenBytes.size(), 1u << 20);
    const std::pair<std::string, DataProcessingBlock::Stages> cases[] = {
        {swollenBytes, {aes, gzip}}, {std::string(largestProfileBytes + 1, ' '), {}}};
    for (const auto& [bytes, stages] : cases) {
        Files::Replace(path, bytes);
        DataManager manager(With(stages));
        EXPECT_FALSE(manager.GetProfile<ScoreProfile>());
        EXPECT_NE(manager.LoadFailure().find(path + " cannot be read: "), std::string::npos);
        ExpectError(stages.empty() ? "File too large" : "it is too large: it unpacks to more than 4 MB");
        EXPECT_EQ(Files::Read(path), bytes);
    }
}

TEST_F(SaveStore, AFailedStageLeavesThePreviousSaveAndTheProfileLoaded) {
    const auto stage = std::make_shared<EncryptionProcessor>();
    DataManager manager(With({stage}));
    ASSERT_TRUE(manager.GetProfile<ScoreProfile>()->SaveProfile());
    const auto before = Files::Read(path);

    // The manager shares this stage, so its next save fails: without padding, AES-CBC takes only
    // whole 16-byte blocks, and this JSON doesn't fill them.
    stage->paddingMode = PaddingMode::None;
    EXPECT_FALSE(manager.CloseProfile(/*saveBeforeClose=*/true));
    EXPECT_EQ(engine.TakeErrors().size(), 2u);
    // A failed save also calls off the close, so the unsaved profile stays in memory.
    EXPECT_TRUE(manager.HasLoadedProfile());
    EXPECT_EQ(Files::Read(path), before);
}

TEST_F(SaveStore, AKillWhileSavingLeavesAWholeFile) {
    int lastScore = 0;
    for (int round = 0; round < 25; ++round) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DataManager manager(With({aes, gzip}));
            const auto profile = manager.GetProfile<ScoreProfile>();
            for (bool first = true; profile; first = false) {
                // Both values get the same number, so a file mixing two saves would show a
                // mismatch.
                profile->WriteKeyedInt("copy", ++profile->score);
                if (!profile->SaveProfile()) break;
                // Closing the pipe tells the parent that one save is complete.
                if (first) close(saving[1]);
            }
            // Leaves without running destructors or exit handlers, which belong to the parent's
            // copy of the test.
            _exit(1);
        }
        // The read below sees end of file only once every write end is closed, including the
        // parent's own.
        close(saving[1]);
        char nothing;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // Waits from 0 to 3288 microseconds, so the kill lands at different points of a save.
        usleep(round * 137);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto profile = DataManager(With({aes, gzip})).GetProfile<ScoreProfile>();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->ReadKeyedInt("copy"), profile->score);
        // Each child continues from the stored score and finishes at least one save before the
        // kill, so the score must grow.
        EXPECT_GT(profile->score, lastScore);
        lastScore = profile->score;
    }
}

TEST_F(SaveStore, SettingsChooseWhereAProfileComesFromAndWhetherItIsWritten) {
    const auto authored = std::make_shared<ScoreProfile>();
    authored->score = 5;
    DataManager::Settings settings{.dataStorageSubDirectory = "A\\B\\", .defaultDataProfile = authored};
    // Returns the score as loaded, then raises it; the manager's destructor does the saving.
    // Settings are captured by reference, so later changes to them apply.
    const auto scoreThenAddOne = [&] {
        DataManager manager(settings);
        return manager.GetProfile<ScoreProfile>()->score++;
    };

    EXPECT_FALSE(DataManager(settings).DeleteProfileData());
    EXPECT_EQ(scoreThenAddOne(), 5);
    EXPECT_TRUE(Files::Exists(InData("A/B/default.data")));
    settings.processProfileSaves = false;
    // The first call stored 6. With saves off, the raised score is dropped and the next call reads
    // 6 again.
    EXPECT_EQ(scoreThenAddOne(), 6);
    EXPECT_EQ(scoreThenAddOne(), 6);
    settings.debugOverrideDataProfile = authored;
    // The override wins over the stored 6. Getting 5 also shows that managers hand out copies, as
    // the authored profile was never raised.
    EXPECT_EQ(scoreThenAddOne(), 5);
    EXPECT_TRUE(DataManager(settings).DeleteProfileData());
    EXPECT_FALSE(DataManager(settings).HasProfileData());
}

TEST_F(SaveStore, ProfileClassesAreChecked) {
    DataManager manager(With({}));
    const auto plain = manager.GetProfile<DataProfile>();
    EXPECT_THROW(manager.GetProfile<ScoreProfile>(), std::logic_error);
    EXPECT_FALSE(DataIOUtility::CloneProfileFromBase(*plain, ProfileClass::Of<ScoreProfile>()));
    ExpectError("non-compatible");
    manager.CloseProfile(/*saveBeforeClose=*/false);
    // Once closed, a profile can no longer be saved, even though the test still holds it.
    EXPECT_FALSE(plain->SaveProfile());

    EXPECT_EQ(DataProfileType("NoSuchClass").Type(), nullptr);
    EXPECT_THROW(DataProfileType().SetType("Pencil"), std::invalid_argument);
    const auto score = std::make_shared<ScoreProfile>();
    DefaultProfilePool pool({{DataProfileType("ScoreProfile"), score}});
    pool.AddProfile(plain);
    // The lookup goes by exact class: adding a base-class profile doesn't displace the
    // ScoreProfile entry.
    EXPECT_EQ(pool.GetAssociation<ScoreProfile>(), score);
    EXPECT_EQ(pool.GetAssociation<DataProfile>(), plain);
}
