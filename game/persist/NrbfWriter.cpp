/*
 * Appends each record's type byte and fields to one growing buffer, so the output follows the
 * order of the calls. A stream opens with Header and closes with MessageEnd; after a class record
 * the caller writes the member values in the order the members were listed. Ids, counts and order
 * go out unchecked, so keeping them consistent is the caller's job.
 */
#include "game/persist/NrbfWriter.h"

#include <bit>

using namespace Nrbf;

void NrbfWriter::Header(int32_t rootId) {
  Record(Record::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // version 1.0
  Int32(0);
}

void NrbfWriter::Library(int32_t id, const std::string& name) {
  Record(Record::BinaryLibrary);
  Int32(id);
  Text(name);
}

void NrbfWriter::ClassWithMembersAndTypes(int32_t id, const std::string& name, const std::vector<Member>& members,
                                          int32_t libraryId) {
  Record(Record::ClassWithMembersAndTypes);
  ClassInfo(id, name, members);
  Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(int32_t id, const std::string& name,
                                                const std::vector<Member>& members) {
  Record(Record::SystemClassWithMembersAndTypes);
  ClassInfo(id, name, members);
}

void NrbfWriter::ClassInfo(int32_t id, const std::string& name, const std::vector<Member>& members) {
  Int32(id);
  Text(name);
  Int32(int32_t(members.size()));
  // The format groups member data by kind, so this takes three passes in the same order. A
  // primitive followed by a Class member gives two names, two type bytes, the primitive's code,
  // then the class name and library id.
  for (const Member& m : members) Text(m.name);
  for (const Member& m : members) Byte(uint8_t(m.type));
  for (const Member& m : members) {
    if (m.type == BinaryType::Primitive) Byte(uint8_t(m.primitive));
    if (m.type == BinaryType::SystemClass) Text(m.className);
    if (m.type == BinaryType::Class) {
      Text(m.className);
      Int32(m.libraryId);
    }
  }
}

void NrbfWriter::ClassWithId(int32_t id, int32_t metadataId) {
  Record(Record::ClassWithId);
  Int32(id);
  Int32(metadataId);
}

void NrbfWriter::String(int32_t id, const std::string& text) {
  Record(Record::BinaryObjectString);
  Int32(id);
  Text(text);
}

void NrbfWriter::Reference(int32_t id) {
  Record(Record::MemberReference);
  Int32(id);
}

void NrbfWriter::Nulls(int32_t count) {
  if (count <= 0) return;
  // Picks the shortest record: 1 null takes one byte, 200 take two, 300 take five.
  if (count == 1) {
    Record(Record::ObjectNull);
  } else if (count < 256) {
    Record(Record::ObjectNullMultiple256);
    Byte(uint8_t(count));
  } else {
    Record(Record::ObjectNullMultiple);
    Int32(count);
  }
}

// Writes only the array's header; the caller must follow it with records covering `length`
// elements.
void NrbfWriter::ClassArray(int32_t id, int32_t length, const std::string& elementClass, int32_t libraryId) {
  Record(Record::BinaryArray);
  Int32(id);
  Byte(uint8_t(ArrayShape::Single));
  Int32(1);  // rank
  Int32(length);
  Byte(uint8_t(BinaryType::Class));
  Text(elementClass);
  Int32(libraryId);
}

void NrbfWriter::MessageEnd() { Record(Record::MessageEnd); }

void NrbfWriter::Bool(bool value) { Byte(value ? 1 : 0); }

void NrbfWriter::Int32(int32_t value) {
  auto u = uint32_t(value);
  // Low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) Byte(uint8_t(u >> shift));
}

void NrbfWriter::Single(float value) { Int32(std::bit_cast<int32_t>(value)); }

void NrbfWriter::Text(const std::string& text) {
  auto length = uint32_t(text.size());
  // The length counts bytes, seven bits at a time, low group first, with the high bit set while
  // more follow: 300 becomes AC 02. The loop tests at its end so that an empty text still writes
  // its 0 length.
  do {
    uint8_t b = length & 0x7f;
    length >>= 7;
    Byte(length ? b | 0x80 : b);
  } while (length);
  out_.insert(out_.end(), text.begin(), text.end());
}
