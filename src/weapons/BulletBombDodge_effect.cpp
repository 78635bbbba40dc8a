// Reading the effect's first emission and scaling it.
#include "weapons/BulletBombDodge_effect.h"

#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/res/ComponentTypes.h"

namespace {

// Scales an explosion effect relative to the emission it had when it awoke. Awake finds the child
// particle systems and records their burst counts and rates; SetScale multiplies those records,
// not the current values, so repeated calls do not compound. Awake therefore has to run before
// SetScale, which also re-sorts the gathered renderers from the object's current z.
engine::ParticleSystem* Child(engine::Transform* t, const char* name) {
  engine::Transform* c = t->Find(name);
  return c != nullptr ? c->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void BulletBombDodge_effect::Awake() {
  engine::Transform* t = transform();
  effect01 = Child(t, "effect01");
  effect02 = Child(t, "effect02");
  effect03 = Child(t, "effect03");
  effect04 = Child(t, "effect04");
  renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
  counts01.clear();
  if (effect01 != nullptr)
    for (const engine::ParticleBurst& b : effect01->emission.bursts) counts01.push_back(b.maxCount);
  // A missing child leaves its rate at 0, and SetScale then passes over that system.
  curve02_init = curve02 = effect02 != nullptr ? effect02->emission.rateOverTimeMultiplier() : 0.0f;
  curve04_init = curve04 = effect04 != nullptr ? effect04->emission.rateOverTimeMultiplier() : 0.0f;
}

void BulletBombDodge_effect::SetScale(float value) {
  // A lower z gives a higher order: z -3.7 becomes 3 and z 2.5 becomes -2. Truncation runs toward
  // zero, so -0.9 and 0.9 share order 0.
  const int order = static_cast<int>(std::trunc(-transform()->position().z));
  for (engine::Renderer* r : renderers) {
    // The list dates from Awake, so a renderer may have gone since.
    if (r == nullptr || !r->IsAlive()) continue;
    r->SetSortingLayerName("Player");
    r->SetSortingOrder(order);
  }
  if (effect01 != nullptr) {
    std::vector<engine::ParticleBurst>& bursts = effect01->emission.bursts;
    // Bounded by both lists, in case the bursts changed in number after Awake. A recorded count of
    // 15 at value 0.5 gives 7.5, cut to 7.
    for (size_t i = 0; i < bursts.size() && i < counts01.size(); ++i)
      bursts[i].maxCount = static_cast<int>(std::trunc(static_cast<float>(counts01[i]) * value));
  }
  curve02 = curve02_init * value;
  curve04 = curve04_init * value;
  if (effect02 != nullptr) effect02->emission.SetRateOverTimeMultiplier(curve02);
  if (effect04 != nullptr) effect04->emission.SetRateOverTimeMultiplier(curve04);
}

namespace {
const bool kBulletBombDodge_effectRegistered = [] {
  engine::ComponentTypes::Register<BulletBombDodge_effect>("BulletBombDodge_effect");
  return true;
}();
}  // namespace
