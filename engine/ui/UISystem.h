#pragma once
#include <glm/vec2.hpp>

#include "engine/render/UIDrawList.h"

class GameObject;

namespace ui {

// The UI's part of every frame, hooked into the engine loop when the first Canvas wakes:
// pointer events before the updates (EventSystem), then, after the late updates, the layout
// of every canvas and the draw list the renderer shows.
void InstallUISystem();

// This frame's UI, for the renderer: every root canvas in sorting order, elements in
// hierarchy order, vertices in screen pixels. Built on the first call after the frame's layout.
const UIDrawList& CurrentDrawList();

void LayoutCanvases();
void BuildDrawList(UIDrawList& out);
// The topmost element under a screen point that takes pointer hits, or none.
GameObject* RaycastUI(glm::vec2 screen);

}  // namespace ui
