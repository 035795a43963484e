/*
 * Splits borrowed bytes into lines and joins lines into CSV records. ReadCSV pulls lines through
 * ReadLine, which moves the shared offset and line count, and collects cells in the static row
 * until a line ends outside quotes.
 */
#include "game/data/ByteReader.h"

#include "game/data/TextParse.h"

namespace {

std::string Unquote(std::string_view cell) { return TextParse::ReplaceAll(cell, "\"\"", "\""); }

// Runs on the raw line before it is split, so the two characters become a line feed inside and
// outside quotes alike.
std::string LineFeeds(std::string_view line) { return TextParse::ReplaceAll(line, "\\n", "\n"); }

}  // namespace

std::string ByteReader::ReadLine(std::string_view buffer, size_t start, size_t count) {
  return std::string(buffer.substr(start, count));
}

// Counts \r\n once, at its \n; a lone \r counts by itself.
bool ByteReader::EndsLine(size_t at) const {
  if (at >= mBuffer.size()) return false;
  if (mBuffer[at] == '\n') return true;
  return mBuffer[at] == '\r' && (at + 1 >= mBuffer.size() || mBuffer[at + 1] != '\n');
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  size_t max = mBuffer.size();
  if (skipEmptyLines) {
    // Skips every byte below 32, so blank lines, tabs and the \n left over from \r\n all go here.
    for (; mOffset < max && static_cast<unsigned char>(mBuffer[mOffset]) < 32; ++mOffset)
      mLines += EndsLine(mOffset);
  }
  if (mOffset >= max) {
    mOffset = max;
    return std::nullopt;
  }
  mLineStart = mLines + 1;
  size_t end = mOffset;
  while (end < max && mBuffer[end] != '\r' && mBuffer[end] != '\n') ++end;
  std::string line = ReadLine(mBuffer, mOffset, end - mOffset);
  mLines += EndsLine(end);
  mOffset = end + 1;
  return line;
}

BetterList<std::string>* ByteReader::ReadCSV() {
  mTemp.Clear();
  std::string line;
  bool insideQuotes = false;
  size_t cellStart = 0;

  while (canRead()) {
    if (insideQuotes) {
      std::optional<std::string> next = ReadLine(false);
      if (!next) return nullptr;
      line += '\n';
      line += LineFeeds(*next);
    } else {
      std::optional<std::string> next = ReadLine(true);
      if (!next) return nullptr;
      line = LineFeeds(*next);
      cellStart = 0;
      mRecordLine = mLineStart;
    }

    const size_t max = line.size();
    // After a line break inside quotes, the scan starts again at the open cell's first character,
    // now with the next line joined on.
    for (size_t i = cellStart; i < max; ++i) {
      char ch = line[i];
      if (ch == ',') {
        if (!insideQuotes) {
          mTemp.Add(line.substr(cellStart, i - cellStart));
          cellStart = i + 1;
        }
      } else if (ch == '"') {
        if (!insideQuotes) {
          insideQuotes = true;
          cellStart = i + 1;
        } else if (i + 1 >= max) {
          mTemp.Add(Unquote(std::string_view(line).substr(cellStart, i - cellStart)));
          return &mTemp;
        } else if (line[i + 1] == '"') {
          ++i;  // an escaped quote
        } else {
          mTemp.Add(Unquote(std::string_view(line).substr(cellStart, i - cellStart)));
          insideQuotes = false;
          if (line[i + 1] == ',') {
            ++i;
            cellStart = i + 1;
          }
        }
      }
    }

    // A comma at the end of the line leaves one more, empty cell: "a,b," gives three.
    if (cellStart >= max) {
      mTemp.Add(std::string());
      return &mTemp;
    }
    if (insideQuotes) continue;
    mTemp.Add(line.substr(cellStart));
    return &mTemp;
  }
  return nullptr;
}
