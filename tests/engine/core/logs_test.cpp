// Logs stay bounded: a warning that repeats is printed once and then as a count, and a log
// file that outgrew its size is set aside at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Reads a text file into lines without their line ends. A file that cannot be opened gives an
// empty list, so a missing log shows up as a failed comparison.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Logs, ARepeatedWarningIsPrintedOnceAndThenCounted) {
  TempDataDir dir;
  LogCapture caught;
  Log::ReportRepeats();  // forget what earlier tests logged
  // Keeps the flood of warnings off the console. The file set below still receives them, so this
  // level does not filter it.
  Log::SetConsoleLevel(Log::Level::Error);
  Log::SetFile(dir.File("game.log"));
  // Repeats are written at counts 1, 10, 100 and 1000, so 1234 warnings leave four lines here.
  for (int i = 0; i < 1234; ++i) Log::Warning("Image: cannot read broken.png");
  // Another text has a count of its own, and as it comes only once it gets no total.
  Log::Warning("Image: cannot read other.png");
  Log::Info("plain lines are never held back");
  Log::Info("plain lines are never held back");
  // Has to run while the file is still set, or the total of 1234 would not land in it.
  Log::ReportRepeats();
  Log::SetFile("");
  Log::SetConsoleLevel(Log::Level::Log);

  EXPECT_EQ(Lines(dir.File("game.log")), (std::vector<std::string>{
                                              "[warning] Image: cannot read broken.png",
                                              "[warning] Image: cannot read broken.png (10 times so far)",
                                              "[warning] Image: cannot read broken.png (100 times so far)",
                                              "[warning] Image: cannot read broken.png (1000 times so far)",
                                              "[warning] Image: cannot read other.png",
                                              "[log] plain lines are never held back",
                                              "[log] plain lines are never held back",
                                              "[warning] Image: cannot read broken.png (1234 times in all)",
                                          }));
  EXPECT_EQ(caught.Count(Log::Level::Warning), 1235);  // captures see every line
}

TEST(Logs, AFileThatOutgrewItsSizeIsSetAside) {
  TempDataDir dir;
  std::string log = dir.File("native.log");
  // The unnamed stream closes at the end of the statement, so the bytes are in the file before its
  // size is looked at.
  std::ofstream(log) << std::string(100, 'a');
  Files::RotateIfLarger(log, 200);
  EXPECT_TRUE(fs::exists(log));
  EXPECT_FALSE(fs::exists(log + ".1"));
  // Appending takes the file from 100 to 250 bytes, over the limit of 200, so this time it moves
  // to the ".1" name.
  std::ofstream(log, std::ios::app) << std::string(150, 'b');
  Files::RotateIfLarger(log, 200);
  EXPECT_FALSE(fs::exists(log));
  EXPECT_EQ(fs::file_size(log + ".1"), 250u);
  std::ofstream(log) << std::string(300, 'c');
  Files::RotateIfLarger(log, 200);  // the older copy gives way
  EXPECT_EQ(fs::file_size(log + ".1"), 300u);
}

TEST(Logs, AFolderThatCannotHoldFilesIsNamed) {
  TempDataDir dir;
  EXPECT_FALSE(Files::WritableDirectoryProblem(dir.File("new/deeper")).has_value());
  std::ofstream(dir.File("plain")) << "x";
  // A plain file cannot serve as a folder, and nothing can be created below it either.
  EXPECT_TRUE(Files::WritableDirectoryProblem(dir.File("plain")).has_value());
  EXPECT_TRUE(Files::WritableDirectoryProblem(dir.File("plain/below")).has_value());
  // On Linux /proc belongs to the kernel and takes no new folders, whoever runs the test.
  EXPECT_TRUE(Files::WritableDirectoryProblem("/proc/trioheap").has_value());
}

}  // namespace
