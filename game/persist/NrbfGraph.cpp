/*
 * Finds members by name, where the first of two equal names wins, and follows a value to its
 * object, giving null when there is none.
 */
#include "game/persist/NrbfGraph.h"

const NrbfValue* NrbfObject::Member(const std::string& memberName) const {
  for (auto& [name, value] : members)
    if (name == memberName) return &value;
  return nullptr;
}

const NrbfObject* NrbfGraph::Resolve(const NrbfValue& value) const {
  if (const NrbfInline* in = std::get_if<NrbfInline>(&value)) return in->index < objects.size() ? &objects[in->index] : nullptr;
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  if (!ref) return nullptr;
  auto it = byId.find(ref->id);
  return it == byId.end() ? nullptr : &objects[it->second];
}
