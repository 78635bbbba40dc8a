// The strike chain: one tween sequence per strike.
#include "ai/ThunderContinueMgr.h"

#include <cmath>

#include "ai/AIBase.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

// Builds one independent tween sequence per strike and returns a handle that owns them all. In
// each sequence a first callback picks the point and shows the preview, and a second fires the
// bullet there. The handle also collects the previews as they appear, for Deinit to give back. A
// null entity yields an empty handle, never a null one.
std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive> ThunderContinueMgr::GetThunderContinue(
    const ThunderContinueData& data) {
  auto receive = std::make_shared<ThunderContinueReceive>();
  if (data.entity == nullptr) return receive;
  for (int32_t i = 0; i < data.count; ++i) {
    auto seq = engine::Tweens::NewSequence();
    // With delay 0.5, strikes 0, 1, 2 and 3 start after 0, 0.5, 1 and 1.5 seconds.
    seq->AppendInterval(data.delay * static_cast<float>(i));
    // Shared by the strike's two callbacks: the first writes the point, the second reads it 1.4 s
    // later.
    auto point = std::make_shared<engine::Vector3>();
    EntityBase* caster = data.entity;
    const int32_t quarter = i % 4;
    // The handle owns the sequence and the sequence owns this callback; a strong pointer here
    // would close a cycle and keep both alive.
    seq->AppendCallback([=, receive = std::weak_ptr<ThunderContinueReceive>(receive)] {
      const engine::Vector3 from = caster->position();
      auto draw = [quarter] {
        MapCreator* map = AIBase::RoomMap();
        return map != nullptr ? map->RandomPosition(quarter) : engine::Vector3();
      };
      engine::Vector3 p = draw();
      // At most 20 redraws; after that the last point stands even if it is nearer than 2.
      for (int k = 0; k < 20; ++k) {
        const engine::Vector3 d = p - from;
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) >= 2) break;
        p = draw();
      }
      *point = p;
      engine::GameObject* prev = GameLogic::EffectGet("Game/PrevEffect/BulletPrev_1083");
      // The point is already stored, so the bullet still comes without a preview.
      if (prev == nullptr) return;
      prev->transform()->SetPosition(from);
      prev->transform()->SetLocalScale(engine::Vector3(data.prev_scale, data.prev_scale, data.prev_scale));
      if (auto r = receive.lock()) r->prev_effects.push_back(prev);
      engine::Tweens::Move(prev->transform(), p, data.delay);
    });
    seq->AppendInterval(1.4f);
    seq->AppendCallback([=] { BulletPools::Bullet().CreateBullet(caster, data.bulletid, *point, 0); });
    receive->seqs.push_back(seq);
  }
  return receive;
}

void ThunderContinueMgr::ThunderContinueReceive::Deinit() {
  // Sequences go first, so none can add a preview during the clean-up.
  for (auto& seq : seqs)
    if (seq) seq->Kill();
  for (engine::GameObject* prev : prev_effects) {
    // Otherwise the flight would go on moving an object already back in the pool.
    engine::Tweens::Kill(prev->transform());
    GameLogic::EffectCache(prev);
  }
  seqs.clear();
  prev_effects.clear();
}
