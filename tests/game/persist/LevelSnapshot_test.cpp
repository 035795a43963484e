/*
 * Checks that a LevelInfoData survives being written to an NRBF byte stream and read back, and
 * that unusable streams are refused with a reason. Good streams come from LevelSnapshot::Write;
 * bad ones are made by cutting or flipping bytes in a good stream, or record by record with
 * NrbfWriter. Read returns an empty optional on refusal and puts the reason in its error string,
 * which the tests match by fragment. Changing the wording of those messages therefore breaks tests
 * here.
 */
#include "game/persist/LevelSnapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/persist/NrbfReader.h"
#include "game/persist/NrbfWriter.h"

namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;

// Builds a level whose size the caller picks. Item ids repeat after seven objects (index 7 gets
// "10" again) and the item indexes go up in threes, so neither can be mistaken for the position in
// the list.
LevelInfoData sampleLevel(int fieldObjects = 5, int boxObjects = 2) {
  LevelInfoData level{true, 12, "L12", 75, 9, 3, {}, {}};
  for (int i = 0; i < fieldObjects; ++i)
    level.itemLists.emplace_back(std::to_string(10 + i % 7), i * 3, SerializableVector3(-1.25f * float(i), 0.1f, 7),
                                 SerializableVector3(12.5f, -180, float(i)));
  for (int i = 0; i < boxObjects; ++i)
    level.SelectItemLists.emplace_back("b" + std::to_string(i), i, SerializableVector3(float(i), 0, -0.5f),
                                       SerializableVector3());
  return level;
}

// Lets a test leave out the reason when it only cares whether the stream was accepted.
std::optional<LevelInfoData> read(const std::vector<uint8_t>& bytes, std::string* whyNot = nullptr) {
  std::string error;
  auto level = LevelSnapshot::Read(bytes, error);
  if (whyNot) *whyNot = error;
  return level;
}

TEST(LevelSnapshotTest, RecordsComeBackEqual) {
  // Puts the integers at both ends of their range and leaves the text empty, to catch fields that
  // are narrowed or taken for missing.
  LevelInfoData odd{false, -4, "", INT32_MIN, INT32_MAX, 0, {}, {}};
  odd.itemLists.emplace_back("", -1, SerializableVector3(-0.0f, 1e-30f, -3.4e38f), SerializableVector3(1, 2, 3));
  // Four characters but ten bytes in UTF-8, so a length prefix that counted characters would cut
  // the id short and shift what follows.
  odd.itemLists.emplace_back("ãé日本", 0, SerializableVector3(0.3f, -0.7f, 123456.789f), SerializableVector3());
  // Covers both lists empty, an empty field beside a filled box, and 300 objects, which goes well
  // past small list sizes.
  const std::vector<LevelInfoData> cases = {LevelInfoData{}, sampleLevel(), sampleLevel(0, 3), sampleLevel(300, 7), odd};
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string error;
    std::optional<LevelInfoData> back = read(LevelSnapshot::Write(cases[i]), &error);
    ASSERT_TRUE(back) << "case " << i << ": " << error;
    EXPECT_EQ(*back, cases[i]) << "case " << i;
  }
}

TEST(LevelSnapshotTest, TheStreamHasOneHeaderAndEndsWithTheMessageEnd) {
  std::vector<uint8_t> bytes = LevelSnapshot::Write(sampleLevel());
  // Record type 0, then four little-endian 32-bit integers: root id 1, header id -1, major version
  // 1 and minor version 0. That makes 17 bytes.
  const std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_GT(bytes.size(), header.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
  // 0x0b is the record type of the end mark, which has no body, so it must be the last byte.
  EXPECT_EQ(bytes.back(), 0x0b);
}

TEST(LevelSnapshotTest, EveryTruncationReadsAsNone) {
  std::vector<uint8_t> bytes = LevelSnapshot::Write(sampleLevel());
  // Stops one short of the full length. Even a stream that lacks only its end mark, with the whole
  // level present, has to be refused.
  for (size_t length = 0; length < bytes.size(); ++length) {
    std::string error;
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
    EXPECT_FALSE(read(cut, &error)) << "cut at " << length;
    EXPECT_FALSE(error.empty()) << "cut at " << length;
  }
}

// A damaged byte anywhere is refused or read as some snapshot, never followed out of bounds;
// whatever is read is a record that writes and reads back the same.
TEST(LevelSnapshotTest, DamagedBytesAreReadSafely) {
  std::vector<uint8_t> bytes = LevelSnapshot::Write(sampleLevel(3, 1));
  int readAnyway = 0;
  for (size_t at = 0; at < bytes.size(); ++at) {
    // Flips the lowest bit, the highest bit and then the whole byte: 0x0b becomes 0x0a, 0x8b and
    // 0xf4. This gives near misses as well as large or negative lengths and ids.
    for (uint8_t flip : {0x01, 0x80, 0xff}) {
      std::vector<uint8_t> damaged = bytes;
      damaged[at] ^= flip;
      std::optional<LevelInfoData> level = read(damaged);
      // A refusal is a fine outcome here; only damage that still reads goes on to the second round
      // trip.
      if (!level) continue;
      ++readAnyway;
      std::optional<LevelInfoData> again = read(LevelSnapshot::Write(*level));
      ASSERT_TRUE(again) << "byte " << at;
      // Compare by the written bytes: a damaged float may be a NaN, which is unequal to itself.
      EXPECT_EQ(LevelSnapshot::Write(*again), LevelSnapshot::Write(*level)) << "byte " << at;
    }
  }
  // Without this, a reader that refused each damaged stream would pass the loop with nothing
  // compared.
  EXPECT_GT(readAnyway, 0) << "damage inside the values still reads";
}

// Streams made by hand, each with one fault.
struct Hostile {
  const char* name;
  std::function<void(NrbfWriter&)> write;
  const char* refusal;
};

// Writes the opening records that most cases share. Library id 2 is taken here, and the classes
// written later refer to it. The caller still has to add a root and the end mark.
void levelHead(NrbfWriter& w, int32_t rootId = 1) {
  w.Header(rootId);
  w.Library(2, LevelSnapshot::LibraryName);
}

std::vector<NrbfWriter::Member> oneInt(const char* name) { return {{name, BinaryType::Primitive, PrimitiveType::Int32, "", 0}}; }

TEST(LevelSnapshotTest, HostileStreamsAreRefused) {
  const std::vector<Hostile> cases = {
      {"no header", [](NrbfWriter& w) { w.MessageEnd(); }, "no stream header"},
      {"another version", [](NrbfWriter& w) {
         w.Header(1);
         // Byte 9 is the low byte of the major version: one byte of record type, four of root id
         // and four of header id come before it. The cast allows the writer's own buffer to be
         // edited in place.
         const_cast<std::vector<uint8_t>&>(w.bytes())[9] = 2;
       }, "stream version"},
      {"no root", [](NrbfWriter& w) {
         levelHead(w);
         w.MessageEnd();
       }, "root object is missing"},
      {"root of another class", [](NrbfWriter& w) {
         levelHead(w);
         w.ClassWithMembersAndTypes(1, "Other", oneInt("a"), 2);
         w.Int32(1);
         w.MessageEnd();
       }, "expected a LevelInfoData"},
      {"root is a string", [](NrbfWriter& w) {
         levelHead(w);
         // The text equals the wanted class name, so only a check on the kind of record can refuse
         // it.
         w.String(1, "LevelInfoData");
         w.MessageEnd();
       }, "expected a LevelInfoData"},
      {"member of the wrong type", [](NrbfWriter& w) {
         levelHead(w);
         w.ClassWithMembersAndTypes(1, "LevelInfoData", {{"IsFinish", BinaryType::String, PrimitiveType::Int32, "", 0}}, 2);
         w.String(3, "yes");
         w.MessageEnd();
       }, "IsFinish is not a boolean"},
      {"members missing", [](NrbfWriter& w) {
         levelHead(w);
         // The one member present is correct, so the reader gets past IsFinish and has to notice
         // that the next is absent.
         w.ClassWithMembersAndTypes(1, "LevelInfoData", {{"IsFinish", BinaryType::Primitive, PrimitiveType::Boolean, "", 0}}, 2);
         w.Bool(true);
         w.MessageEnd();
       }, "has no LevelId"},
      {"huge array", [](NrbfWriter& w) {
         levelHead(w);
         // No elements follow the declared length. The expected message is about size, so the
         // claim must be refused as such and not reported as a truncated stream.
         w.ClassArray(1, INT32_MAX, "ItemInfoData", 2);
         w.MessageEnd();
       }, "array too large"},
      {"null run past the array", [](NrbfWriter& w) {
         levelHead(w);
         w.ClassArray(1, 4, "ItemInfoData", 2);
         // One null more than the four slots; a run is counted against the space left in the
         // array.
         w.Nulls(5);
         w.MessageEnd();
       }, "null run beyond the array"},
      {"unknown metadata", [](NrbfWriter& w) {
         levelHead(w);
         // Object 1 borrows its class layout from object 77, which no record defines.
         w.ClassWithId(1, 77);
         w.MessageEnd();
       }, "unknown metadata"},
      {"deep nesting", [](NrbfWriter& w) {
         levelHead(w);
         std::vector<NrbfWriter::Member> inner = {{"next", BinaryType::Class, PrimitiveType::Int32, "Node", 2}};
         w.ClassWithMembersAndTypes(1, "Node", inner, 2);
         // Each record reuses the layout of object 1 and becomes the "next" of the one before,
         // giving 200 levels below the root. The ids run from -3 to -202, clear of root 1 and
         // library 2, and the single null closes the innermost.
         for (int i = 0; i < 200; ++i) w.ClassWithId(-(i + 3), 1);
         w.Nulls(1);
         w.MessageEnd();
       }, "nested too deeply"},
      {"dangling reference", [](NrbfWriter& w) {
         levelHead(w);
         // No record in the stream carries id 9, so the reference leads nowhere.
         w.Reference(9);
         w.MessageEnd();
       }, "not an object"},
  };
  for (const Hostile& c : cases) {
    NrbfWriter w;
    c.write(w);
    std::string error;
    EXPECT_FALSE(read(w.bytes(), &error)) << c.name;
    EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
  }
}

TEST(LevelSnapshotTest, AListSizeBeyondItsArrayIsRefused) {
  // Two field objects give the size 2 that the pattern below looks for, and the empty box list
  // cannot match it.
  std::vector<uint8_t> bytes = LevelSnapshot::Write(sampleLevel(2, 0));
  // The first list's _size follows its _items reference (0x09 + id 6) in the list record.
  const std::vector<uint8_t> itemsRef = {0x09, 6, 0, 0, 0, 2, 0, 0, 0};
  auto at = std::search(bytes.begin(), bytes.end(), itemsRef.begin(), itemsRef.end());
  ASSERT_NE(at, bytes.end());
  // Index 5 is the low byte of the size, after the reference's type byte and four id bytes. The
  // size goes from 2 to 9 while the array stays as it was, so trusting it would read past the end.
  at[5] = 9;  // capacity is 4
  std::string error;
  EXPECT_FALSE(read(bytes, &error));
  EXPECT_NE(error.find("_size is beyond its array"), std::string::npos) << error;
}

}  // namespace
