#include "entities/RunBubbles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/pools/AutoTimers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

int32_t RunBubbles::Warm(const EntityBase& hero) {
  if (hero.m_EntityData == nullptr) return 0;
  std::vector<engine::Ref<engine::GameObject>> taken;
  engine::Ref<engine::GameObject> first = GameLogic::EffectGet(kPath);
  if (!first) return 0;
  taken.push_back(first);
  // One bubble per spacing walked, each out for its despawn time: at the
  // top speed (a rush when that is faster) that many at once, and one more
  // for the step that leaves a bubble just as the oldest is going.
  const AutoDespawn* despawn = first->GetComponent<AutoDespawn>();
  const float life = despawn != nullptr ? despawn->DespawnTime : 0.0f;
  const float speed = std::max(hero.m_EntityData->GetSpeed(), hero.m_EntityData->GetRushSpeed());
  const auto atOnce = static_cast<int32_t>(std::ceil(std::max(0.0f, life * speed) / kSpacing)) + 1;
  // Taken all at once (the idle ones first), then all given back.
  for (int32_t i = 1; i < atOnce; ++i)
    if (engine::Ref<engine::GameObject> o = GameLogic::EffectGet(kPath)) taken.push_back(o);
  for (const auto& o : taken)
    if (o) GameLogic::EffectCache(o.Get());
  return atOnce;
}
