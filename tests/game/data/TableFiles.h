#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

// Tables written for one test into a scratch asset folder searched first; the shipped
// assets stay reachable behind it. Forgets loaded resources and catalogue maps around it.
class TableFiles : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Write(const std::string& name, const std::string& text);
  void Remove(const std::string& name);

  std::filesystem::path root;
  LogCapture log;

 private:
  std::vector<std::string> savedRoots_;
};
