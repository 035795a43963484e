/*
 * Rebuilds the field's pieces in the colours of a newly chosen theme and swaps the material of the
 * ball's lower half.
 */
#include "game/scene/FieldThemeLook.h"

#include <algorithm>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/ThemeEvents.h"
#include "game/data/DataManager.h"
#include "game/scene/FieldTheme.h"

void FieldThemeLook::Awake() {
  ThemeEvents::ThemeChanged.Add([this](const std::string& id) { Apply(id); }, this);
}

// The handler captures this, so it must not outlive the component.
void FieldThemeLook::OnDestroy() { ThemeEvents::ThemeChanged.RemoveAll(this); }

void FieldThemeLook::Apply(const std::string& themeId) {
  if (themeId == current_) return;
  ThemeData* theme = DataManager::GetThemeDataById(themeId);
  std::optional<FieldColors> colors = theme ? FieldColorsOf(theme->mContainer) : std::nullopt;
  if (!colors) return;
  // Stored only once the colours are found, so a theme that failed can be applied again later.
  current_ = themeId;
  for (const Piece& piece : pieces) {
    if (!piece.mesh) continue;
    float radius = std::min({piece.size.x, piece.size.y, piece.size.z}) * 0.4f;
    piece.mesh->sharedMesh = Primitives::RoundedBox(piece.size, radius, piece.wall ? colors->wall : colors->floor);
  }
  if (ballBottom && !ballMats.empty()) {
    // Theme "3" takes material 2. Text that is no number reads as 0 and is clamped to the first
    // material, and too high an id to the last.
    int index = std::clamp(std::atoi(themeId.c_str()) - 1, 0, int(ballMats.size()) - 1);
    ballBottom->SetSharedMaterial(ballMats[index]);
  }
}
