// Start-up cost of the game data: every shipped table read from disk and parsed.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "game/data/DataReader.h"

namespace {

// Both layers must go: the loaded text, so files are read from disk again, and the parsed tables,
// so InitData starts from nothing.
void Fresh() {
  Resources::UnloadAll();
  DataManager::Unload();
}

// What start-up does: every keyed table, files read anew.
void BM_InitData(benchmark::State& state) {
  for (auto _ : state) {
    // Runs inside the timed loop, so the cost of unloading the previous iteration's data is part
    // of the result.
    Fresh();
    DataManager::InitData();
    // Gives the loaded data a visible use, at the price of one lookup by id in each iteration.
    benchmark::DoNotOptimize(DataManager::GetItemDataById("55"));
  }
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMillisecond);

// Start-up plus the first request of every list view.
void BM_InitDataAndLists(benchmark::State& state) {
  for (auto _ : state) {
    Fresh();
    DataManager::InitData();
    // Fresh has cleared the data, so these are first requests in each iteration. The gap between
    // this result and BM_InitData is roughly what the list views add.
    benchmark::DoNotOptimize(DataManager::GetItemDataList());
    benchmark::DoNotOptimize(DataManager::GetLevelDataList());
    benchmark::DoNotOptimize(DataManager::GetStarRewardDataList());
    benchmark::DoNotOptimize(DataManager::GetExtraRewardDataList());
    benchmark::DoNotOptimize(DataManager::GetShopDataList());
    benchmark::DoNotOptimize(DataManager::GetThemeDataList());
    benchmark::DoNotOptimize(DataManager::GetMissionDataList());
    benchmark::DoNotOptimize(DataManager::GetFreeCoinsRewardDataList());
    benchmark::DoNotOptimize(DataManager::GetSpinRewardDataList());
    benchmark::DoNotOptimize(DataManager::GetMissionProgressDataList());
    benchmark::DoNotOptimize(DataManager::GetDailyChallengeDataList());
    benchmark::DoNotOptimize(DataManager::GetMonthRewardDataList());
  }
}
BENCHMARK(BM_InitDataAndLists)->Unit(benchmark::kMillisecond);

// Parsing alone, the largest tables from memory.
template <class T>
void BM_Parse(benchmark::State& state, const char* table) {
  Resources::UnloadAll();
  // Loaded once, ahead of the timed loop, so disk access stays out of the measurement.
  const TextAsset* asset = Resources::Load<TextAsset>(std::string("Data/") + table);
  if (!asset) {
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // needed to avoid using a null asset.
    state.SkipWithError("table not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(DataReader::ReadRecords<T>(table, asset->text));
  // Turns the time into a throughput figure: 10 iterations over 2,000 bytes count as 20,000 bytes.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(asset->text.size()));
}
// BENCHMARK registers functions that take only the state, so each wrapper fixes the record type
// and table name, which have to belong together.
void BM_ParseItemData(benchmark::State& state) { BM_Parse<ItemData>(state, "ItemData"); }
void BM_ParseLevelData(benchmark::State& state) { BM_Parse<LevelData>(state, "LevelData"); }
void BM_ParseLocalizationData(benchmark::State& state) { BM_Parse<LocalizationData>(state, "LocalizationData"); }
BENCHMARK(BM_ParseItemData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseLevelData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseLocalizationData)->Unit(benchmark::kMicrosecond);

}  // namespace
