// Prints a level snapshot file ("PlayerSave.dat") as text.
//   snapdump [--objects] [FILE]
// Without FILE it reads the snapshot of the persistent data directory. --objects lists the
// stream's objects as read, which helps with files that are not a valid snapshot.
#include <cstdio>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/persist/DataSaveManager.h"
#include "game/persist/LevelSnapshot.h"
#include "game/persist/NrbfReader.h"

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The column width for ItemId includes the quotes, so ids of up to six characters stay aligned.
void printItems(const char* name, const std::vector<ItemInfoData>& items) {
  std::printf("%s: %zu\n", name, items.size());
  for (const ItemInfoData& item : items)
    std::printf("  ItemId %-8s ItemIndex %-4d Pos %s Rot %s\n", quoted(item.ItemId).c_str(), item.ItemIndex,
                item.Pos.ToString().c_str(), item.Rot.ToString().c_str());
}

void printLevel(const LevelInfoData& level) {
  // A level without IsFinish is only marked: its fields and lists still print, and the program
  // still exits with 0.
  std::printf("LevelInfoData%s\n", level.IsFinish ? "" : " (incomplete: IsFinish is false)");
  std::printf("LevelId %d, LevelDataId %s, RemainTime %d, CurStar %d, CurMatchNum %d\n", level.LevelId,
              quoted(level.LevelDataId).c_str(), level.RemainTime, level.CurStar, level.CurMatchNum);
  printItems("itemLists", level.itemLists);
  printItems("SelectItemLists", level.SelectItemLists);
}

std::string valueText(const NrbfGraph& graph, const NrbfValue& value) {
  // Has one overload for each kind of value. It carries the graph because an inline value holds
  // only an index into the graph's objects.
  struct Printer {
    const NrbfGraph& graph;
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(uint64_t u) const { return std::to_string(u); }
    std::string operator()(float f) const { return std::to_string(f); }
    std::string operator()(double d) const { return std::to_string(d); }
    std::string operator()(const std::string& s) const { return s; }
    // References are printed, not followed, so objects that point at each other cannot cause
    // endless output. The number matches the "#" shown in the title of the target object.
    std::string operator()(NrbfRef r) const { return "-> #" + std::to_string(r.id); }
    std::string operator()(NrbfInline in) const {
      const NrbfObject& o = graph.objects[in.index];
      // A string object keeps its text in name and is shown directly; other objects appear by
      // index, to be looked up under the "object N" line.
      return o.kind == NrbfObject::Kind::String ? quoted(o.name) : "(object " + std::to_string(in.index) + ")";
    }
  };
  return std::visit(Printer{graph}, value);
}

void printObjects(const NrbfGraph& graph) {
  std::printf("root #%d\n", graph.rootId);
  // Turns the id-to-index map round so that the loop below can find an id by position. An object
  // without an id keeps the empty text and prints no "#".
  std::vector<std::string> ids(graph.objects.size());
  for (auto& [id, index] : graph.byId) ids[index] = " #" + std::to_string(id);
  for (size_t i = 0; i < graph.objects.size(); ++i) {
    const NrbfObject& o = graph.objects[i];
    std::string title = o.kind == NrbfObject::Kind::Class   ? "class " + quoted(o.name)
                        : o.kind == NrbfObject::Kind::Array ? "array of " + std::to_string(o.elements.size())
                                                            : "string " + quoted(o.name);
    std::printf("object %zu%s %s\n", i, ids[i].c_str(), title.c_str());
    // Both loops run for each object whatever its kind; an empty member or element list simply
    // prints nothing.
    for (auto& [name, value] : o.members) std::printf("  %s = %s\n", name.c_str(), valueText(graph, value).c_str());
    for (size_t e = 0; e < o.elements.size(); ++e)
      std::printf("  [%zu] %s\n", e, valueText(graph, o.elements[e]).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool objects = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--objects") objects = true;
    else if (arg == "--help" || arg == "-h" || !path.empty() || arg.starts_with("-")) {
      // Requested help goes to stdout with exit code 0. An unknown option or a second FILE, caught
      // by the path already being set, prints the same text to stderr and exits with 2.
      std::fputs("usage: snapdump [--objects] [FILE]\n", arg == "--help" || arg == "-h" ? stdout : stderr);
      return arg == "--help" || arg == "-h" ? 0 : 2;
    } else path = arg;
  }
  // Set before the first file access so that it already applies while the file is read and parsed.
  Log::SetConsoleLevel(Log::Level::Error);
  if (path.empty()) path = DataSaveManager::playerSavePath();
  std::optional<std::vector<unsigned char>> bytes = Files::ReadBytes(path);
  if (!bytes) {
    std::fprintf(stderr, "snapdump: cannot read %s\n", path.c_str());
    return 1;
  }
  std::string error;
  // This mode stops at the object graph and does not go through LevelSnapshot, so a stream that
  // parses but holds no level can still be listed.
  if (objects) {
    std::optional<NrbfGraph> graph = NrbfReader::Read(*bytes, error);
    if (!graph) {
      std::fprintf(stderr, "snapdump: %s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
    printObjects(*graph);
    return 0;
  }
  // The reader fills error when it returns nothing, and that text becomes the reason in the
  // message.
  std::optional<LevelInfoData> level = LevelSnapshot::Read(*bytes, error);
  if (!level) {
    std::fprintf(stderr, "snapdump: %s is not a level snapshot: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  printLevel(*level);
  return 0;
}
