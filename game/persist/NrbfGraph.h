#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The objects of a .NET binary object stream, as read: class instances with named member
// values, arrays and strings. Values point at other objects either by object id (a reference
// record) or by position (a record written in place, as value types and strings are).
struct NrbfRef {
  int32_t id;
};
struct NrbfInline {
  size_t index;
};
// Null, a primitive (integers widened, Decimal as its text), or a pointer to an object.
using NrbfValue = std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, NrbfRef, NrbfInline>;

struct NrbfObject {
  enum class Kind { Class, Array, String };
  Kind kind = Kind::Class;
  std::string name;  // class name, or the string's text
  std::vector<std::pair<std::string, NrbfValue>> members;  // class
  std::vector<NrbfValue> elements;                          // array

  const NrbfValue* Member(const std::string& memberName) const;
};

struct NrbfGraph {
  int32_t rootId = 0;
  std::vector<NrbfObject> objects;
  std::map<int32_t, size_t> byId;

  // The object a value points at (by id or in place); none for null, primitives, dangling ids.
  const NrbfObject* Resolve(const NrbfValue& value) const;
  const NrbfObject* Root() const { return Resolve(NrbfRef{rootId}); }
};
