// meshbake: bakes the object kinds of the manifest and the field pieces into ".mdl" models,
// or draws contact sheets of what was baked.
//
//   meshbake --manifest M --containers C --furniture DIR --out ASSETS [--stamp FILE]
//   meshbake ... --sheet DIR        contact sheets of the baked models (PNG)
//   meshbake --manifest M --credits FILE    writes the credits of the third-party models
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/meshbake/BakeCache.h"
#include "tools/meshbake/ContactSheet.h"
#include "tools/meshbake/Credits.h"
#include "tools/meshbake/FieldPieces.h"
#include "tools/meshbake/KindBaker.h"

namespace {

// Keys keep their leading dashes. A missing option and an empty value both read as an empty
// string.
struct Options {
  std::map<std::string, std::string> values;
  std::string Get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? "" : it->second;
  }
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  // Arguments are taken in pairs. A last one without a partner is dropped, and a repeated key
  // keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) o.values[argv[i]] = argv[i + 1];
  return o;
}

// Runs job(i) for i in [0, count) on a few threads; returns the number of failures.
template <class Job>
int RunParallel(size_t count, Job job) {
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is forced.
  unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // Each worker has its own shelf, so threads do not share one. The job itself is shared by
      // reference, so its call must be safe to run concurrently.
      ArchiveShelf archives(job.furniture);
      // The atomic increment hands each index to one thread, and a failed job does not stop the
      // rest.
      for (size_t i = next++; i < count; i = next++)
        if (!job(i, archives)) ++failures;
    });
  for (std::thread& t : pool) t.join();
  return failures;
}

// One index range covers two lists, kinds first and field pieces after: with 100 kinds, index 103
// is piece 3. The pointers are borrowed, so the lists and the counter must outlive the run.
struct BakeJob {
  std::string furniture;
  const std::vector<KindRow>* kinds;
  const std::vector<FieldPiece>* pieces;
  std::string out;
  uint64_t tool;
  std::atomic<int>* baked;

  bool operator()(size_t i, ArchiveShelf& archives) const {
    if (i < kinds->size()) {
      const KindRow& kind = (*kinds)[i];
      std::string path = out + "/Models/Items/" + kind.resName + ".mdl";
      // The key mixes the manifest line with the tool's hash, so a change in either leads to a new
      // bake.
      uint64_t key = BakeCache::Hash(kind.line, tool);
      if (BakeCache::IsFresh(path, key)) return true;
      auto model = BakeKind(kind, archives);
      if (!model || !ModelFile::Save(path, *model)) return false;
      // The key is remembered after a successful save; a failed kind is therefore not recorded as
      // done.
      BakeCache::Remember(path, key);
      ++*baked;
      return true;
    }
    const FieldPiece& piece = (*pieces)[i - kinds->size()];
    std::string path = out + "/" + piece.path + ".mdl";
    uint64_t key = BakeCache::Hash(piece.inputs, tool);
    // A fresh model counts as success but not as baked, so a run with nothing to do reports 0
    // baked.
    if (BakeCache::IsFresh(path, key)) return true;
    auto model = piece.build();
    if (!model || !ModelFile::Save(path, *model)) {
      Log::Error("Field piece " + piece.path + " failed");
      return false;
    }
    BakeCache::Remember(path, key);
    ++*baked;
    return true;
  }
};

int Bake(const Options& o, const std::vector<KindRow>& kinds, const std::vector<ContainerRow>& boxes) {
  auto start = std::chrono::steady_clock::now();
  std::string out = o.Get("--out");
  // The folders are made before the threads start, so the jobs can save straight into them.
  for (const char* dir : {"/Models/Items", "/Models/Container", "/Models/Field", "/Models/Other"}) Files::EnsureDirectory(out + dir);
  std::vector<FieldPiece> pieces = FieldPieces(boxes);
  std::atomic<int> baked{0};
  BakeJob job{o.Get("--furniture"), &kinds, &pieces, out, BakeCache::ToolHash(), &baked};
  int failures = RunParallel(kinds.size() + pieces.size(), job);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("meshbake: %zu kinds, %zu field pieces, %d baked, %d failed, %.1f s\n", kinds.size(), pieces.size(),
              baked.load(), failures, seconds);
  // Any failure returns before the stamp is written, so a stamp from this run means that all
  // models were fresh or baked.
  if (failures) return 1;
  if (!o.Get("--stamp").empty()) Files::WriteAtomic(o.Get("--stamp"), std::to_string(kinds.size()) + " kinds\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = ParseOptions(argc, argv);
  auto kinds = ReadManifest(o.Get("--manifest"));
  if (!kinds) return 1;
  // Credits need just the manifest, so this mode ends before the containers are read.
  if (!o.Get("--credits").empty()) return WriteCredits(*kinds, o.Get("--credits")) ? 0 : 1;
  auto boxes = ReadContainers(o.Get("--containers"));
  if (!boxes) return 1;
  // The sheets get the output folder as input: this mode draws models from an earlier bake and
  // makes none.
  if (!o.Get("--sheet").empty()) return DrawContactSheets(*kinds, *boxes, o.Get("--out"), o.Get("--sheet")) ? 0 : 1;
  return Bake(o, *kinds, *boxes);
}
