/*
 * Splits table text into one header and its data rows and hands them to callbacks, so the record
 * templates need not know the raw layout. WalkTable pulls rows from a ByteReader, keeps those
 * marked in the first cell and takes the first kept row as the column names. The log helpers only
 * report a bad cell, number or key; what happens to the record is up to their caller.
 */
#include "game/data/DataReader.h"

#include "game/data/ByteReader.h"

namespace DataReader {
namespace {

// The mark may stand anywhere in the first cell. Rows without it are skipped with no log line, and
// the header needs it too.
bool IsDataRow(const BetterList<std::string>& row) {
  return row.size > 0 && row[0].find('*') != std::string::npos;
}

// Cells past the header that hold text: the row would not line up with the columns.
bool HasExtraCells(const BetterList<std::string>& row, int columns) {
  // Trailing empty cells are tolerated: under 3 columns, a row of 5 cells passes if the last two
  // are empty.
  for (int k = columns; k < row.size; ++k)
    if (!row[k].empty()) return true;
  return false;
}

std::string KeyText(const KeyValue& key) {
  if (auto* number = std::get_if<int32_t>(&key)) return std::to_string(*number);
  if (auto* text = std::get_if<std::string>(&key)) return *text;
  return "(none)";
}

}  // namespace

const std::string* GetBytes(const TextAsset* asset) { return asset ? &asset->text : nullptr; }

bool WalkTable(std::string_view fileName, std::string_view bytes,
               const std::function<void(const BetterList<std::string>& header)>& onHeader,
               const std::function<void(const BetterList<std::string>& row, int line)>& onRow) {
  ByteReader reader(bytes);
  // -1 means no header yet; 0 is a valid count, from a header holding nothing but its marker.
  int columns = -1;
  while (BetterList<std::string>* row = reader.ReadCSV()) {
    if (!IsDataRow(*row)) continue;
    // Dropped before the header is counted and before onRow, so cell k of a row belongs to column
    // name k.
    row->RemoveAt(0);
    if (columns < 0) {
      columns = row->size;
      onHeader(*row);
      continue;
    }
    if (HasExtraCells(*row, columns)) {
      Log::Error("error datafile=" + std::string(fileName) + " line " + std::to_string(reader.recordLine()) +
                 ": " + std::to_string(row->size) + " cells for " + std::to_string(columns) +
                 " columns, row left out");
      continue;
    }
    onRow(*row, reader.recordLine());
  }
  if (columns < 0) Log::Error("error datafile=" + std::string(fileName) + ": no header line, table is empty");
  return columns >= 0;
}

void LogBadCell(std::string_view fileName, std::string_view fieldName, std::string_view cell,
                std::string_view suffix) {
  Log::Error("error datafile=" + std::string(fileName) + " fieldinfo=" + std::string(fieldName) +
             " fieldinfoValue=" + std::string(cell) + std::string(suffix));
}

void LogOutOfRange(std::string_view fileName, int line, std::string_view fieldName, std::string_view cell,
                   FieldRange range, int32_t used) {
  Log::Error("error datafile=" + std::string(fileName) + " line " + std::to_string(line) + " column " +
             std::string(fieldName) + ": " + std::string(cell) + " is outside " + std::to_string(range.min) + ".." +
             std::to_string(range.max) + ", using " + std::to_string(used));
}

void LogBadKey(std::string_view fieldName, std::string_view keyName, std::string_view typeName,
               size_t index, const KeyValue& key) {
  Log::Info(std::string(fieldName) + " " + std::string(keyName));
  Log::Info(std::string(typeName));
  // Position in the record list from 0, not a file line, as skipped rows take no place in that
  // list.
  Log::Info(std::to_string(index));
  Log::Error(KeyText(key));
}

}  // namespace DataReader
