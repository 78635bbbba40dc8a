// The summoning tower's cycle: spots by quarter, flying markers, summons.
#include "ai/AITowerCallBase.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

// Staggers a batch of summons through one timed sequence per monster. Each sequence picks a spot,
// flies a marker to it and summons there, with poslist carrying the spot between the two
// callbacks. Subclasses must set callid and callcount before calling the base OnInitOnce, which
// merely reports zeros.
void AITowerCallBase::OnInitOnce() {
  AIBase::OnInitOnce();
  if (callid == 0) Zek::link::SdkManager::Bugly_Report("AITowerCallBase", ClassName + ".callid == 0");
  if (callcount == 0) Zek::link::SdkManager::Bugly_Report("AITowerCallBase", ClassName + ".callcount == 0");
}

void AITowerCallBase::OnInit() {
  // Both waits add up to calldelay: a draw of 800 with 6000 leaves 5200 after the summons.
  const int32_t w = Zek::link::GameLogic::Random(500, 1500);
  AddAction(GetActionWait("actionwaitr1", w));
  AddAction(GetActionDelegate([this] { StartCycle(); }));
  AddAction(GetActionWait("actionwaitr1", calldelay - w));
}

void AITowerCallBase::StartCycle() {
  mSeqPool.Clear();
  poslist.clear();
  prevs.clear();
  for (int32_t i = 0; i < callcount; ++i) {
    engine::SequencePtr seq = mSeqPool.Get();
    // With a delay of 0.25, the third sequence launches at 0.5 and summons at 1.5.
    seq->AppendInterval(delay * static_cast<float>(i));
    seq->AppendCallback([this, i] {
      if (m_Entity == nullptr) return;
      const engine::Vector3 here = m_Entity->position();
      auto draw = [i] {
        MapCreator* map = RoomMap();
        return map != nullptr ? map->RandomPosition(i % 4) : engine::Vector3();
      };
      engine::Vector3 p = draw();
      // Redraws spots closer than 2 to the tower; after 20 tries the last draw stands, even if
      // near.
      for (int k = 0; k < 20; ++k) {
        const engine::Vector3 d = p - here;
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 2) p = draw();
      }
      // Stored before the marker lookup, so a missing effect doesn't cost the summon its spot.
      poslist.push_back(p);
      engine::GameObject* marker = GameLogic::EffectGet("Game/PrevEffect/TowerPrev_3057");
      if (marker == nullptr) return;
      marker->transform()->SetPosition(here);
      marker->transform()->SetLocalScale(engine::Vector3(prev_scale, prev_scale, prev_scale));
      prevs.push_back(marker);
      engine::Tweens::Move(marker->transform(), p, delay);
    });
    seq->AppendInterval(1.0f);
    seq->AppendCallback([this, i] {
      if (static_cast<size_t>(i) < poslist.size())
        CallOneInternal(callid, poslist[static_cast<size_t>(i)], true, false);
    });
  }
}

void AITowerCallBase::OnAIDeInit() {
  mSeqPool.Clear();
  for (engine::GameObject* marker : prevs) {
    // The tween must stop before its marker returns to the cache.
    engine::Tweens::Kill(marker->transform());
    GameLogic::EffectCache(marker);
  }
  prevs.clear();
}

AI_REGISTER(AI3108, "AI3108")
AI_REGISTER(AI3110, "AI3110")
