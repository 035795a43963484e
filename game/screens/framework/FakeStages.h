#pragma once

// Registers the two model preview stages: "Prefabs/Other/FakeObjRoot" (a camera on the
// extra-box and star-box anchors) and "Prefabs/Other/FakeItemsObjRoot" (a camera on a grid of
// object anchors for a theme's kinds).
void RegisterFakeStages();
