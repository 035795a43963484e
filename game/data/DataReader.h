#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "game/data/BetterList.h"
#include "game/data/DataTable.h"
#include "game/data/FieldTable.h"

// Turns a table resource ("Data/" + file name) into typed records by matching the header's
// column names to the fields a record type lists (T::Fields()).
//
// Malformed tables: a table without a header line loads as an empty list, and a data row
// with more non-empty cells than the header has columns is left out (its cells would land
// in the wrong fields); both are logged with the file and line. A number outside its
// column's range is brought to the nearer end of it, logged with file, line and column.
namespace DataReader {

// The table text of a loaded resource, or none.
const std::string* GetBytes(const TextAsset* asset);

// Walks a table: `onHeader` gets the column names, `onRow` each data row's cells (marker
// column dropped) with the line the row began on. False when the table has no header.
bool WalkTable(std::string_view fileName, std::string_view bytes,
               const std::function<void(const BetterList<std::string>& header)>& onHeader,
               const std::function<void(const BetterList<std::string>& row, int line)>& onRow);

void LogBadCell(std::string_view fileName, std::string_view fieldName, std::string_view cell,
                std::string_view suffix);
// A number outside its column's range, with the value used instead.
void LogOutOfRange(std::string_view fileName, int line, std::string_view fieldName, std::string_view cell,
                   FieldRange range, int32_t used);
void LogBadKey(std::string_view fieldName, std::string_view keyName, std::string_view typeName,
               size_t index, const KeyValue& key);

// Records of a table text. With a map field name, every column whose name begins with "_"
// is also put, name -> cell text, into that map of each record.
template <class T>
std::shared_ptr<std::vector<T>> ReadRecords(std::string_view fileName, std::string_view bytes,
                                            const std::string* dicDataName = nullptr) {
  const FieldTable<T>& fields = T::Fields();
  const Field<T>* mapField = dicDataName ? FindField(fields, *dicDataName) : nullptr;
  if (mapField && mapField->kind != FieldKind::Map) mapField = nullptr;
  std::vector<std::string> names;
  std::vector<const Field<T>*> columns;
  auto list = std::make_shared<std::vector<T>>();

  auto onHeader = [&](const BetterList<std::string>& header) {
    for (const std::string& name : header) {
      names.push_back(name);
      const Field<T>* field = FindField(fields, name);
      columns.push_back(field && field->kind != FieldKind::Map ? field : nullptr);
    }
  };
  auto onRow = [&](const BetterList<std::string>& row, int line) {
    T& record = list->emplace_back();
    int count = std::min<int>(row.size, int(columns.size()));
    for (int k = 0; k < count; ++k) {
      const std::string& cell = row[k];
      if (mapField && !names[k].empty() && names[k][0] == '_') (*mapField->textMap(record))[names[k]] = cell;
      if (cell.empty() || !columns[k]) continue;
      const Field<T>& field = *columns[k];
      if (field.assign(record, cell)) {
        if (std::optional<int32_t> used = field.limit ? field.limit(record) : std::nullopt)
          LogOutOfRange(fileName, line, field.name, cell, *field.range, *used);
        continue;
      }
      if (field.kind == FieldKind::Enum) LogBadCell(fileName, field.name, cell, dicDataName ? "" : ":ex:");
      else LogBadCell(fileName, field.name, cell, "  ID " + row[0]);
    }
  };
  WalkTable(fileName, bytes, onHeader, onRow);
  return list;
}

// The records of "Data/" + fileName in file order; none (and a warning) when it is missing.
template <class T>
std::shared_ptr<std::vector<T>> LoadImportData(const std::string& fileName) {
  const std::string* bytes = GetBytes(Resources::Load<TextAsset>("Data/" + fileName));
  if (!bytes) {
    Log::Warning("not found file :" + fileName);
    return nullptr;
  }
  return ReadRecords<T>(fileName, *bytes);
}

// Like LoadImportData, also filling the map field `dicDataName` from the "_" columns.
// A missing file gives none without a warning.
template <class T>
std::shared_ptr<std::vector<T>> LoadImportDicData(const std::string& fileName, const std::string& dicDataName) {
  const std::string* bytes = GetBytes(Resources::Load<TextAsset>("Data/" + fileName));
  if (!bytes) return nullptr;
  return ReadRecords<T>(fileName, *bytes, &dicDataName);
}

template <class K>
const K* KeyOf(const KeyValue& value) {
  return std::get_if<K>(&value);
}

// The records keyed by the named field; the first row with a key wins, later ones and rows
// without a key are logged and left out. None for a none list; empty for an unknown field.
template <class K, class T>
std::shared_ptr<DataTable<K, T>> LoadTable(std::shared_ptr<std::vector<T>> list, std::string_view keyName) {
  if (!list) return nullptr;
  auto table = std::make_shared<DataTable<K, T>>();
  table->rows = list;
  table->map.reserve(list->size());
  const Field<T>* field = FindField(T::Fields(), keyName);
  if (!field) return table;
  for (size_t i = 0; i < list->size(); ++i) {
    T& record = (*list)[i];
    KeyValue key = field->read(record);
    const K* typed = KeyOf<K>(key);
    if (!typed || !table->map.emplace(*typed, &record).second)
      LogBadKey(field->name, keyName, TypeName<T>(), i, key);
  }
  return table;
}

template <class K, class T>
std::shared_ptr<DataTable<K, T>> LoadTable(const std::string& fileName, std::string_view keyName) {
  return LoadTable<K, T>(LoadImportData<T>(fileName), keyName);
}

// The records grouped by the named field. Empty when the list is none or has no such field.
template <class K, class T>
std::shared_ptr<DataGroups<K, T>> LoadTableList(std::shared_ptr<std::vector<T>> list, std::string_view keyName) {
  auto groups = std::make_shared<DataGroups<K, T>>();
  const Field<T>* field = FindField(T::Fields(), keyName);
  if (!list || !field) return groups;
  groups->rows = list;
  for (size_t i = 0; i < list->size(); ++i) {
    T& record = (*list)[i];
    KeyValue key = field->read(record);
    if (const K* typed = KeyOf<K>(key)) groups->map[*typed].push_back(&record);
    else LogBadKey(field->name, keyName, TypeName<T>(), i, key);
  }
  return groups;
}

template <class K, class T>
std::shared_ptr<DataGroups<K, T>> LoadTableList(const std::string& fileName, std::string_view keyName) {
  return LoadTableList<K, T>(LoadImportData<T>(fileName), keyName);
}

template <class K, class T>
std::shared_ptr<DataTable<K, T>> LoadDicTable(const std::string& fileName, std::string_view keyName,
                                              const std::string& dicDataName) {
  return LoadTable<K, T>(LoadImportDicData<T>(fileName, dicDataName), keyName);
}

template <class K, class T>
T* GetTableRow(const std::shared_ptr<DataTable<K, T>>& table, const K& key) {
  if (!table) return nullptr;
  auto it = table->map.find(key);
  return it == table->map.end() ? nullptr : it->second;
}

template <class K, class T>
std::vector<T*>* GetTableList(const std::shared_ptr<DataGroups<K, T>>& groups, const K& key) {
  if (!groups) return nullptr;
  auto it = groups->map.find(key);
  return it == groups->map.end() ? nullptr : &it->second;
}

}  // namespace DataReader
