// The aquarium's save file "SavkeFile.dat": its exact bytes, saves that survive a crash, and
// files that cannot be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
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

// Fish are held as a count for each of 20 kinds, so none is 0; decorations are held as an index
// for each of 5 places, so an empty place is -1.
const std::vector<std::int32_t> kNoFish(20, 0);
const std::vector<std::int32_t> kEmptyPlaces(5, -1);

// A world whose data folder holds `file` (when given) before the aquarium state is created.
class SaveFile : public ::testing::Test {
  protected:
    fs::path Path() const { return world.dataFolder() / "SavkeFile.dat"; }
    Aquarium::AquariumState& State() { return Aquarium::GlobalVariables::State(world.engine()); }
    // Adding the component is what loads the save: the tests look at State() and the log right
    // after this call, without stepping a frame. A file for the test therefore has to be written
    // first.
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
    EXPECT_EQ(State().coinsRewardCleaning, 10);
    EXPECT_EQ(State().coinsRewardDoctor, 5);
}

TEST_F(SaveFile, WritesExactlyThePublishedLayout) {
    Aquarium::GlobalVariables& state = CreateState();
    State().coins = 73;
    State().fishIndexes[0] = 2;
    State().fishIndexes[19] = 1;
    State().decoIndexes[3] = 17;
    State().decoTutorialShown = true;
    ASSERT_TRUE(state.Save());
    std::vector<std::int32_t> fish = kNoFish;
    fish[0] = 2;
    fish[19] = 1;
    std::vector<std::int32_t> deco = kEmptyPlaces;
    deco[3] = 17;
    // Compared with bytes built by the test kit, not by reading the file back, so a mistake shared
    // by the game's writer and reader would still show.
    EXPECT_EQ(ReadFile(Path()), SaveStream(fish, deco, 73, true));
    EXPECT_TRUE(world.log.Contains("Data path: " + Path().string()));
    // A finished save leaves no temporary file beside the real one.
    EXPECT_FALSE(fs::exists(Path().string() + ".tmp"));
}

TEST_F(SaveFile, TwoPausesWriteTheSameBytesAndTheLengthNeverChanges) {
    CreateState();
    world.engine().SetApplicationPaused(true);
    const Bytes first = ReadFile(Path());
    world.engine().SetApplicationPaused(false);
    // Resuming must leave the file as the pause wrote it.
    EXPECT_EQ(ReadFile(Path()), first);
    EXPECT_TRUE(world.log.Contains("ApplicationPaused"));
    // Numbers have a fixed width in the stream: 1'000'000 takes the same four bytes as the default
    // 50, and each fish count does too.
    State().coins = 1'000'000;
    State().fishIndexes.fill(99);
    world.engine().SetApplicationPaused(true);
    EXPECT_EQ(ReadFile(Path()).size(), first.size());
}

TEST_F(SaveFile, ReadsWhatItWroteAndWhatAnotherWriterWrote) {
    // Another conforming writer: other ids and library name, the arrays before... after the
    // record in another order, and a null run for nothing.
    Stream other;
    // The root id 7 in the header matches the id of the class record, and 11 ties that class to
    // its library. The ids are free as long as they agree with each other.
    other.Header(7).Library(11, "SomeOtherGame").SaveDataClass(7, 11);
    // The fish refer to id 21 and the decorations to id 20, yet array 20 is written first. A
    // reader that took the arrays by position instead of by id would swap them.
    other.U8(0x09).I32(21).U8(0x09).I32(20).I32(42).U8(1);
    other.Array(20, {-1, 4, -1, 15, 16});
    std::vector<std::int32_t> fish = kNoFish;
    fish[5] = 3;
    other.Array(21, fish).End();
    WriteFile(Path(), other.bytes);
    CreateState();
    EXPECT_EQ(State().coins, 42);
    EXPECT_TRUE(State().decoTutorialShown);
    EXPECT_EQ(State().fishIndexes[5], 3);
    EXPECT_EQ(State().decoIndexes[1], 4);
    EXPECT_EQ(State().decoIndexes[3], 15);
    EXPECT_TRUE(world.log.Contains("coins 42"));
    EXPECT_TRUE(world.log.Contains("decoTutorialShown True"));
}

TEST_F(SaveFile, ARecordWithoutAnArrayKeepsThatArraysDefaults) {
    Stream s;
    s.Header(1).Library(2, "Lib").SaveDataClass(1, 2);
    // 0x0A is a null record and takes one byte, where a reference takes five. After it come the
    // reference to array 3 for the decorations, 9 coins and a false flag.
    s.U8(0x0A).U8(0x09).I32(3).I32(9).U8(0);  // fishIndexes is null
    s.Array(3, {1, 5, 9, 13, 17}).End();
    WriteFile(Path(), s.bytes);
    CreateState();
    EXPECT_EQ(State().coins, 9);
    EXPECT_EQ(State().fishIndexes[0], 0);
    EXPECT_EQ(State().decoIndexes[4], 17);
}

struct BadFile {
    const char* name;
    // A function, so the content is built when its test runs and not when the suite is registered;
    // one of the cases is 4 MiB long.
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
    // The file has to leave its old name, which frees that name for the next save, and keep its
    // full length under the new one.
    EXPECT_FALSE(fs::exists(Path()));
    // Asserted, not expected, because file_size below throws when the path does not exist.
    ASSERT_TRUE(fs::exists(Path().string() + ".bad"));
    EXPECT_EQ(fs::file_size(Path().string() + ".bad"), bytes.size());
}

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
                    // The good stream is 316 bytes long, so the cut at 158 falls in the class
                    // record, in the middle of the last member's name.
                    b.resize(b.size() / 2);
                    return b;
                }},
        BadFile{"CorruptRecordType",
                [] {
                    Bytes b = Good();
                    // The first byte is the record type of the header, 0x00 in a good stream. The
                    // rest stays intact, so this byte alone must cause the refusal.
                    b[0] = 0x42;
                    return b;
                }},
        BadFile{"Text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }},
        BadFile{"ForeignClass",
                [] {
                    Stream s;
                    s.Header(1).Library(2, "Lib");
                    // A well-formed record with one Int32 member, coins, holding 5. The stream
                    // itself parses; it is the class name and the member list that differ from the
                    // aquarium's.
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
                    // Announces 2147483647 elements and then ends. A reader that reserved memory
                    // on the strength of this number would ask for about 8 GiB.
                    s.U8(0x0F).I32(3).I32(0x7FFFFFFF).U8(8).End();
                    return s.bytes;
                }},
        BadFile{"Oversized",
                [] {
                    Bytes b = Good();
                    // Keeps the whole good stream in front and pads after its end mark, so a valid
                    // beginning is not enough for the file to be accepted.
                    b.resize(4 * 1024 * 1024, 0xAB);
                    return b;
                }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Counts log lines, not corrected values: a save with twenty counts out of range is still expected
// to give one line.
int ClampLines(const engine::Log::Capture& log) {
    const std::vector<std::string> lines = log.Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("clamped") != std::string::npos;
    }));
}

struct HostileSave {
    const char* name;
    std::vector<std::int32_t> fish;
    std::vector<std::int32_t> deco;
    std::int32_t coins;
    // The kept fields are what the state must hold after loading the values above. They equal the
    // input when nothing is out of range.
    std::vector<std::int32_t> keptFish;
    // A decoration belongs to a place: 0 is kept in the first place by the InRange case, while the
    // same 0 in the fifth becomes -1 in DecorationsOutOfTheirPlaces.
    std::vector<std::int32_t> keptDeco;
    std::int32_t keptCoins;
};

// Starts from an empty tank and sets the given kinds, so {{0, 3}, {19, 10}} means three fish of
// the first kind and ten of the last.
std::vector<std::int32_t> FishWith(std::initializer_list<std::pair<int, std::int32_t>> counts) {
    std::vector<std::int32_t> fish = kNoFish;
    for (const auto& [kind, count] : counts) {
        fish[static_cast<std::size_t>(kind)] = count;
    }
    return fish;
}

class HostileSaveFile : public SaveFile, public ::testing::WithParamInterface<HostileSave> {};

// The values are read, held to the limits, played with in the decoration scene and written
// back held: a bounded tank, one log line, and coins that neither overflow nor go negative.
TEST_P(HostileSaveFile, IsHeldToTheLimitsAndPlaysOn) {
    const HostileSave& save = GetParam();
    WriteFile(Path(), SaveStream(save.fish, save.deco, save.coins, true));
    // No CreateState here: loading the scene has to bring up the state and read the file by
    // itself.
    ASSERT_TRUE(world.LoadScene("AquariumDecoration"));
    world.Step(2.0f);
    EXPECT_EQ(std::vector<std::int32_t>(State().fishIndexes.begin(), State().fishIndexes.end()),
              save.keptFish);
    EXPECT_EQ(std::vector<std::int32_t>(State().decoIndexes.begin(), State().decoIndexes.end()),
              save.keptDeco);
    EXPECT_EQ(State().coins, save.keptCoins);
    // Vectors are compared whole, so one value or twenty out of range both count as a change. Only
    // a save kept as it was must log nothing.
    const bool changed =
        save.fish != save.keptFish || save.deco != save.keptDeco || save.coins != save.keptCoins;
    EXPECT_EQ(ClampLines(world.log), changed ? 1 : 0);
    const int fishKept = std::accumulate(save.keptFish.begin(), save.keptFish.end(), 0);
    // The tank has one child besides the fish, hence the 1 taken off. InRange expects 3 + 10 = 13
    // fish, HugeFishEverywhere 20 * 10 = 200.
    EXPECT_EQ(world.Find("Canvas/MainFishTank/InsideTank")->transform().childCount() - 1, fishKept);

    // Buying and earning at the limits.
    world.Tap("Canvas/Catalogues/FishPanel/ScrollView/Viewport/Content/FishButton0/Lock");
    world.Step(0.5f);
    const std::int32_t afterBuying = State().coins;
    // Whether the fish can be bought depends on the case, as NegativeCoins comes here with 0
    // coins, so only the lower bound is checked.
    EXPECT_GE(afterBuying, 0);
    // Added to a balance such as 60, this amount would not fit in 32 bits; the result has to stop
    // at the limit instead of wrapping round to a negative number.
    EXPECT_EQ(Aquarium::EarnCoins(world.engine(), std::numeric_limits<std::int32_t>::max()),
              Aquarium::kMaxCoins);

    // Pausing the application is what writes the file read back below.
    world.engine().SetApplicationPaused(true);
    std::string error;
    const std::optional<Aquarium::SaveData> written = Aquarium::ReadSaveFile(Path(), error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(*written->decoIndexes, save.keptDeco);
    EXPECT_EQ(written->coins, Aquarium::kMaxCoins);
    // Checked against the range and not against keptFish, because the tap above may have added a
    // fish of the first kind.
    for (const std::int32_t count : *written->fishIndexes) {
        EXPECT_GE(count, 0);
        EXPECT_LE(count, Aquarium::kMaxFishPerKind);
    }
}

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Values, HostileSaveFile,
    ::testing::Values(
        HostileSave{"InRange",
                    FishWith({{0, 3}, {19, 10}}),
                    {0, 7, -1, 15, 16},
                    999,
                    FishWith({{0, 3}, {19, 10}}),
                    {0, 7, -1, 15, 16},
                    999},
        HostileSave{"OneFlippedBitOfFish", FishWith({{13, 524288}}), kEmptyPlaces, 60,
                    FishWith({{13, 10}}), kEmptyPlaces, 60},
        HostileSave{"HugeFishEverywhere", std::vector<std::int32_t>(20, kIntMax), kEmptyPlaces, 60,
                    std::vector<std::int32_t>(20, 10), kEmptyPlaces, 60},
        HostileSave{"NegativeFish", FishWith({{2, -1}, {3, kIntMin}}), kEmptyPlaces, 60, kNoFish,
                    kEmptyPlaces, 60},
        HostileSave{"DecorationsOutOfTheirPlaces",
                    kNoFish,
                    {99, 19, kIntMax, -2, 0},
                    60,
                    kNoFish,
                    kEmptyPlaces,
                    60},
        HostileSave{"NegativeCoins", kNoFish, kEmptyPlaces, -100, kNoFish, kEmptyPlaces, 0},
        HostileSave{"LowestCoins", kNoFish, kEmptyPlaces, kIntMin, kNoFish, kEmptyPlaces, 0},
        HostileSave{"MostCoins", kNoFish, kEmptyPlaces, kIntMax, kNoFish, kEmptyPlaces,
                    Aquarium::kMaxCoins}),
    [](const ::testing::TestParamInfo<HostileSave>& info) { return std::string(info.param.name); });

// Waits on another thread while the state is created; if loading blocks (a FIFO opened for
// reading waits for a writer) it opens the FIFO's other end after a while so the test ends
// with a failure instead of hanging.
class Unblocker {
  public:
    explicit Unblocker(fs::path fifo)
        : fifo_(std::move(fifo)), thread_([this] {
              std::unique_lock lock(mutex_);
              // The wait tests done_ itself, so a Finish that comes before this thread starts
              // waiting is not missed. False means five seconds passed with done_ still unset.
              if (!done_changed_.wait_for(lock, std::chrono::seconds(5),
                                          [this] { return done_; })) {
                  blocked_ = true;
                  // With O_NONBLOCK this open fails at once when nobody is reading the FIFO, so
                  // the helper cannot hang in turn. When a reader is waiting, it succeeds and lets
                  // that reader go on.
                  const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                  }
              }
          }) {}
    // True when loading had to be unblocked.
    bool Finish() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_one();
        // Joining first makes blocked_ final before it is read. Finish has to run once before the
        // object goes, as destroying a std::thread that is still joinable ends the program.
        thread_.join();
        return blocked_;
    }

  private:
    fs::path fifo_;
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    bool blocked_ = false;
    // Declared last on purpose: members are built in this order, and the thread uses the path, the
    // mutex, the condition and both flags as soon as it starts.
    std::thread thread_;
};

TEST_F(SaveFile, AFifoInPlaceOfTheFileIsRefusedAtOnceAndSetAside) {
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    Unblocker unblocker(Path());
    Aquarium::GlobalVariables& state = CreateState();
    EXPECT_FALSE(unblocker.Finish()) << "opening the save file blocked on the FIFO";
    EXPECT_TRUE(world.log.Contains("is not a regular file"));
    EXPECT_EQ(State().coins, 50);
    EXPECT_TRUE(fs::is_fifo(Path().string() + ".bad"));
    // With the FIFO moved away the name is free, and saving must put an ordinary file there.
    ASSERT_TRUE(state.Save());
    EXPECT_TRUE(fs::is_regular_file(Path()));
}

TEST_F(SaveFile, AFolderInPlaceOfTheFileIsSetAsideLikeACorruptFile) {
    fs::create_directory(Path());
    CreateState();
    EXPECT_TRUE(world.log.Contains("is not a regular file"));
    EXPECT_TRUE(fs::is_directory(Path().string() + ".bad"));
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(SaveFile, AnEarlierSetAsideFileIsKeptAndTheNewOneTakesTheNextName) {
    const fs::path earlier = Path().string() + ".bad";
    // A folder with something in it cannot be replaced by renaming a file onto it, so the new file
    // needs another name: .bad is taken, .bad1 is next.
    fs::create_directories(earlier / "inside");
    WriteFile(Path(), Bytes{'x', 'y'});
    CreateState();
    EXPECT_TRUE(world.log.Contains("file moved to SavkeFile.dat.bad1"));
    EXPECT_TRUE(fs::exists(earlier / "inside"));
    EXPECT_EQ(ReadFile(Path().string() + ".bad1"), (Bytes{'x', 'y'}));
}

TEST_F(SaveFile, ACorruptFileThatCannotBeSetAsideIsNeverSavedOver) {
    // Takes all the names from .bad and .bad1 up to .bad99, so that none is left to move the
    // corrupt file to.
    for (int n = 0; n < 100; ++n) {
        fs::create_directory(Path().string() + ".bad" + (n == 0 ? "" : std::to_string(n)));
    }
    const Bytes corrupt{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    WriteFile(Path(), corrupt);
    Aquarium::GlobalVariables& state = CreateState();
    EXPECT_TRUE(world.log.Contains("moving it aside failed"));
    EXPECT_FALSE(world.log.Contains("file moved to"));
    State().coins = 70;
    // While the corrupt file still holds the name, a direct save reports failure; the pause below
    // tries the other way to a save, which must leave the file alone too.
    EXPECT_FALSE(state.Save());
    world.engine().SetApplicationPaused(true);
    EXPECT_EQ(ReadFile(Path()), corrupt) << "the corrupt file was overwritten";

    // One free name is enough: the next save first moves the corrupt file there and then writes
    // the 70 coins.
    fs::remove(Path().string() + ".bad42");
    ASSERT_TRUE(state.Save());
    EXPECT_EQ(ReadFile(Path().string() + ".bad42"), corrupt);
    std::string error;
    const std::optional<Aquarium::SaveData> written = Aquarium::ReadSaveFile(Path(), error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(written->coins, 70);
}

// The save number `n`: every field derived from n, so a torn mix of two saves shows.
Aquarium::SaveData SaveNumber(int n) {
    Aquarium::SaveData data;
    // For n = 45 every fish count is 3, every place holds 5, coins is 45 and the flag is false.
    // Going from n to n + 1 changes all four fields.
    data.fishIndexes = std::vector<std::int32_t>(20, n % 7);
    data.decoIndexes = std::vector<std::int32_t>(5, n % 20);
    data.coins = n;
    data.decoTutorialShown = n % 2 == 0;
    return data;
}

// Saves in a loop in a child process killed at a random moment: the file left behind always
// loads, and it is never older than the last save the child finished.
TEST(SaveFileCrash, AProcessKilledWhileSavingAlwaysLeavesAFileThatLoads) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("lh-aquarium-kill-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path path = folder / "SavkeFile.dat";
    std::mt19937 random(7);
    int lastReported = 0;
    {
        std::string error;
        // There is a complete save before the first round, so a child killed before finishing one
        // of its own still leaves a file to load.
        ASSERT_TRUE(Aquarium::WriteSaveFile(path, SaveNumber(0), error));
    }
    for (int round = 0; round < 25; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child stays in this block until it is killed or leaves through _exit, so it never
        // runs the rest of the test or the parent's cleanup.
        if (child == 0) {
            ::close(pipeEnds[0]);
            engine::Log::SetEcho(false);
            std::string error;
            // Goes on from the number the last round left, so coins keep growing from round to
            // round and can be compared with lastReported.
            std::optional<Aquarium::SaveData> previous = Aquarium::ReadSaveFile(path, error);
            int coins = previous ? previous->coins : 0;
            while (true) {
                ++coins;
                // A number goes into the pipe only after its save returned true, so the parent
                // hears of finished saves only. The file may be ahead of the pipe, not behind it.
                if (Aquarium::WriteSaveFile(path, SaveNumber(coins), error) &&
                    ::write(pipeEnds[1], &coins, sizeof coins) < 0) {
                    ::_exit(1);
                }
            }
        }
        ::close(pipeEnds[1]);
        // Between 2 and 30 ms. The fixed seed repeats the same delays, though the point reached in
        // a save still varies with the machine.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 30000)(random)));
        ::kill(child, SIGKILL);
        // Waiting for the child to be gone means nothing can change the file while it is checked
        // below.
        int status = 0;
        ::waitpid(child, &status, 0);
        int reported = 0;
        // Numbers written before the kill stay in the pipe. The loop ends when it is empty,
        // because the parent has closed its own writing end and the child's closed with it.
        while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) {
            lastReported = std::max(lastReported, reported);
        }
        ::close(pipeEnds[0]);

        std::string error;
        const std::optional<Aquarium::SaveData> loaded = Aquarium::ReadSaveFile(path, error);
        ASSERT_TRUE(loaded.has_value()) << "round " << round << ": " << error;
        // Not an equality: the kill can fall between the end of a save and its report, which
        // leaves the file one number ahead.
        ASSERT_GE(loaded->coins, lastReported) << "a finished save was lost in round " << round;
        // Checks the first fish and the last place against coins: a file with 45 coins must hold 3
        // and 5, or parts of two saves were mixed.
        ASSERT_EQ(loaded->fishIndexes->front(), loaded->coins % 7) << "round " << round;
        ASSERT_EQ(loaded->decoIndexes->back(), loaded->coins % 20) << "round " << round;
    }
    // Shows that the children really saved; with no reports at all the comparison with
    // lastReported would prove nothing.
    EXPECT_GT(lastReported, 10);
    fs::remove_all(folder);
}

}  // namespace
