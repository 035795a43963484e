// libFuzzer harness for the level snapshot reader: any bytes are refused or read; what is
// read writes out and reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/persist/LevelSnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<LevelInfoData> level = LevelSnapshot::Read(std::span(data, size), error);
  if (!level) return 0;
  std::vector<uint8_t> written = LevelSnapshot::Write(*level);
  std::optional<LevelInfoData> again = LevelSnapshot::Read(written, error);
  if (!again || LevelSnapshot::Write(*again) != written) std::abort();
  return 0;
}
