#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  bool Contains(const std::string& text, Log::Level atLeast = Log::Level::Log) const;
  int Count(Log::Level level) const;
  const std::vector<std::pair<Log::Level, std::string>>& lines() const { return lines_; }

 private:
  int id_;
  std::vector<std::pair<Log::Level, std::string>> lines_;
};

// A fresh engine world for each test, driven frame by frame at 60 frames a second.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Step(int frames = 1) { loop.Step(frames); }

  HeadlessLoop loop;
  LogCapture log;
};
