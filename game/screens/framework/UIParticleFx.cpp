/*
 * Runs a pool of UI images as particles: Play emits a burst, and Update moves the living ones and
 * then adds the stream's new ones. Both go through emit, which takes a slot from freeSlot, fills
 * it with random values from the settings and places it with a zero-length step. Dead particles
 * keep their image object, hidden, for the next emit. The object has to be switched on before
 * Play: after a switch-off, OnEnable clears the pool and would wipe a burst made earlier.
 */
#include "game/screens/framework/UIParticleFx.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

UIParticleFx* UIParticleFx::AddTo(GameObject& root, const std::string& path, Settings settings, bool hidden) {
  GameObject* o = ui::FindChildObject(root, path);
  if (!o) return nullptr;
  auto* fx = o->AddComponent<UIParticleFx>();
  fx->settings = std::move(settings);
  if (hidden) o->SetActive(false);
  return fx;
}

// Living particles are kept, so playing again adds a burst to what is still in the air; only the
// stream's clock and its owed fraction restart.
void UIParticleFx::Play() {
  playing_ = true;
  streamTime_ = 0;
  owed_ = 0;
  for (int i = 0; i < settings.burst; ++i) emit();
}

void UIParticleFx::Stop() { playing_ = false; }

void UIParticleFx::Clear() {
  for (Particle& p : particles_) {
    p.alive = false;
    if (p.image) p.image->gameObject().SetActive(false);
  }
}

void UIParticleFx::OnDisable() {
  for (Particle& p : particles_) p.alive = false;
  playing_ = false;
  stale_ = true;
}

void UIParticleFx::OnEnable() {
  if (stale_) Clear();
  stale_ = false;
}

int UIParticleFx::AliveCount() const {
  return int(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

// The returned reference is good only until the next call, since adding a slot can move the whole
// vector.
UIParticleFx::Particle& UIParticleFx::freeSlot() {
  for (Particle& p : particles_)
    if (!p.alive) return p;
  if (int(particles_.size()) < settings.maxParticles) {
    GameObject* o = GameObject::Create("particle", &gameObject());
    ui::RectTransform::Of(*o);
    Particle p;
    p.image = o->AddComponent<ui::Image>();
    p.image->raycastTarget = false;
    particles_.push_back(p);
    return particles_.back();
  }
  // Full: the oldest particle starts again.
  return *std::max_element(particles_.begin(), particles_.end(),
                           [](const Particle& a, const Particle& b) { return a.age / a.life < b.age / b.life; });
}

void UIParticleFx::emit() {
  // With no slots allowed, freeSlot would have an empty list to choose the oldest from.
  if (settings.maxParticles <= 0) return;
  Particle& p = freeSlot();
  if (!settings.sprites.empty()) {
    const std::string& name = settings.sprites[Random::Range(0, int(settings.sprites.size()))];
    p.image->sprite = ui::layout::CurrentStyle().sprite ? ui::layout::CurrentStyle().sprite(name) : nullptr;
  }
  // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to 120
  // degrees.
  float angle = glm::radians(settings.direction + Random::Range(-0.5f, 0.5f) * settings.spread);
  float speed = Random::Range(settings.speed.x, settings.speed.y);
  p.pos = {Random::Range(-0.5f, 0.5f) * settings.area.x, Random::Range(-0.5f, 0.5f) * settings.area.y};
  p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
  // The floor keeps the life above zero, because step divides the age by it.
  p.life = std::max(0.01f, Random::Range(settings.lifetime.x, settings.lifetime.y));
  p.size = Random::Range(settings.size.x, settings.size.y);
  p.spin = Random::Range(settings.spin.x, settings.spin.y);
  p.angle = Random::Range(0.0f, 360.0f);
  p.age = 0;
  p.alive = true;
  p.image->gameObject().SetActive(true);
  // Places, sizes and colours the particle now, so that a reused image does not show its last
  // state until the next Update.
  step(p, 0);
}

void UIParticleFx::step(Particle& p, float dt) {
  p.age += dt;
  if (p.age >= p.life) {
    p.alive = false;
    p.image->gameObject().SetActive(false);
    return;
  }
  p.velocity += settings.gravity * dt;
  // The factor stops at zero, so a strong drag or a long frame halts the particle instead of
  // reversing it. A drag of 2 over 0.1 s leaves 0.8 of the speed.
  p.velocity *= std::max(0.0f, 1 - settings.drag * dt);
  p.pos += p.velocity * dt;
  p.angle += p.spin * dt;
  float t = p.age / p.life;
  glm::vec4 color = settings.startColor + (settings.endColor - settings.startColor) * t;
  // Twinkle replaces the faded alpha: zero at birth, the start colour's full alpha at half life,
  // zero again at the end.
  if (settings.twinkle) color.a = settings.startColor.a * std::sin(t * glm::pi<float>());
  p.image->color = color;
  Transform& tr = p.image->transform();
  tr.SetLocalPosition({p.pos, 0});
  tr.SetLocalEulerAngles({0, 0, p.angle});
  // At half life an endScale of 0.3 gives 0.65, so a size of 40 is drawn at 26.
  float scale = 1 + (settings.endScale - 1) * t;
  ui::RectTransform::Of(p.image->gameObject()).SetSizeDelta(glm::vec2(p.size * scale));
}

void UIParticleFx::Update() {
  float dt = Time::deltaTime;
  for (Particle& p : particles_)
    if (p.alive) step(p, dt);
  if (!playing_ || settings.rate <= 0) return;
  streamTime_ += dt;
  // Only emission ends here; the living particles were stepped above and go on to their own end.
  if (!settings.loop && streamTime_ > settings.duration) {
    playing_ = false;
    return;
  }
  // The fraction left over is carried between frames: a rate of 20 at 0.016 s owes 0.32 a frame,
  // so the fourth frame emits one and keeps 0.28.
  owed_ += settings.rate * dt;
  for (; owed_ >= 1; owed_ -= 1) emit();
}
