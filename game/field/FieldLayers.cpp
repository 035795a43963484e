/*
 * Gives the play-object layers their readable names in the engine's table.
 */
#include "game/field/FieldLayers.h"

void FieldLayers::RegisterNames() {
  Layers::SetName(Item, "Item");
  Layers::SetName(SelectItem, "SelectItem");
  Layers::SetName(ClickMatch, "ClickMatch");
  Layers::SetName(ClickSelect, "ClickSelect");
}
