/*
 * Runs table text through DataReader, from raw cells to typed records, keyed tables and groups.
 * The header row names the columns, the field table of Toy links those names to members, and each
 * cell is converted by the member's type. Bad cells, rows and keys are logged and the rest of the
 * table is still read, so many tests check both the records and the log. Some tests pass the text
 * directly, others write a file first.
 */
#include "game/data/DataReader.h"

#include <gtest/gtest.h>

#include "tests/game/data/TableFiles.h"

namespace {

// Numbering starts at 1, so the zero value Shape{} is not a member and shows that a cell failed to
// convert.
enum class Shape { Round = 1, Square = 2 };

}  // namespace

// A specialisation has to be declared in a scope that encloses the template, so the unnamed
// namespace is closed here and opened again below. It must also come before the first use with
// Shape.
template <>
struct EnumMembers<Shape> {
  static constexpr std::array<std::pair<std::string_view, Shape>, 2> members{
      {{"Round", Shape::Round}, {"Square", Shape::Square}}};
};

namespace {

// The defaults differ from zero and from empty text, so a cell that was skipped can be told from
// one that was read as 0.
struct Toy {
  std::string ID;
  int32_t Count = -1;
  std::string Name = "none";
  Shape Form = Shape::Square;
  std::map<std::string, std::string> Extra;

  // Ties column names to members. A column that is not listed is ignored, and key or map fields
  // are also passed to the loaders by these names.
  static const FieldTable<Toy>& Fields() {
    static const FieldTable<Toy> fields{
        {"ID", &Toy::ID}, {"Count", &Toy::Count}, {"Name", &Toy::Name}, {"Form", &Toy::Form}, {"Extra", &Toy::Extra}};
    return fields;
  }
};

using DataReaderTest = TableFiles;

// Dereferences without a check, which works because even text without a header gives an empty
// list, not null.
std::vector<Toy> Read(const std::string& text) { return *DataReader::ReadRecords<Toy>("Toys", text); }

TEST_F(DataReaderTest, MapsColumnsByHeaderNameAndSkipsCommentRows) {
  auto toys = Read(
      "what,how many,called\n"             // before the header: ignored
      "*,Name,Unknown,ID,Count\n"          // header: columns in any order, unknown ones ignored
      ",switched off,x,9,9\n"              // no marker: skipped
      "# note,,,,\n"                       // marker missing: skipped
      "*,\"Ball, big\",q,1,3\n"
      "*1,Kite,,2,\n");
  // Ball and Kite remain. The first cell of Kite's row is "*1", which marks a data row as well as
  // a bare asterisk does.
  ASSERT_EQ(toys.size(), 2u);
  EXPECT_EQ(toys[0].ID, "1");
  EXPECT_EQ(toys[0].Name, "Ball, big");
  EXPECT_EQ(toys[0].Count, 3);
  EXPECT_EQ(toys[1].Count, -1);  // empty cell: the default stays
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(DataReaderTest, ByteOrderMarkStaysInTheDroppedMarkerCell) {
  auto toys = Read("\xEF\xBB\xBF*,ID,Count\r\n*,1,4\r\n");
  // The first cell holds the mark and then the asterisk, so the header must be recognised even
  // when the asterisk is not the first character.
  ASSERT_EQ(toys.size(), 1u);
  EXPECT_EQ(toys[0].Count, 4);
}

struct CellCase {
  std::string count;
  int32_t expected;
  bool logged;
};

TEST_F(DataReaderTest, IntegerCells) {
  // A cell that fails to convert becomes 0, not the default -1 that an empty cell leaves.
  // 2147483648 is one more than an int32_t can hold.
  for (const CellCase& c : std::vector<CellCase>{{" 12 ", 12, false},
                                                 {"-7", -7, false},
                                                 {"+5", 5, false},
                                                 {"1.5", 0, true},
                                                 {"abc", 0, true},
                                                 {"2147483648", 0, true},
                                                 {"+-1", 0, true}}) {
    // A fresh capture for each case keeps the messages of earlier cells out of the check.
    LogCapture cellLog;
    auto toys = Read("*,ID,Count\n*,T1,\"" + c.count + "\"\n");
    ASSERT_EQ(toys.size(), 1u) << c.count;  // the record is kept either way
    EXPECT_EQ(toys[0].Count, c.expected) << c.count;
    // Comparing with c.logged checks both ways: bad cells must log this line and good cells must
    // not.
    EXPECT_EQ(cellLog.Contains("error datafile=Toys fieldinfo=Count fieldinfoValue=" + c.count + "  ID T1",
                               Log::Level::Error),
              c.logged)
        << c.count;
  }
}

TEST_F(DataReaderTest, EnumCellsByNameOrMemberNumber) {
  auto toys = Read("*,ID,Form\n*,a,Round\n*,b,2\n*,c,round\n*,d,7\n");
  ASSERT_EQ(toys.size(), 4u);
  EXPECT_EQ(toys[0].Form, Shape::Round);
  // A cell may hold the member's number, so "2" gives Square. As Square is also the default, the
  // failing rows below are what show that the cell is really converted.
  EXPECT_EQ(toys[1].Form, Shape::Square);
  EXPECT_EQ(toys[2].Form, Shape{});  // names are case-sensitive
  EXPECT_EQ(toys[3].Form, Shape{});  // not a member
  EXPECT_TRUE(log.Contains("error datafile=Toys fieldinfo=Form fieldinfoValue=round:ex:", Log::Level::Error));
  EXPECT_TRUE(log.Contains("fieldinfoValue=7:ex:", Log::Level::Error));
}

TEST_F(DataReaderTest, RowWithMoreCellsThanColumnsIsLeftOut) {
  auto toys = Read("*,ID,Name\n*,1,Ball\n*,2,Kite,stray text\n*,3,Top,,\n");
  ASSERT_EQ(toys.size(), 2u);
  EXPECT_EQ(toys[0].ID, "1");
  EXPECT_EQ(toys[1].ID, "3");  // trailing empty cells are harmless
  EXPECT_TRUE(log.Contains("error datafile=Toys line 3: 3 cells for 2 columns", Log::Level::Error));
}

TEST_F(DataReaderTest, TableWithoutHeaderIsEmpty) {
  EXPECT_TRUE(Read("ID,Name\n1,Ball\n").empty());
  EXPECT_TRUE(log.Contains("error datafile=Toys: no header line", Log::Level::Error));
}

TEST_F(DataReaderTest, MissingFileIsNoneWithAWarning) {
  EXPECT_EQ(DataReader::LoadImportData<Toy>("NoSuchToys"), nullptr);
  EXPECT_TRUE(log.Contains("not found file :NoSuchToys", Log::Level::Warning));
  EXPECT_EQ((DataReader::LoadTable<std::string, Toy>("NoSuchToys", "ID")), nullptr);
  // Looking up a row in a null table gives null, so the result of a failed load can be passed
  // straight on.
  EXPECT_EQ((DataReader::GetTableRow<std::string, Toy>(nullptr, "1")), nullptr);

  // The map-filling load returns null as well but logs no warning. The new capture leaves out the
  // warnings from the loads above.
  LogCapture quiet;
  EXPECT_EQ(DataReader::LoadImportDicData<Toy>("NoSuchToys", "Extra"), nullptr);
  EXPECT_EQ(quiet.Count(Log::Level::Warning), 0);
}

TEST_F(DataReaderTest, KeyedTableKeepsTheFirstRowOfAKey) {
  Write("Toys", "*,ID,Name\n*,1,Ball\n*,1,Kite\n*,,Unnamed\n*,2,Top\n");
  auto list = DataReader::LoadImportData<Toy>("Toys");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->size(), 4u);
  auto table = DataReader::LoadTable<std::string, Toy>(list, "ID");
  ASSERT_NE(table, nullptr);
  // The list has all four rows, but the table drops the second row with key 1 and the row with no
  // key.
  EXPECT_EQ(table->size(), 2u);
  EXPECT_EQ(DataReader::GetTableRow(table, std::string("1"))->Name, "Ball");
  EXPECT_EQ(DataReader::GetTableRow(table, std::string("3")), nullptr);
  EXPECT_TRUE(log.Contains("ID ID"));
  EXPECT_TRUE(log.Contains("Toy"));
  EXPECT_TRUE(log.Contains("1", Log::Level::Error));      // the duplicate's key
  EXPECT_TRUE(log.Contains("(none)", Log::Level::Error));  // the row without one
  EXPECT_EQ(log.Count(Log::Level::Error), 2);
}

TEST_F(DataReaderTest, IntegerKeysAndUnknownKeyFields) {
  Write("Toys", "*,ID,Count\n*,a,10\n*,b,20\n");
  // The key type is a template argument and has to suit the field: Count is an int32_t, so the
  // lookup below uses 20 as a number.
  auto byCount = DataReader::LoadTable<int32_t, Toy>("Toys", "Count");
  ASSERT_NE(byCount, nullptr);
  EXPECT_EQ(DataReader::GetTableRow(byCount, 20)->ID, "b");
  auto byNothing = DataReader::LoadTable<std::string, Toy>("Toys", "Colour");
  // An unknown key field gives an empty table, while a missing file gives null. Callers have to
  // handle both.
  ASSERT_NE(byNothing, nullptr);
  EXPECT_TRUE(byNothing->empty());
}

TEST_F(DataReaderTest, GroupsKeepFileOrder) {
  Write("Toys", "*,ID,Name\n*,1,Ball\n*,2,Kite\n*,1,Top\n");
  auto groups = DataReader::LoadTableList<std::string, Toy>("Toys", "ID");
  auto* ones = DataReader::GetTableList(groups, std::string("1"));
  ASSERT_NE(ones, nullptr);
  ASSERT_EQ(ones->size(), 2u);
  EXPECT_EQ((*ones)[0]->Name, "Ball");
  EXPECT_EQ((*ones)[1]->Name, "Top");
  EXPECT_EQ(DataReader::GetTableList(groups, std::string("9")), nullptr);
  // Groups are empty for a missing file too, unlike LoadTable, which returns null for it.
  EXPECT_TRUE((DataReader::LoadTableList<std::string, Toy>("NoSuchToys", "ID"))->empty());
  EXPECT_TRUE((DataReader::LoadTableList<std::string, Toy>("Toys", "Colour"))->empty());
}

TEST_F(DataReaderTest, UnderscoreColumnsGoIntoTheRecordsMap) {
  Write("Toys", "*,ID,_colour,_note,Count\n*,1,red,,4\n*,2,,big,x\n");
  auto table = DataReader::LoadDicTable<std::string, Toy>("Toys", "ID", "Extra");
  ASSERT_NE(table, nullptr);
  const Toy* one = DataReader::GetTableRow(table, std::string("1"));
  ASSERT_NE(one, nullptr);
  // Map keys keep their underscore. An empty cell is stored as empty text here, whereas in an
  // ordinary field it would leave the default in place.
  EXPECT_EQ(one->Extra, (std::map<std::string, std::string>{{"_colour", "red"}, {"_note", ""}}));
  EXPECT_EQ(one->Count, 4);
  EXPECT_EQ(DataReader::GetTableRow(table, std::string("2"))->Extra.at("_note"), "big");
  // Enumeration or not, a bad cell of the map-filling read logs the same line.
  EXPECT_TRUE(log.Contains("fieldinfo=Count fieldinfoValue=x  ID 2", Log::Level::Error));
}

}  // namespace
