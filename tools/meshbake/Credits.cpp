/*
 * Builds a Markdown credits text from the source strings of the kinds and writes it to a file.
 * Each string is split into an archive and a model entry, and each library in the table collects
 * the kinds of its archive. A model used under several names gets one table row listing them all,
 * and a library with no kinds is left out.
 */
#include "tools/meshbake/Credits.h"

#include <map>
#include <set>

#include "engine/core/Files.h"

namespace {

// The archive must equal the text between "sh3f:" and the first slash of a source, and an archive
// needs an entry here for its models to be credited. An empty notice prints nothing.
struct Library {
  const char* archive;
  const char* title;
  const char* licence;
  const char* notice;
};

const Library kLibraries[] = {
    {"BlendSwap-CC-0", "Blend Swap CC-0 models (Sweet Home 3D furniture library, converted by Emmanuel Puybaret / eTeks)",
     "CC0 1.0 (public domain), http://creativecommons.org/choose/zero/",
     "Credit is not required by the licence; the creators are listed with thanks."},
    {"BlendSwap-CC-BY", "Blend Swap CC-BY models (Sweet Home 3D furniture library, converted by Emmanuel Puybaret / eTeks)",
     "Creative Commons Attribution 3.0, http://creativecommons.org/licenses/by/3.0/", ""},
    {"KatorLegaz", "Models by Andrew Kator & Jennifer Legaz (Sweet Home 3D furniture library)",
     "Creative Commons Attribution 3.0 United States, http://creativecommons.org/licenses/by/3.0/us/",
     "(C) Copyright Andrew Kator & Jennifer Legaz."},
    {"Scopia", "Models by Scopia Visual Interfaces Systems, s.l. (http://www.scopia.es) and Emmanuel PUYBARET / eTeks",
     "Creative Commons Attribution 3.0 Unported, http://creativecommons.org/licenses/by/3.0/",
     "(C) Copyrights 2014-2020 Emmanuel PUYBARET / eTeks <info@eteks.com> and Scopia Visual Interfaces Systems, s.l."},
};

// "sh3f:Scopia/chair" gives "Scopia". Any source without the prefix gives an empty string, which
// matches no library.
std::string ArchiveOf(const KindRow& k) {
  if (k.source.rfind("sh3f:", 0) != 0) return "";
  std::string rest = k.source.substr(5);
  // Without a slash find returns npos, and the whole rest is taken as the archive.
  return rest.substr(0, rest.find('/'));
}

}  // namespace

std::string CreditsText(const std::vector<KindRow>& kinds) {
  std::string out =
      "# Credits\n\n"
      "The 3D models below come from the furniture libraries of Sweet Home 3D, as installed by the\n"
      "Debian package `sweethome3d-furniture` (read at build time from\n"
      "/usr/share/sweethome3d/furniture/). Each archive carries its licence in LICENSE.TXT.\n"
      "The models were reduced, recoloured to vertex colours and rescaled for the game.\n"
      "Every other object, the boxes, the ball, the magnet, the bomb, floors and walls are made\n"
      "by the game's own build tools.\n";
  for (const Library& lib : kLibraries) {
    // Ordered containers sort the rows and names and drop duplicates, so the order of the kinds
    // does not change the order of the output.
    std::map<std::string, std::set<std::string>> byModel;  // model entry -> names used
    std::map<std::string, std::string> creator;
    for (const KindRow& k : kinds) {
      if (ArchiveOf(k) != lib.archive) continue;
      // The prefix holds no slash, so the first one ends the archive name and the rest is the
      // model entry.
      std::string entry = k.source.substr(k.source.find('/') + 1);
      byModel[entry].insert(k.name);
      // When several kinds share a model, the creator of the last one is shown.
      creator[entry] = k.creator;
    }
    if (byModel.empty()) continue;
    out += std::string("\n## ") + lib.title + "\n\nLicence: " + lib.licence + "\n";
    if (*lib.notice) out += std::string("\n") + lib.notice + "\n";
    out += "\n| Model | Used as | Creator |\n|---|---|---|\n";
    for (auto& [entry, names] : byModel) {
      std::string used;
      for (const std::string& n : names) used += (used.empty() ? "" : ", ") + n;
      out += "| " + entry + " | " + used + " | " + creator[entry] + " |\n";
    }
  }
  return out;
}

bool WriteCredits(const std::vector<KindRow>& kinds, const std::string& path) {
  return Files::WriteAtomic(path, CreditsText(kinds));
}
