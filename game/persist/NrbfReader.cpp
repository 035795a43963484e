/*
 * Parses a binary object stream into a flat list of objects in one forward pass. Run checks the
 * header and then takes records until the end marker; record hands classes and arrays to their own
 * methods, which call it again for nested values. References are kept as ids, so an object may be
 * referred to before it appears. Malformed or oversized input throws Refused, which Read turns
 * into an error text.
 */
#include "game/persist/NrbfReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "game/persist/Nrbf.h"

namespace NrbfReader {
namespace {

using namespace Nrbf;

struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct MemberType {
  BinaryType binary = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
};

// The names and types run in parallel: types[i] describes names[i].
struct ClassLayout {
  std::string name;
  std::vector<std::string> names;
  std::vector<MemberType> types;
};

bool isPrimitiveType(uint8_t code) {
  return code >= 1 && code <= 16 && code != 4;
}

class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

  // Good for one call, since the graph is moved out at the end.
  NrbfGraph Run() {
    if (u8() != uint8_t(Record::SerializedStreamHeader)) throw Refused("no stream header");
    graph_.rootId = i32();
    i32();  // header id
    int32_t major = i32(), minor = i32();
    if (major != 1 || minor != 0) throw Refused("stream version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      uint8_t type = u8();
      // Reading stops here; bytes after the end marker are not looked at.
      if (type == uint8_t(Record::MessageEnd)) break;
      if (type == uint8_t(Record::BinaryLibrary)) {
        library();
        continue;
      }
      // Classes, arrays and strings yield an in-place pointer. A bare reference, null or primitive
      // does not, and has no place at the top level.
      if (!std::holds_alternative<NrbfInline>(record(type))) throw Refused("a top-level record that is not an object");
    }
    if (!graph_.Root()) throw Refused("the root object is missing");
    return std::move(graph_);
  }

 private:
  // Plain little-endian reads.
  void need(size_t n) const {
    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n.
    if (in_.size() - pos_ < n) throw Refused("truncated at byte " + std::to_string(pos_));
  }
  size_t left() const { return in_.size() - pos_; }
  template <class T>
  T fixed() {
    need(sizeof(T));
    std::array<uint8_t, sizeof(T)> raw;
    std::memcpy(raw.data(), in_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    // The stream is little-endian, so the bytes are turned round on a big-endian machine.
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    return std::bit_cast<T>(raw);
  }
  uint8_t u8() { return fixed<uint8_t>(); }
  int32_t i32() { return fixed<int32_t>(); }

  int32_t count(const char* what) {
    int32_t n = i32();
    if (n < 0) throw Refused(std::string("negative ") + what);
    return n;
  }

  // A text with its length in front, seven bits per byte, lowest first, the high bit meaning that
  // more follow. The bytes AC 02 give 44 + (2 << 7) = 300.
  std::string lps() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Allows five length bytes at most, with shifts 0 to 28.
      if (shift > 28) throw Refused("string length too long");
      uint8_t b = u8();
      length |= uint32_t(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > uint32_t(INT32_MAX)) throw Refused("string length too long");
    // Checked before the string is built, so a false length cannot cause a large allocation.
    need(length);
    std::string text(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
    return text;
  }

  // The id and name are not kept, but they must be consumed to reach the next record.
  void library() {
    i32();
    lps();
  }

  PrimitiveType primitiveType() {
    uint8_t code = u8();
    if (!isPrimitiveType(code)) throw Refused("unknown primitive type " + std::to_string(code));
    return PrimitiveType(code);
  }

  int64_t utf8Char() {
    uint8_t lead = u8();
    int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
    if (extra < 0) throw Refused("bad character");
    // The mask strips the length bits of the lead byte: 1F, 0F or 07 for one, two or three further
    // bytes. C3 A9 gives 3, then (3 << 6) | 29 hex, which is E9.
    int64_t code = extra ? lead & (0x3f >> extra) : lead;
    for (int i = 0; i < extra; ++i) code = (code << 6) | (u8() & 0x3f);
    return code;
  }

  NrbfValue primitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return u8() != 0;
      case PrimitiveType::Byte: return int64_t(u8());
      case PrimitiveType::SByte: return int64_t(fixed<int8_t>());
      case PrimitiveType::Char: return utf8Char();
      case PrimitiveType::Decimal: return lps();
      case PrimitiveType::Double: return fixed<double>();
      case PrimitiveType::Single: return fixed<float>();
      case PrimitiveType::Int16: return int64_t(fixed<int16_t>());
      case PrimitiveType::UInt16: return int64_t(fixed<uint16_t>());
      case PrimitiveType::Int32: return int64_t(fixed<int32_t>());
      case PrimitiveType::UInt32: return int64_t(fixed<uint32_t>());
      case PrimitiveType::Int64:
      // Times are passed on as their raw 64 bits.
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return fixed<int64_t>();
      // Kept unsigned, since the upper half of its range does not fit int64_t.
      case PrimitiveType::UInt64: return fixed<uint64_t>();
    }
    throw Refused("unknown primitive type");
  }

  static size_t primitiveSize(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Double: case PrimitiveType::Int64: case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan: case PrimitiveType::DateTime: return 8;
      case PrimitiveType::Single: case PrimitiveType::Int32: case PrimitiveType::UInt32: return 4;
      case PrimitiveType::Int16: case PrimitiveType::UInt16: return 2;
      // Char and Decimal vary in length, so 1 is their lower bound rather than their size.
      default: return 1;
    }
  }

  // Returns an index because the vector may move its objects as it grows. If an id occurs twice,
  // byId keeps the first object.
  size_t addObject(int32_t id, NrbfObject object) {
    graph_.objects.push_back(std::move(object));
    graph_.byId.emplace(id, graph_.objects.size() - 1);
    return graph_.objects.size() - 1;
  }

  // Counts the open class and array records for as long as it is in scope. The limit keeps a
  // deeply nested stream from exhausting the call stack.
  struct Nested {
    explicit Nested(int& depth) : depth_(depth) {
      if (++depth_ > kMaxDepth) throw Refused("records nested too deeply");
    }
    ~Nested() { --depth_; }
    int& depth_;
  };

  // A record whose type byte has just been read, in a member or element position.
  NrbfValue record(uint8_t type) {
    switch (Record(type)) {
      case Record::ClassWithId:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes: return NrbfInline{classRecord(Record(type))};
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers: throw Refused("class records without member types are not read");
      case Record::BinaryObjectString: {
        // Read in its own statement, because the arguments of addObject may be evaluated in either
        // order and the id comes before the text.
        int32_t id = i32();
        return NrbfInline{addObject(id, {NrbfObject::Kind::String, lps(), {}, {}})};
      }
      case Record::BinaryArray:
      case Record::ArraySinglePrimitive:
      case Record::ArraySingleObject:
      case Record::ArraySingleString: return NrbfInline{arrayRecord(Record(type))};
      case Record::MemberPrimitiveTyped: return primitive(primitiveType());
      case Record::MemberReference: return NrbfRef{i32()};
      case Record::ObjectNull: return std::monostate{};
      // Null runs end up here when they stand in a member position; only objectElements accepts
      // them. The type byte has just been read, hence pos_ - 1.
      default: throw Refused("unexpected record " + std::to_string(type) + " at byte " + std::to_string(pos_ - 1));
    }
  }

  // Library records may stand in front of a nested object, so they are skipped here.
  uint8_t recordType() {
    uint8_t type = u8();
    while (type == uint8_t(Record::BinaryLibrary)) {
      library();
      type = u8();
    }
    return type;
  }

  std::shared_ptr<const ClassLayout> layout(Record type, int32_t& id) {
    id = i32();
    // The short form holds the object's own id and then the id of an earlier object whose
    // description it shares.
    if (type == Record::ClassWithId) {
      auto it = layouts_.find(i32());
      if (it == layouts_.end()) throw Refused("a class record refers to unknown metadata");
      return it->second;
    }
    auto described = std::make_shared<ClassLayout>();
    described->name = lps();
    int32_t members = count("member count");
    // Each name takes at least one byte, so a count above the remaining bytes cannot be genuine.
    if (members > int32_t(left())) throw Refused("member count beyond the stream");
    for (int32_t i = 0; i < members; ++i) described->names.push_back(lps());
    for (int32_t i = 0; i < members; ++i) {
      uint8_t code = u8();
      if (code > uint8_t(BinaryType::PrimitiveArray)) throw Refused("unknown member type " + std::to_string(code));
      described->types.push_back({BinaryType(code)});
    }
    // The stream holds all names, then all type codes, then the extra details of those types that
    // have any, so the three loops cannot be merged.
    for (MemberType& t : described->types) {
      if (t.binary == BinaryType::Primitive || t.binary == BinaryType::PrimitiveArray) t.primitive = primitiveType();
      if (t.binary == BinaryType::SystemClass) lps();
      if (t.binary == BinaryType::Class) {
        lps();
        i32();
      }
    }
    if (type == Record::ClassWithMembersAndTypes) i32();  // library id
    // Stored before the members are read, so nested objects of the same class can already refer to
    // it.
    layouts_[id] = described;
    return described;
  }

  size_t classRecord(Record type) {
    Nested nested(depth_);
    int32_t id = 0;
    std::shared_ptr<const ClassLayout> described = layout(type, id);
    size_t index = addObject(id, {NrbfObject::Kind::Class, described->name, {}, {}});
    std::vector<std::pair<std::string, NrbfValue>> members;
    for (size_t i = 0; i < described->names.size(); ++i) {
      const MemberType& t = described->types[i];
      // A primitive member stands as a bare value with no record type in front, so its type must
      // come from the layout.
      NrbfValue value = t.binary == BinaryType::Primitive ? primitive(t.primitive) : record(recordType());
      members.emplace_back(described->names[i], std::move(value));
    }
    // Looked up again by index, since reading the members may have added objects and moved the
    // vector.
    graph_.objects[index].members = std::move(members);
    return index;
  }

  int32_t arrayLength() {
    int32_t length = count("array length");
    // The running total matters because a null run of a few bytes can stand for a huge number of
    // elements, and many arrays could each stay below the single limit.
    if (length > kMaxArrayLength || (elements_ += length) > kMaxElements) throw Refused("array too large");
    return length;
  }

  size_t arrayRecord(Record type) {
    Nested nested(depth_);
    int32_t id = i32();
    MemberType element{BinaryType::Object};
    int32_t length = 0;
    if (type == Record::BinaryArray) {
      // The shape is followed by the rank, which must be 1.
      if (u8() != uint8_t(ArrayShape::Single) || i32() != 1) throw Refused("only single-dimension arrays are read");
      length = arrayLength();
      uint8_t code = u8();
      if (code > uint8_t(BinaryType::PrimitiveArray)) throw Refused("unknown element type");
      element.binary = BinaryType(code);
      if (element.binary == BinaryType::Primitive || element.binary == BinaryType::PrimitiveArray) element.primitive = primitiveType();
      if (element.binary == BinaryType::SystemClass) lps();
      if (element.binary == BinaryType::Class) {
        lps();
        i32();
      }
    } else {
      length = arrayLength();
      if (type == Record::ArraySinglePrimitive) element = {BinaryType::Primitive, primitiveType()};
    }
    size_t index = addObject(id, {NrbfObject::Kind::Array, {}, {}, {}});
    // The right side is evaluated first, so objects[index] is looked up after nested records have
    // been added.
    graph_.objects[index].elements = element.binary == BinaryType::Primitive ? primitives(element.primitive, length)
                                                                              : objectElements(length);
    return index;
  }

  std::vector<NrbfValue> primitives(PrimitiveType type, int32_t length) {
    // Checked before the reserve: 1000 Int32 values need 4000 bytes left in the stream.
    need(size_t(length) * primitiveSize(type));
    std::vector<NrbfValue> values;
    values.reserve(size_t(length));
    for (int32_t i = 0; i < length; ++i) values.push_back(primitive(type));
    return values;
  }

  std::vector<NrbfValue> objectElements(int32_t length) {
    std::vector<NrbfValue> values;
    while (values.size() < size_t(length)) {
      uint8_t type = recordType();
      int64_t nulls = type == uint8_t(Record::ObjectNullMultiple256) ? int64_t(u8())
                      : type == uint8_t(Record::ObjectNullMultiple)  ? int64_t(i32())
                                                                     : -1;
      // -1 marks an ordinary record. A negative count read from the stream also lands here, and
      // record refuses the null-run type.
      if (nulls < 0) {
        values.push_back(record(type));
        continue;
      }
      // With 5 of 8 elements read, a run may cover 1 to 3.
      if (nulls < 1 || nulls > int64_t(length) - int64_t(values.size())) throw Refused("null run beyond the array");
      // New elements are default-constructed, which for NrbfValue means null.
      values.resize(values.size() + size_t(nulls));
    }
    return values;
  }

  std::span<const uint8_t> in_;
  size_t pos_ = 0;
  int depth_ = 0;
  int64_t elements_ = 0;
  NrbfGraph graph_;
  // Keyed by the id of the describing object. Shared ownership keeps a layout alive while its
  // members are being read, even if a nested record replaces the entry.
  std::map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

}  // namespace

// The error is written only on failure, and no partial graph is returned.
std::optional<NrbfGraph> Read(std::span<const uint8_t> bytes, std::string& error) {
  try {
    return Parser(bytes).Run();
  } catch (const Refused& refused) {
    error = refused.what();
  } catch (const std::bad_alloc&) {
    error = "out of memory";
  }
  return std::nullopt;
}

}  // namespace NrbfReader
