/*
 * Feeds text to the CSV reader and checks how it is cut into records, cells and lines. Most cases
 * run through ReadAll, which drains a reader and compares the whole result; the rest look at
 * single lines, a reader without data, the row that readers share, and line numbers for messages.
 */
#include "game/data/ByteReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Each row is copied before the next ReadCSV, because the reader fills the same row again. A null
// row ends the loop.
Records ReadAll(const std::string& text) {
  ByteReader reader(text);
  Records records;
  while (BetterList<std::string>* row = reader.ReadCSV()) records.emplace_back(row->begin(), row->end());
  return records;
}

struct DialectCase {
  const char* name;
  std::string text;
  Records expected;
};

class Dialect : public ::testing::TestWithParam<DialectCase> {};

TEST_P(Dialect, SplitsRecordsIntoCells) { EXPECT_EQ(ReadAll(GetParam().text), GetParam().expected); }

// Some results are surprising but fixed here. CR and LF each end a line, so a quoted cell that
// spans a CRLF gets two line feeds. Text after a closing quote gives the cell twice, first ab and
// then ab"cd. Text before a quote in mid-cell is lost, and a quote still open at the end of the
// text drops its record.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dialect,
    ::testing::Values(
        DialectCase{"TrailingCommaGivesEmptyCell", "a,b,", {{"a", "b", ""}}},
        DialectCase{"QuotedComma", "\"x,y\",z", {{"x,y", "z"}}},
        DialectCase{"DoubledQuotes", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        DialectCase{"QuoteSpansLines", "\"one\ntwo\",3\nnext", {{"one\ntwo", "3"}, {"next"}}},
        DialectCase{"QuoteSpansCrLfLines", "\"one\r\ntwo\",3\r\n", {{"one\n\ntwo", "3"}}},
        DialectCase{"BackslashNIsLineFeed", "a\\nb,\"c\\nd\"", {{"a\nb", "c\nd"}}},
        DialectCase{"BlankLinesAndLeadingTabsSkipped", "\n\n\t\ta,b\r\n\r\n\tc", {{"a", "b"}, {"c"}}},
        DialectCase{"TextAfterClosingQuoteJoinsCell", "\"ab\"cd,ef", {{"ab", "ab\"cd", "ef"}}},
        DialectCase{"QuoteMidCellDropsTextBefore", "ab\"cd\",e", {{"cd", "e"}}},
        DialectCase{"EndingInOpeningQuote", "a,\"", {{"a", ""}}},
        DialectCase{"EmptyCellsKept", ",,x", {{"", "", "x"}}},
        DialectCase{"UnterminatedQuoteDropsRecord", "a,b\n\"open,c\nmore", {{"a", "b"}}},
        DialectCase{"Utf8Untouched", "\xE3\x81\x82,\"\xED\x95\x9C,\"", {{"\xE3\x81\x82", "\xED\x95\x9C,"}}},
        DialectCase{"NothingToRead", "", {}}),
    [](const ::testing::TestParamInfo<DialectCase>& info) { return std::string(info.param.name); });

TEST(ByteReader, ReadLineKeepsTheLineFeedOfCrLfForTheNextRead) {
  ByteReader reader(std::string_view("a\r\nb"));
  EXPECT_EQ(reader.ReadLine(false), "a");
  // The CR ended the first line, so the LF left behind reads as an empty one. An empty line is a
  // value; only nullopt means the end.
  EXPECT_EQ(reader.ReadLine(false), "");
  EXPECT_EQ(reader.ReadLine(false), "b");
  EXPECT_EQ(reader.ReadLine(false), std::nullopt);
  EXPECT_FALSE(reader.canRead());
}

TEST(ByteReader, WithoutDataNothingCanBeRead) {
  ByteReader reader;
  EXPECT_FALSE(reader.canRead());
  EXPECT_EQ(reader.ReadCSV(), nullptr);
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(ByteReader, AllReadersShareOneRow) {
  std::string first = "a,b", second = "c";
  ByteReader one(first), two(second);
  BetterList<std::string>* row = one.ReadCSV();
  ASSERT_NE(row, nullptr);
  // The second reader returns the same pointer and overwrites what the first one read. Callers
  // must copy a row before any reader reads again.
  EXPECT_EQ(two.ReadCSV(), row);
  EXPECT_EQ(row->size, 1);
  EXPECT_EQ((*row)[0], "c");
}

TEST(ByteReader, RecordLineCountsPhysicalLines) {
  std::string text = "a\r\n\r\n\"b\nc\"\nd";
  ByteReader reader(text);
  std::vector<int> lines;
  while (reader.ReadCSV()) lines.push_back(reader.recordLine());
  EXPECT_EQ(lines, (std::vector<int>{1, 3, 5}));
}

}  // namespace
