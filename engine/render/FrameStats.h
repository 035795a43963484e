#pragma once

// What the renderer did in the last frame, for benchmarks and the debug overlay.
struct FrameStats {
  int drawCalls = 0;        // every draw call, all passes
  int shadowDrawCalls = 0;  // of those, into the shadow map
  bool shadowMapKept = false;  // the shadow map of the last frame was still right and used again
  bool objectIdsWithColor = false;
  bool uiPictureKept = false;  // the UI was laid over from the last frame's picture, not drawn again  // the object-id picture came from the colour pass's own draws
  int uiDrawCalls = 0;      // of those, for the UI
  int objects = 0;          // mesh pieces drawn in the camera passes
  int instancedObjects = 0; // of those, drawn in instanced or merged calls
  int triangles = 0;
  int particles = 0;
  int cameras = 0;
  double cpuMilliseconds = 0;  // time spent issuing the frame (not waiting for the GPU)
};
