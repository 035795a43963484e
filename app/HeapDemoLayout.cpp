#include "app/HeapDemoLayout.h"

namespace {

HeapDemoLayout build() {
  HeapDemoLayout l;
  const glm::vec4 palette[] = {
      {0.95f, 0.36f, 0.36f, 1},  // tomato
      {1.00f, 0.62f, 0.24f, 1},  // orange
      {1.00f, 0.85f, 0.30f, 1},  // sun
      {0.58f, 0.84f, 0.34f, 1},  // lime
      {0.26f, 0.72f, 0.50f, 1},  // leaf
      {0.25f, 0.78f, 0.80f, 1},  // teal
      {0.36f, 0.62f, 0.97f, 1},  // sky
      {0.44f, 0.45f, 0.92f, 1},  // indigo
      {0.68f, 0.46f, 0.90f, 1},  // violet
      {0.98f, 0.55f, 0.74f, 1},  // pink
      {0.98f, 0.97f, 0.93f, 1},  // cream
      {0.66f, 0.45f, 0.32f, 1},  // cocoa
  };
  const DemoShape shapes[] = {DemoShape::Cube, DemoShape::Ball, DemoShape::Can,   DemoShape::Cone, DemoShape::Capsule,
                              DemoShape::Donut, DemoShape::Bar, DemoShape::Coin, DemoShape::Dome};
  const float sizes[] = {0.78f, 0.80f, 0.78f, 0.84f, 0.86f, 0.86f, 0.95f, 0.74f, 0.80f};
  // 100 kinds: every shape in most colours, shifted so neighbours differ.
  for (int i = 0; i < 100; ++i) {
    int s = i % 9, c = (i * 5 + i / 9) % 12;
    l.kinds.push_back({shapes[s], palette[c], sizes[s]});
  }
  return l;
}

}  // namespace

const HeapDemoLayout& HeapLayout() {
  static const HeapDemoLayout layout = build();
  return layout;
}
