// Fuzz target: table text through the record reader and the loader, as a shipped or a
// tampered table would arrive. Built and run by tools/run-fuzz.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/ByteReader.h"
#include "game/data/DataReader.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/data/LocalizationData.h"

namespace {

template <class T, class Use>
void Load(std::string_view text, Use use) {
  auto records = DataReader::ReadRecords<T>("Fuzz", text);
  for (T& record : *records) use(record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Bad cells are logged on every row; past the last level nothing reaches the console.
  Log::SetConsoleLevel(static_cast<Log::Level>(int(Log::Level::Error) + 1));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ByteReader reader(text);
  while (BetterList<std::string>* row = reader.ReadCSV())
    for (const std::string& cell : *row) (void)cell.size();

  Load<ItemData>(text, [](ItemData& item) {
    item.GetPos();
    item.GetRot();
    item.GetUIPos();
    item.GetUIRot();
    (void)item.GetSelectScale();
  });
  Load<LevelData>(text, [](LevelData& level) {
    level.GetSizes();
    level.GetRandomColorId();
    (void)level.GetLevelTime();
  });
  Load<LocalizationData>(text, [](LocalizationData& row) { (void)row.GetText(10); });
  return 0;
}
