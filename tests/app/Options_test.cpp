/*
 * Turns short command lines into Options through ParseOptions and checks the outcome: a bad value
 * must leave an error that starts with a given text, and a good line must leave none and fill the
 * fields.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Options Parse(std::vector<std::string> args) {
  // argv[0] holds the program name, so the arguments under test start at index 1. The pointers
  // borrow from args, which stays alive for the whole call.
  std::vector<char*> argv{const_cast<char*>("trioheap")};
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(int(argv.size()), argv.data());
}

// Every value the game would otherwise ignore or take silently is an error that says what
// is accepted.
TEST(Options, BadValuesAreErrorsThatListWhatIsAccepted) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--levels", "1-3"}, "--levels needs --bot"},
      {{"--lang", "xx"}, "unknown language xx; --lang is one of zh_cn, en,"},
      {{"--demo", "foo"}, "unknown demo foo; --demo is heap or ui"},
      {{"--quality", "ultra"}, "unknown quality tier ultra; --quality is worst, low, medium or high"},
      {{"--countdown", "maybe"}, "--countdown is on or off"},
      {{"--style", "fast"}, "--style is tap or drag"},
      {{"--levels", "5-2", "--bot", "good"}, "--levels takes a range"},
      {{"--frames"}, "--frames needs a value"},
      {{"--wat"}, "unknown option --wat"},
  };
  for (const Case& c : cases) {
    Options o = Parse(c.args);
    ASSERT_FALSE(o.errors.empty()) << c.args[0];
    // rfind from position 0 can match only at the start, so an error may run on after the expected
    // text, as the language list does after "en,".
    EXPECT_EQ(o.errors[0].rfind(c.error, 0), 0u) << o.errors[0];
  }
}

TEST(Options, GoodValuesPass) {
  Options o = Parse({"--lang", "ja", "--quality", "Low", "--demo", "heap", "--countdown", "on", "--levels", "1-20",
                     "--bot", "good"});
  EXPECT_TRUE(o.errors.empty()) << o.errors[0];
  // "Low" went in, so the tier is stored in lower case.
  EXPECT_EQ(o.quality, "low");
  EXPECT_EQ(o.countdown, true);
  EXPECT_EQ(o.firstLevel, 1);
  EXPECT_EQ(o.lastLevel, 20);
  EXPECT_TRUE(o.instantAds) << "a series has no one to close the stand-in adverts";
}

}  // namespace
