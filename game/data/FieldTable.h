#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "game/data/TextParse.h"

// The names of an enumeration's members, for table cells that hold them. Specialise with
//   static constexpr std::array<std::pair<std::string_view, E>, N> members{...};
template <class E>
struct EnumMembers;

// A key read from a record: not set, a 32-bit integer or a string.
using KeyValue = std::variant<std::monostate, int32_t, std::string>;

enum class FieldKind { Int, String, Enum, Map };

// The values a number column accepts; a cell outside is brought to the nearer end.
struct FieldRange {
  int32_t min, max;
};

// One column a record type accepts: its name and how to store the cell text in the member.
// A record type lists them once:
//   static const FieldTable<ItemData>& Fields();   // {{"ID", &ItemData::ID}, ...}
template <class T>
struct Field {
  using TextMap = std::map<std::string, std::string>;

  std::string name;
  FieldKind kind;
  // Converts and stores the cell; a text that does not convert stores the zero value and
  // gives false.
  std::function<bool(T&, std::string_view)> assign;
  std::function<KeyValue(const T&)> read;
  std::function<TextMap*(T&)> textMap;  // FieldKind::Map only
  // A ranged number column: brings the stored value into `range` and gives the value now
  // stored, or none when it was inside already.
  std::optional<FieldRange> range;
  std::function<std::optional<int32_t>(T&)> limit;

  Field(std::string fieldName, int32_t T::*member, FieldRange accepted) : Field(std::move(fieldName), member) {
    range = accepted;
    limit = [member, accepted](T& record) -> std::optional<int32_t> {
      int32_t value = record.*member;
      if (value >= accepted.min && value <= accepted.max) return std::nullopt;
      record.*member = value < accepted.min ? accepted.min : accepted.max;
      return record.*member;
    };
  }

  Field(std::string fieldName, int32_t T::*member)
      : name(std::move(fieldName)), kind(FieldKind::Int) {
    assign = [member](T& record, std::string_view text) {
      auto value = TextParse::ParseInt32(text);
      record.*member = value.value_or(0);
      return value.has_value();
    };
    read = [member](const T& record) { return KeyValue(record.*member); };
  }

  Field(std::string fieldName, std::string T::*member)
      : name(std::move(fieldName)), kind(FieldKind::String) {
    assign = [member](T& record, std::string_view text) {
      record.*member = std::string(text);
      return true;
    };
    // An empty string is a key that was never set.
    read = [member](const T& record) {
      return (record.*member).empty() ? KeyValue() : KeyValue(record.*member);
    };
  }

  Field(std::string fieldName, TextMap T::*member) : name(std::move(fieldName)), kind(FieldKind::Map) {
    assign = [](T&, std::string_view) { return false; };
    read = [](const T&) { return KeyValue(); };
    textMap = [member](T& record) { return &(record.*member); };
  }

  // By member name or by the number of a member, both exact.
  template <class E>
    requires std::is_enum_v<E>
  Field(std::string fieldName, E T::*member) : name(std::move(fieldName)), kind(FieldKind::Enum) {
    assign = [member](T& record, std::string_view text) {
      for (auto& [memberName, value] : EnumMembers<E>::members) {
        if (memberName == text) {
          record.*member = value;
          return true;
        }
      }
      if (auto number = TextParse::ParseInt32(text)) {
        for (auto& [memberName, value] : EnumMembers<E>::members) {
          if (static_cast<int32_t>(value) == *number) {
            record.*member = value;
            return true;
          }
        }
      }
      record.*member = E{};
      return false;
    };
    read = [member](const T& record) { return KeyValue(static_cast<int32_t>(record.*member)); };
  }
};

template <class T>
using FieldTable = std::vector<Field<T>>;

template <class T>
const Field<T>* FindField(const FieldTable<T>& fields, std::string_view name) {
  for (const Field<T>& field : fields)
    if (field.name == name) return &field;
  return nullptr;
}
