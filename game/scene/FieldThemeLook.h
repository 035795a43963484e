#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Material;
class MeshFilter;
class MeshRenderer;

// The field's floor, walls and the lower half of the theme ball take the colours of the
// current theme's box style, and change with it.
class FieldThemeLook : public Component {
 public:
  struct Piece {
    MeshFilter* mesh = nullptr;
    glm::vec3 size{1};
    bool wall = false;
  };
  std::vector<Piece> pieces;
  MeshRenderer* ballBottom = nullptr;
  std::vector<std::shared_ptr<Material>> ballMats;  // one per theme, in theme order

  void Awake() override;
  void OnDestroy() override;
  void Apply(const std::string& themeId);
  const std::string& CurThemeID() const { return current_; }

 private:
  std::string current_;
};
