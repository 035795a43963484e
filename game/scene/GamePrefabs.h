#pragma once

// Registers the templates the field loads by path: "Prefabs/Items/<ResName>" for every object
// kind (model, collider, rigid body, play object), "Prefabs/Container/<style>" and its "_low"
// variant (box model with its "MatchIdle" clip), the model preview stages, the rooms' shelves
// ("Prefabs/Game/..."), and the field's effects.
void RegisterGamePrefabs();

class GameObject;
struct EffectParams;
class ParticleSystem;
// A particle system set up from an effect file's settings, on the given object.
ParticleSystem* AddEffect(GameObject* host, const EffectParams& params);
ParticleSystem* AddEffect(GameObject* host, const char* effectName);
