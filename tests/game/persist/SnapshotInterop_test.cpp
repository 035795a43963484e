// The snapshot file against the platform's standard binary formatter (Mono's), both ways.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/core/Files.h"
#include "game/persist/LevelSnapshot.h"
#include "tests/support/TempDataDir.h"

namespace fs = std::filesystem;

namespace {

// Walks PATH by hand because execv in run takes a path and does not search for one. With "/a:/b"
// the loop tries "/a/name" (start 0, end 2), then "/b/name" (start 3, end 5), and ends at start 6.
// The test is <= so that an empty last entry is still tried; an empty entry leaves the bare name,
// which is looked up in the current directory.
std::optional<std::string> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return std::nullopt;
}

// A status of -1 means the program never ran or did not exit normally; otherwise it is the exit
// code.
struct ProcessResult {
  int status = -1;
  std::string out;
};

// Runs a program with its arguments (no shell) and collects what it prints.
ProcessResult run(const std::vector<std::string>& args) {
  int pipes[2];
  if (pipe(pipes) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    // Only standard output goes into the pipe, so compiler and runtime messages on standard error
    // still reach the test log.
    dup2(pipes[1], STDOUT_FILENO);
    close(pipes[0]);
    close(pipes[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process, which would otherwise run or print twice.
    _exit(127);
  }
  // The parent has to drop its own write end, or the read loop below would never see the end of
  // the output.
  close(pipes[1]);
  ProcessResult result;
  char buffer[4096];
  // The output is drained before waitpid: a child that fills the pipe blocks until someone reads,
  // so waiting first could hang both sides.
  for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, size_t(n));
  close(pipes[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Floats are compared by bit pattern, so no decimal rounding can hide a difference: 1 gives
// 3f800000, and -0.0 gives 80000000 where 0 gives 00000000.
std::string bits(float f) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(f));
  return text;
}

std::string vector(const SerializableVector3& v) { return bits(v.x) + " " + bits(v.y) + " " + bits(v.z); }

// The same text the C# program prints for a snapshot.
std::string dump(const LevelInfoData& level) {
  std::string text = "IsFinish=" + std::string(level.IsFinish ? "1" : "0") + "\n" +
                     "LevelId=" + std::to_string(level.LevelId) + "\n" + "LevelDataId=" + level.LevelDataId + "\n" +
                     "RemainTime=" + std::to_string(level.RemainTime) + "\n" +
                     "CurStar=" + std::to_string(level.CurStar) + "\n" +
                     "CurMatchNum=" + std::to_string(level.CurMatchNum) + "\n";
  // Writes a count line, then one line per item. The count makes an empty list visible and keeps
  // the items of the two lists apart.
  auto list = [&](const char* name, const std::vector<ItemInfoData>& items) {
    text += std::string(name) + "=" + std::to_string(items.size()) + "\n";
    for (auto& item : items)
      text += item.ItemId + "|" + std::to_string(item.ItemIndex) + "|" + vector(item.Pos) + "|" + vector(item.Rot) + "\n";
  };
  list("itemLists", level.itemLists);
  list("SelectItemLists", level.SelectItemLists);
  return text;
}

// The "plain" sample of the C# program.
LevelInfoData plainSample() {
  LevelInfoData level{true, 37, "L37", 184, 12, 4, {}, {}};
  // Item 1, for example, has the id "51", index 2, position (-1.5, 0.125, -3.75) and rotation (0,
  // 45, -90). All these fractions are exact in binary, so both languages can build identical
  // floats.
  for (int i = 0; i < 6; ++i)
    level.itemLists.emplace_back(std::to_string(50 + i), i * 2, SerializableVector3(float(i) - 2.5f, 0.125f * float(i), -3.75f),
                                 SerializableVector3(0, 45.f * float(i), -90));
  // Covers very small and very large magnitudes and a negative zero, which only a bitwise
  // comparison tells from zero.
  level.SelectItemLists.emplace_back("x9", 0, SerializableVector3(1e-7f, -1e7f, 0), SerializableVector3(359.5f, -0.0f, 1));
  // Three characters that take nine bytes in UTF-8, so a length counted in characters would be
  // wrong in the stream. The position adds the largest and the smallest positive float.
  level.SelectItemLists.emplace_back("日本語", 1,
                                     SerializableVector3(std::numeric_limits<float>::max(),
                                                         std::numeric_limits<float>::denorm_min(), -1),
                                     SerializableVector3(0, 0, 0));
  return level;
}

// Puts the text "55" in the level and in two items, and takes the integer fields to both 32-bit
// limits and below zero.
LevelInfoData sharedSample() {
  LevelInfoData level{false, INT32_MAX, "55", INT32_MIN, 0, -1, {}, {}};
  level.itemLists.emplace_back("55", 0, SerializableVector3(1, 2, 3), SerializableVector3(4, 5, 6));
  level.itemLists.emplace_back("55", 1, SerializableVector3(-1, -2, -3), SerializableVector3(-4, -5, -6));
  level.itemLists.emplace_back("", 2, SerializableVector3(), SerializableVector3());  // a null kind reads as empty
  return level;
}

// The C# program is compiled once for the whole suite and kept in the static members, while each
// test gets its own directory for snapshots.
class SnapshotInteropTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    mono_ = findProgram("mono").value_or("");
    std::string mcs = findProgram("mcs").value_or("");
    if (mono_.empty() || mcs.empty()) return;
    build_ = new TempDataDir;
    fs::path source = fs::path(TRIO_SOURCE_DIR) / "tests/game/persist/SnapshotInterop.cs";
    program_ = build_->File("TrioHeap.exe");
    ProcessResult compiled = run({mcs, "-out:" + program_, source.string()});
    // An empty path is the mark of a failed compile; SetUp turns it into a failure of each test,
    // since a set-up function for the suite has no single test to fail.
    if (compiled.status != 0) program_.clear();
  }
  static void TearDownTestSuite() {
    delete build_;
    build_ = nullptr;
  }
  void SetUp() override {
    // A machine without the runtime skips these tests, whereas C# code that does not compile fails
    // them.
    if (mono_.empty()) GTEST_SKIP() << "mono and mcs (Debian's mono-complete) are needed for the formatter checks";
    ASSERT_FALSE(program_.empty()) << "the C# side did not compile";
  }

  ProcessResult mono(std::vector<std::string> args) {
    args.insert(args.begin(), {mono_, program_});
    return run(args);
  }
  // Has the C# program write the named sample and returns the file's bytes. A failure is recorded
  // but does not stop the caller; an unreadable file comes back as an empty vector, so the
  // caller's comparison still has something to work on.
  std::vector<uint8_t> monoSample(const std::string& sample) {
    std::string file = dir.File(sample + ".dat");
    EXPECT_EQ(mono({"write", sample, file}).status, 0);
    auto bytes = Files::ReadBytes(file);
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>{};
  }

  static inline std::string mono_, program_;
  static inline TempDataDir* build_ = nullptr;
  TempDataDir dir;
};

TEST_F(SnapshotInteropTest, TheFormatterReadsOurSnapshots) {
  LevelInfoData big{true, 3, "L3", 90, 1, 2, {}, {}};
  for (int i = 0; i < 513; ++i)  // capacity 1024: a run of 511 nulls in the array
    big.itemLists.emplace_back(std::to_string(i % 40), i, SerializableVector3(float(i), -float(i), 0.5f),
                               SerializableVector3());
  // The default-made level covers empty lists and an empty id. The big one has 40 distinct ids
  // over 513 items, so item 40 repeats the "0" of item 0.
  const std::vector<LevelInfoData> cases = {plainSample(), sharedSample(), LevelInfoData{}, big};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    std::vector<uint8_t> bytes = LevelSnapshot::Write(cases[i]);
    // Each case overwrites the same file, so the dump has to be read before the next round.
    std::string file = dir.File("ours.dat");
    ASSERT_TRUE(Files::WriteAtomic(file, bytes.data(), bytes.size()));
    ProcessResult read = mono({"dump", file});
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.out, dump(cases[i]));
  }
}

TEST_F(SnapshotInteropTest, WeReadTheFormattersSnapshots) {
  for (auto [name, expected] : {std::pair{"plain", plainSample()}, std::pair{"shared", sharedSample()}}) {
    SCOPED_TRACE(name);
    std::string error;
    std::optional<LevelInfoData> read = LevelSnapshot::Read(monoSample(name), error);
    ASSERT_TRUE(read) << error;
    // Comparing the dumps rather than the structs shows the first differing field as text and
    // checks floats to the bit.
    EXPECT_EQ(dump(*read), dump(expected));
  }
}

// Same objects, same ids, same order: our writer lays the stream out as the formatter does.
TEST_F(SnapshotInteropTest, OurBytesAreTheFormattersBytes) {
  // Only the plain sample is held to identical bytes; the shared one is checked by its content in
  // the test above.
  EXPECT_EQ(LevelSnapshot::Write(plainSample()), monoSample("plain"));
}

}  // namespace

namespace {

// The formatter's own snapshot of a level the game rebuilds (tests/game/loop/snapshot_test.cpp
// rebuilds it from the file kept with the tests): the kept file is the formatter's output.
TEST_F(SnapshotInteropTest, TheKeptFormatterSnapshotIsTheFormattersOutput) {
  auto kept = Files::ReadBytes(std::string(TRIO_SOURCE_DIR) + "/tests/game/loop/formatter-snapshot.dat");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::vector<uint8_t>(kept->begin(), kept->end()), monoSample("playable"));
}

}  // namespace
