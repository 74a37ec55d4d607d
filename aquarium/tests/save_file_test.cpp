// The aquarium's save file "SavkeFile.dat": its exact bytes, saves that survive a crash, and
// files that cannot be read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <random>
#include <thread>

#include "aquarium/global_variables.h"
#include "aquarium/tests/aquarium_test_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/testing/world.h"

namespace {

namespace fs = std::filesystem;
using aquarium_test::Bytes;
using aquarium_test::ReadFile;
using aquarium_test::SaveStream;
using aquarium_test::Stream;
using aquarium_test::WriteFile;
using engine::testing::World;

// The saved arrays have fixed lengths: a count for each of 20 fish, and five decoration places
// where -1 means empty.
const std::vector<std::int32_t> kNoFish(20, 0);
const std::vector<std::int32_t> kEmptyPlaces(5, -1);

// A world whose data folder holds `file` (when given) before the aquarium state is created.
class SaveFile : public ::testing::Test {
  protected:
    fs::path Path() const { return world.dataFolder() / "SavkeFile.dat"; }
    Aquarium::AquariumState& State() { return Aquarium::GlobalVariables::State(world.engine()); }
    // The save is read while the component is being added, and the tests look at the state
    // straight afterwards without stepping a frame. A test that needs a file must therefore write
    // it before calling this.
    Aquarium::GlobalVariables& CreateState() {
        return world.engine()
            .CreateObject("GlobalVariables")
            .AddComponent<Aquarium::GlobalVariables>();
    }
    World world{aquarium_test::AquariumContent};
};

TEST_F(SaveFile, FirstRunKeepsTheDefaultsAndSaysSo) {
    CreateState();
    EXPECT_TRUE(world.log.Contains("SavkeFile doesn't exist!"));
    EXPECT_TRUE(world.log.Contains("GameLoaded"));
    EXPECT_EQ(State().coins, 50);
    EXPECT_EQ(std::vector<std::int32_t>(State().fishIndexes.begin(), State().fishIndexes.end()),
              kNoFish);
    EXPECT_EQ(std::vector<std::int32_t>(State().decoIndexes.begin(), State().decoIndexes.end()),
              kEmptyPlaces);
    EXPECT_FALSE(State().decoTutorialShown);
    // The rewards are not part of the saved record, so they must have their values without any
    // file.
    EXPECT_EQ(State().coinsRewardCleaning, 10);
    EXPECT_EQ(State().coinsRewardDoctor, 5);
}

TEST_F(SaveFile, WritesExactlyThePublishedLayout) {
    Aquarium::GlobalVariables& state = CreateState();
    State().coins = 73;
    State().fishIndexes[0] = 2;
    // First and last fish, with different counts, so that a shifted or reversed array would change
    // the bytes.
    State().fishIndexes[19] = 1;
    State().decoIndexes[3] = 17;
    State().decoTutorialShown = true;
    ASSERT_TRUE(state.Save());
    std::vector<std::int32_t> fish = kNoFish;
    fish[0] = 2;
    fish[19] = 1;
    std::vector<std::int32_t> deco = kEmptyPlaces;
    deco[3] = 17;
    EXPECT_EQ(ReadFile(Path()), SaveStream(fish, deco, 73, true));
    EXPECT_TRUE(world.log.Contains("Data path: " + Path().string()));
    // The temporary file next to the save must be gone once the save has succeeded.
    EXPECT_FALSE(fs::exists(Path().string() + ".tmp"));
}

TEST_F(SaveFile, TwoPausesWriteTheSameBytesAndTheLengthNeverChanges) {
    CreateState();
    world.engine().SetApplicationPaused(true);
    const Bytes first = ReadFile(Path());
    world.engine().SetApplicationPaused(false);
    // Read again after the resume: coming back from a pause must leave the file as the pause wrote
    // it.
    EXPECT_EQ(ReadFile(Path()), first);
    EXPECT_TRUE(world.log.Contains("ApplicationPaused"));
    // Much larger numbers than before. The length stays the same because each number takes a fixed
    // width, whatever its value.
    State().coins = 1'000'000;
    State().fishIndexes.fill(99);
    world.engine().SetApplicationPaused(true);
    EXPECT_EQ(ReadFile(Path()).size(), first.size());
}

TEST_F(SaveFile, ReadsWhatItWroteAndWhatAnotherWriterWrote) {
    // Another conforming writer: other ids and library name, the arrays before... after the
    // record in another order, and a null run for nothing.
    Stream other;
    other.Header(7).Library(11, "SomeOtherGame").SaveDataClass(7, 11);
    // The record points to its arrays by id: 21 for the fish and 20 for the decorations, then 42
    // coins and the tutorial flag. The arrays follow with 20 first, so a reader that took them in
    // order of appearance would swap them.
    other.U8(0x09).I32(21).U8(0x09).I32(20).I32(42).U8(1);
    other.Array(20, {-1, 4, -1, 19, 0});
    std::vector<std::int32_t> fish = kNoFish;
    fish[5] = 3;
    other.Array(21, fish).End();
    WriteFile(Path(), other.bytes);
    CreateState();
    EXPECT_EQ(State().coins, 42);
    EXPECT_TRUE(State().decoTutorialShown);
    EXPECT_EQ(State().fishIndexes[5], 3);
    EXPECT_EQ(State().decoIndexes[1], 4);
    EXPECT_EQ(State().decoIndexes[3], 19);
    EXPECT_TRUE(world.log.Contains("coins 42"));
    EXPECT_TRUE(world.log.Contains("decoTutorialShown True"));
}

TEST_F(SaveFile, ARecordWithoutAnArrayKeepsThatArraysDefaults) {
    Stream s;
    s.Header(1).Library(2, "Lib").SaveDataClass(1, 2);
    s.U8(0x0A).U8(0x09).I32(3).I32(9).U8(0);  // fishIndexes is null
    // The decorations, the coins and the flag that surround the missing array must still be
    // loaded: one null field does not spoil the record.
    s.Array(3, {1, 2, 3, 4, 5}).End();
    WriteFile(Path(), s.bytes);
    CreateState();
    EXPECT_EQ(State().coins, 9);
    EXPECT_EQ(State().fishIndexes[0], 0);
    EXPECT_EQ(State().decoIndexes[4], 5);
}

// The bytes come from a function, so they are built when the test runs and not when it is
// registered. The name becomes part of the test's name, so it must be unique and hold only letters
// and digits.
struct BadFile {
    const char* name;
    std::function<Bytes()> bytes;
};

class UnreadableSaveFile : public SaveFile, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableSaveFile, LeavesTheDefaultsALogLineAndTheFileKeptAside) {
    const Bytes bytes = GetParam().bytes();
    WriteFile(Path(), bytes);
    CreateState();
    EXPECT_EQ(State().coins, 50);
    EXPECT_EQ(State().decoIndexes[0], -1);
    EXPECT_FALSE(State().decoTutorialShown);
    EXPECT_EQ(State().coinsRewardCleaning, 10);
    EXPECT_TRUE(world.log.Contains("is not readable")) << GetParam().name;
    // The file is moved and not copied: its old place is empty, and the .bad file has the full
    // size of the original.
    EXPECT_FALSE(fs::exists(Path()));
    ASSERT_TRUE(fs::exists(Path().string() + ".bad"));
    EXPECT_EQ(fs::file_size(Path().string() + ".bad"), bytes.size());
}

// 80 coins and a shown tutorial both differ from the defaults of 50 and false, so a damaged copy
// that was loaded in part would show in the checks.
Bytes Good() {
    return SaveStream(kNoFish, kEmptyPlaces, 80, true);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSaveFile,
    ::testing::Values(
        BadFile{"Empty", [] { return Bytes{}; }},
        BadFile{"Truncated",
                [] {
                    Bytes b = Good();
                    b.resize(b.size() / 2);
                    return b;
                }},
        BadFile{"CorruptRecordType",
                [] {
                    Bytes b = Good();
                    b[0] = 0x42;
                    return b;
                }},
        BadFile{"Text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }},
        BadFile{"ForeignClass",
                [] {
                    // Well formed, but of another class that also has a coins field. Its 5 coins
                    // must not be taken over.
                    Stream s;
                    s.Header(1).Library(2, "Lib");
                    s.U8(0x05).I32(1).Text("Garden.SaveData").I32(1).Text("coins").U8(0).U8(8);
                    s.I32(2).I32(5).End();
                    return s.bytes;
                }},
        BadFile{"ArraysOfTheWrongLength",
                [] { return SaveStream(std::vector<std::int32_t>(3, 1), kEmptyPlaces, 5, false); }},
        BadFile{"HugeArrayLength",
                [] {
                    Stream s;
                    s.Header(1).Library(2, "Lib").SaveDataClass(1, 2);
                    s.U8(0x09).I32(3).U8(0x0A).I32(1).U8(0);
                    // Announces 2,147,483,647 elements and supplies none. A reader that reserved
                    // memory before checking the length would ask for about 8 GiB at four bytes a
                    // number.
                    s.U8(0x0F).I32(3).I32(0x7FFFFFFF).U8(8).End();
                    return s.bytes;
                }},
        BadFile{"Oversized",
                [] {
                    // Starts with a complete good save and is then filled up to 4 MiB, so a reader
                    // that stopped at the end of the record would accept it.
                    Bytes b = Good();
                    b.resize(4 * 1024 * 1024, 0xAB);
                    return b;
                }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The save number `n`: every field derived from n, so a torn mix of two saves shows.
Aquarium::SaveData SaveNumber(int n) {
    Aquarium::SaveData data;
    // For n = 23 the fish are all 2, the decorations all 3, the coins 23 and the flag false.
    data.fishIndexes = std::vector<std::int32_t>(20, n % 7);
    data.decoIndexes = std::vector<std::int32_t>(5, n % 20);
    data.coins = n;
    data.decoTutorialShown = n % 2 == 0;
    return data;
}

// Saves in a loop in a child process killed at a random moment: the file left behind always
// loads, and it is never older than the last save the child finished.
TEST(SaveFileCrash, AProcessKilledWhileSavingAlwaysLeavesAFileThatLoads) {
    const fs::path folder =
        fs::temp_directory_path() / ("lh-aquarium-kill-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path path = folder / "SavkeFile.dat";
    // The fixed seed repeats the same delays in every run, though the point in a save where the
    // kill lands still varies with the machine.
    std::mt19937 random(7);
    int lastReported = 0;
    {
        std::string error;
        // Gives the first round a file to find even if the child is killed before it finishes a
        // save of its own.
        ASSERT_TRUE(Aquarium::WriteSaveFile(path, SaveNumber(0), error));
    }
    for (int round = 0; round < 25; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never return into the test runner: it loops until it is killed, or leaves
        // through _exit when the pipe fails.
        if (child == 0) {
            ::close(pipeEnds[0]);
            engine::Log::SetEcho(false);
            std::string error;
            // Goes on from the number in the file, so the numbers keep rising over the rounds and
            // lastReported stays a valid lower bound.
            std::optional<Aquarium::SaveData> previous = Aquarium::ReadSaveFile(path, error);
            int coins = previous ? previous->coins : 0;
            while (true) {
                ++coins;
                // A number is reported only after its save has returned success. A kill between
                // the two leaves the file one ahead of the report, which is why the check below
                // allows a greater number.
                if (Aquarium::WriteSaveFile(path, SaveNumber(coins), error) &&
                    ::write(pipeEnds[1], &coins, sizeof coins) < 0) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 30000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int reported = 0;
        // The read ends once the pipe is empty and no write end is open. This needs both the
        // parent's own end closed and the child dead, or the loop would wait forever.
        while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) {
            lastReported = std::max(lastReported, reported);
        }
        ::close(pipeEnds[0]);

        std::string error;
        const std::optional<Aquarium::SaveData> loaded = Aquarium::ReadSaveFile(path, error);
        ASSERT_TRUE(loaded.has_value()) << "round " << round << ": " << error;
        ASSERT_GE(loaded->coins, lastReported) << "a finished save was lost in round " << round;
        // The first fish and the last decoration are compared with the coins, so parts of two
        // different saves in one file would not match.
        ASSERT_EQ(loaded->fishIndexes->front(), loaded->coins % 7) << "round " << round;
        ASSERT_EQ(loaded->decoIndexes->back(), loaded->coins % 20) << "round " << round;
    }
    // Guards against an empty success: if the children were killed before they saved anything, the
    // checks above would pass without having tested much.
    EXPECT_GT(lastReported, 10);
    fs::remove_all(folder);
}

}  // namespace
