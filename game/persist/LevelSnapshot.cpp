/*
 * Converts a level record to and from the binary object stream. Encoder writes the records in one
 * pass, handing out object ids as it goes; for reading, NrbfReader first builds a general object
 * graph, from which Decoder picks the expected members by name. Both directions share the class
 * and member names, so a rename must be made on both sides or saved files stop loading.
 */
#include "game/persist/LevelSnapshot.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "game/persist/NrbfReader.h"
#include "game/persist/NrbfWriter.h"

namespace LevelSnapshot {
namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Member = NrbfWriter::Member;

constexpr int32_t kRootId = 1;
// Must equal the first id that Encoder takes from nextId_, because the library record is written
// with that counter and the classes refer to it by this constant.
constexpr int32_t kLibraryId = 2;
const std::string kListClass = "System.Collections.Generic.List`1[[ItemInfoData, " + LibraryName + "]]";

Member primitive(const char* name, PrimitiveType type = PrimitiveType::Int32) {
  return {name, BinaryType::Primitive, type, "", 0};
}
// A string member carries no further type information in the format, so the Int32 here is only a
// filler; the two class helpers below fill the same field.
Member string(const char* name) { return {name, BinaryType::String, PrimitiveType::Int32, "", 0}; }
Member systemClass(const char* name, const std::string& className) {
  return {name, BinaryType::SystemClass, PrimitiveType::Int32, className, 0};
}
Member libraryClass(const char* name, const std::string& className) {
  return {name, BinaryType::Class, PrimitiveType::Int32, className, kLibraryId};
}

// Values are written without names, so the order here must match the order of the writes in
// Encoder::Run. The other member lists are tied in the same way to the code that writes their
// objects.
std::vector<Member> levelMembers() {
  return {primitive("IsFinish", PrimitiveType::Boolean), primitive("LevelId"), string("LevelDataId"),
          primitive("RemainTime"), primitive("CurStar"), primitive("CurMatchNum"),
          systemClass("itemLists", kListClass), systemClass("SelectItemLists", kListClass)};
}

std::vector<Member> listMembers() {
  return {libraryClass("_items", "ItemInfoData[]"), primitive("_size"), primitive("_version")};
}

std::vector<Member> itemMembers() {
  return {string("ItemId"), primitive("ItemIndex"), libraryClass("Pos", "SerializableVector3"),
          libraryClass("Rot", "SerializableVector3")};
}

std::vector<Member> vectorMembers() {
  return {primitive("x", PrimitiveType::Single), primitive("y", PrimitiveType::Single),
          primitive("z", PrimitiveType::Single)};
}

// A list's backing array is as long as its capacity: what adding one by one grows it to.
int32_t capacityFor(size_t count) {
  if (count == 0) return 0;
  // Doubles from 4: 3 objects give 4, 5 give 8 and 9 give 16.
  size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return int32_t(capacity);
}

// Lays the objects out in the order, and with the object ids, that the standard formatter
// gives them: the root and what it holds in place, then the referenced objects in the order
// they were first referred to. Values written in place inside an object take negative ids.
class Encoder {
 public:
  // Ids follow the order of the writes. With one object on the field and one in the box, the root
  // is 1, the library 2, LevelDataId 3, the lists 4 and 5, their arrays 6 and 7, and the objects 8
  // and 9. The first object's text is then 10 and its vectors -11 and -12.
  std::vector<uint8_t> Run(const LevelInfoData& level) {
    const std::vector<ItemInfoData>* lists[] = {&level.itemLists, &level.SelectItemLists};
    out_.Header(kRootId);
    out_.Library(nextId_++, LibraryName);
    out_.ClassWithMembersAndTypes(kRootId, "LevelInfoData", levelMembers(), kLibraryId);
    out_.Bool(level.IsFinish);
    out_.Int32(level.LevelId);
    out_.String(nextId_++, level.LevelDataId);
    out_.Int32(level.RemainTime);
    out_.Int32(level.CurStar);
    out_.Int32(level.CurMatchNum);
    int32_t listIds[2];
    // The lists are only referred to here; their ids are kept so that the objects themselves can
    // be written after the root.
    for (int32_t& id : listIds) out_.Reference(id = nextId_++);

    int32_t arrayIds[2];
    // Both list objects come before either array, and both arrays before any item, which keeps the
    // order of first reference.
    for (int i = 0; i < 2; ++i) {
      classHeader(listIds[i], kListClass, listMembers(), true);
      out_.Reference(arrayIds[i] = nextId_++);
      out_.Int32(int32_t(lists[i]->size()));
      out_.Int32(int32_t(lists[i]->size()));  // _version: one change per object added
    }
    // One flat run of ids for both lists, field objects first; the last loop consumes it in that
    // same order.
    std::vector<int32_t> itemIds;
    for (int i = 0; i < 2; ++i) {
      int32_t capacity = capacityFor(lists[i]->size());
      out_.ClassArray(arrayIds[i], capacity, "ItemInfoData", kLibraryId);
      for (size_t n = 0; n < lists[i]->size(); ++n) {
        itemIds.push_back(nextId_++);
        out_.Reference(itemIds.back());
      }
      // Fills the array up to its capacity: 5 objects in an array of 8 are followed by 3 nulls.
      out_.Nulls(capacity - int32_t(lists[i]->size()));
    }
    size_t next = 0;
    for (auto* list : lists)
      for (const ItemInfoData& item : *list) writeItem(itemIds[next++], item);
    out_.MessageEnd();
    return out_.bytes();
  }

 private:
  void classHeader(int32_t id, const std::string& name, const std::vector<Member>& members, bool system = false) {
    // The first object of a class writes the full description and is remembered by id. For later
    // ones emplace keeps that entry, and the short record points back to it.
    auto [first, isNew] = described_.emplace(name, id);
    if (!isNew) out_.ClassWithId(id, first->second);
    else if (system) out_.SystemClassWithMembersAndTypes(id, name, members);
    else out_.ClassWithMembersAndTypes(id, name, members, kLibraryId);
  }

  void writeItem(int32_t id, const ItemInfoData& item) {
    classHeader(id, "ItemInfoData", itemMembers());
    out_.String(nextId_++, item.ItemId);
    out_.Int32(item.ItemIndex);
    writeVector(item.Pos);
    writeVector(item.Rot);
  }

  void writeVector(const SerializableVector3& v) {
    // The counter is read and advanced before the sign is applied, so 11 becomes -11 and the next
    // id is 12. In-place values therefore use up numbers from the same sequence.
    classHeader(-nextId_++, "SerializableVector3", vectorMembers());
    out_.Single(v.x);
    out_.Single(v.y);
    out_.Single(v.z);
  }

  NrbfWriter out_;
  int32_t nextId_ = kRootId + 1;
  std::map<std::string, int32_t> described_;
};

// Thrown from any depth of the decoding and turned into the error text by Read.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the objects of the graph as the snapshot's classes, refusing anything else.
class Decoder {
 public:
  explicit Decoder(const NrbfGraph& graph) : graph_(graph) {}

  // Members are looked up by name, so their order in the stream does not matter and extra ones are
  // ignored, but a missing one refuses the whole snapshot.
  LevelInfoData Run() {
    const NrbfObject& root = object(NrbfRef{graph_.rootId}, "LevelInfoData");
    LevelInfoData level;
    level.IsFinish = boolean(root, "IsFinish");
    level.LevelId = int32(root, "LevelId");
    level.LevelDataId = text(root, "LevelDataId");
    level.RemainTime = int32(root, "RemainTime");
    level.CurStar = int32(root, "CurStar");
    level.CurMatchNum = int32(root, "CurMatchNum");
    level.itemLists = list(root, "itemLists");
    level.SelectItemLists = list(root, "SelectItemLists");
    return level;
  }

 private:
  const NrbfValue& member(const NrbfObject& owner, const std::string& name) {
    const NrbfValue* value = owner.Member(name);
    if (!value) throw Refused(owner.name + " has no " + name);
    return *value;
  }

  // Accepts a reference and an object written in place alike. Null, a dangling id, an array, a
  // string or another class name is refused.
  const NrbfObject& object(const NrbfValue& value, const std::string& className, bool prefixOnly = false) {
    const NrbfObject* found = graph_.Resolve(value);
    bool named = found && (prefixOnly ? found->name.starts_with(className) : found->name == className);
    if (!found || found->kind != NrbfObject::Kind::Class || !named) throw Refused("expected a " + className);
    return *found;
  }

  bool boolean(const NrbfObject& owner, const std::string& name) {
    const bool* value = std::get_if<bool>(&member(owner, name));
    if (!value) throw Refused(owner.name + "." + name + " is not a boolean");
    return *value;
  }

  int32_t int32(const NrbfObject& owner, const std::string& name) {
    const int64_t* value = std::get_if<int64_t>(&member(owner, name));
    // The reader widens integers to 64 bits, so the range is checked here: 3000000000 is refused
    // rather than wrapped to a negative number.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
      throw Refused(owner.name + "." + name + " is not a 32-bit integer");
    return int32_t(*value);
  }

  float single(const NrbfObject& owner, const std::string& name) {
    const float* value = std::get_if<float>(&member(owner, name));
    // No conversion takes place: a double or an integer is refused as well.
    if (!value) throw Refused(owner.name + "." + name + " is not a float");
    return *value;
  }

  // A null string reads as empty.
  std::string text(const NrbfObject& owner, const std::string& name) {
    const NrbfValue& value = member(owner, name);
    if (std::holds_alternative<std::monostate>(value)) return {};
    const NrbfObject* found = graph_.Resolve(value);
    // For a string object the name field holds the text itself.
    if (!found || found->kind != NrbfObject::Kind::String) throw Refused(owner.name + "." + name + " is not a string");
    return found->name;
  }

  SerializableVector3 vector(const NrbfObject& owner, const std::string& name) {
    const NrbfObject& v = object(member(owner, name), "SerializableVector3");
    return {single(v, "x"), single(v, "y"), single(v, "z")};
  }

  std::vector<ItemInfoData> list(const NrbfObject& owner, const std::string& name) {
    // The prefix stops at the comma after the item class, so the library name and version that
    // follow may differ from the ones written here.
    const NrbfObject& list = object(member(owner, name), "System.Collections.Generic.List`1[[ItemInfoData,", true);
    const NrbfObject* items = graph_.Resolve(member(list, "_items"));
    if (!items || items->kind != NrbfObject::Kind::Array) throw Refused(name + "._items is not an array");
    int32_t size = int32(list, "_size");
    // The array is normally longer than the list: with 8 elements and _size 5, the first 5 are
    // read and the padding is ignored. A null among those 5 is refused by object().
    if (size < 0 || size_t(size) > items->elements.size()) throw Refused(name + "._size is beyond its array");
    std::vector<ItemInfoData> result;
    for (int32_t i = 0; i < size; ++i) {
      const NrbfObject& item = object(items->elements[size_t(i)], "ItemInfoData");
      result.emplace_back(text(item, "ItemId"), int32(item, "ItemIndex"), vector(item, "Pos"), vector(item, "Rot"));
    }
    return result;
  }

  // Held by reference, so the graph must outlive the decoder.
  const NrbfGraph& graph_;
};

}  // namespace

std::vector<uint8_t> Write(const LevelInfoData& level) { return Encoder().Run(level); }

std::optional<LevelInfoData> Read(std::span<const uint8_t> bytes, std::string& error) {
  std::optional<NrbfGraph> graph = NrbfReader::Read(bytes, error);
  if (!graph) return std::nullopt;
  try {
    // The result is a copy of the values, so the graph can go when this returns.
    return Decoder(*graph).Run();
  } catch (const Refused& refused) {
    error = refused.what();
    return std::nullopt;
  }
}

}  // namespace LevelSnapshot
