#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Image;
}

// A particle effect drawn in the UI: pictures from the atlases thrown out of the element's
// centre, falling, turning, shrinking and fading. A burst at Play, then an optional stream.
class UIParticleFx : public Cloneable<UIParticleFx> {
 public:
  UIParticleFx() = default;
  // A copy takes the settings, not the particles of the original.
  UIParticleFx(const UIParticleFx& other) : Cloneable(other), settings(other.settings) {}

  struct Settings {
    std::vector<std::string> sprites;  // one picked at random per particle
    int burst = 16;                    // particles at Play
    float rate = 0;                    // particles a second while it plays
    float duration = 1;                // of the stream; repeated when looping
    bool loop = false;
    glm::vec2 lifetime{0.6f, 1.0f};
    glm::vec2 speed{200, 420};         // units a second
    float direction = 90, spread = 360;  // degrees
    glm::vec2 area{0, 0};              // size of the box particles start in
    glm::vec2 gravity{0, -500};
    float drag = 0;                    // share of the speed lost per second
    glm::vec2 size{28, 56};
    float endScale = 0.3f;
    glm::vec2 spin{-200, 200};         // degrees a second
    glm::vec4 startColor{1}, endColor{1, 1, 1, 0};
    bool twinkle = false;              // alpha rises and falls over the life instead
    int maxParticles = 80;
  } settings;

  // Particles on the element at `path` below `root` (none when it is missing), switched off
  // until they are played when `hidden`.
  static UIParticleFx* AddTo(GameObject& root, const std::string& path, Settings settings, bool hidden = true);

  void Play();
  void Stop();   // no new particles; the living ones finish
  void Clear();  // every particle gone at once
  bool IsPlaying() const { return playing_; }
  int AliveCount() const;

  void Update() override;
  // Switched off, it forgets its particles (their pictures may be going away with it);
  // switched on again, it hides what was left.
  void OnDisable() override;
  void OnEnable() override;

 private:
  struct Particle {
    ui::Image* image = nullptr;
    glm::vec2 pos{0}, velocity{0};
    float age = 0, life = 1, size = 1, spin = 0, angle = 0;
    bool alive = false;
  };
  void emit();
  Particle& freeSlot();
  void step(Particle& p, float dt);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float streamTime_ = 0, owed_ = 0;
  bool stale_ = false;
};
