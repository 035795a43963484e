// datacheck: loads every shipped table and checks ids between tables, level recipes against
// the object catalogue, and the texts the code asks for. Prints each problem; exits 1 on any.
#include <cstdio>
#include <string>

#include "tools/datacheck/Catalogue.h"

int main(int argc, char** argv) {
  std::string source = ".";
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--source") source = argv[++i];

  Catalogue data;
  data.Load();
  CheckTables(data);
  CheckLevels(data);
  CheckModels(data);
  CheckTexts(data, source);

  for (const std::string& problem : data.problems) std::printf("%s\n", problem.c_str());
  std::printf("datacheck: %zu kinds, %zu + %zu levels, %zu texts, %zu problems\n", data.items->size(),
              data.levels->size(), data.oldLevels->size(), data.texts->size(), data.problems.size());
  return data.problems.empty() ? 0 : 1;
}
