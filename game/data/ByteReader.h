#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/data/BetterList.h"

// Reads a table file line by line and record by record in the game's CSV dialect:
// commas between cells, double quotes around cells that hold commas, quotes or line
// breaks, two quotes for one inside them, and the two characters \n for a line feed.
class ByteReader {
 public:
  // The bytes are borrowed: they must outlive the reader.
  explicit ByteReader(std::string_view bytes) : mBuffer(bytes) {}
  ByteReader() = default;  // no data: canRead is false at once

  bool canRead() const { return mBuffer.data() != nullptr && mOffset < mBuffer.size(); }

  std::optional<std::string> ReadLine(bool skipEmptyLines = true);
  static std::string ReadLine(std::string_view buffer, size_t start, size_t count);

  // The next record's cells, or none at the end of the data. The row is shared by every
  // reader and is only valid until the next ReadCSV call on any of them.
  BetterList<std::string>* ReadCSV();

  // The 1-based line on which the last record read began (for error messages).
  int recordLine() const { return mRecordLine; }

 private:
  bool EndsLine(size_t at) const;

  std::string_view mBuffer;
  size_t mOffset = 0;
  int mLines = 0;  // line breaks passed
  int mLineStart = 0;
  int mRecordLine = 0;
  static inline BetterList<std::string> mTemp;
};
