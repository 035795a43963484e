#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/persist/Nrbf.h"

// Writes the records of a .NET binary object stream (MS-NRBF), little-endian, as the
// standard formatter lays them out. The caller decides the objects and their order.
class NrbfWriter {
 public:
  struct Member {
    std::string name;
    Nrbf::BinaryType type;
    Nrbf::PrimitiveType primitive = Nrbf::PrimitiveType::Int32;  // for Primitive members
    std::string className;                                       // for SystemClass and Class members
    int32_t libraryId = 0;                                       // for Class members
  };

  void Header(int32_t rootId);
  void Library(int32_t id, const std::string& name);
  // A class described in full: one of a library, or one of the platform's own.
  void ClassWithMembersAndTypes(int32_t id, const std::string& name, const std::vector<Member>& members,
                                int32_t libraryId);
  void SystemClassWithMembersAndTypes(int32_t id, const std::string& name, const std::vector<Member>& members);
  // Another object of a class described before by the object `metadataId`.
  void ClassWithId(int32_t id, int32_t metadataId);
  void String(int32_t id, const std::string& text);
  void Reference(int32_t id);
  void Nulls(int32_t count);  // one null, or a run of them inside an array
  void ClassArray(int32_t id, int32_t length, const std::string& elementClass, int32_t libraryId);
  void MessageEnd();

  // Member values of primitive types.
  void Bool(bool value);
  void Int32(int32_t value);
  void Single(float value);

  const std::vector<uint8_t>& bytes() const { return out_; }

 private:
  void Byte(uint8_t value) { out_.push_back(value); }
  void Text(const std::string& text);  // length-prefixed UTF-8
  void Record(Nrbf::Record type) { Byte(uint8_t(type)); }
  void ClassInfo(int32_t id, const std::string& name, const std::vector<Member>& members);

  std::vector<uint8_t> out_;
};
