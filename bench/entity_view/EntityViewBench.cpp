// The animation controllers' frame cost: 300 entities with full controllers
// (14 action queues each, ticked every frame) in an attack cycle, and 300
// plain survivor soldiers with the inert controller.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimatorBase.h"
#include "framework/driver/Updater.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "tables/Character_Char.h"

namespace {

// Drives animation controllers on hand-built soldiers by sending attack events and stepping the
// whole engine. Both benchmarks build their soldiers the same way; the battle source passed to
// FreshEngine is the only difference in set-up, so it must be chosen before the controllers are
// initialised. All soldiers point to the one static row made here, which outlives the engine
// resets, so a change to it would affect every soldier.
TableTool::Character_Char& Row() {
  static TableTool::Character_Char row = [] {
    TableTool::Character_Char r;
    r.CharID = 3002;
    r.BodyScale = 1;
    r.ActionSpeed.assign(12, 1.0f);
    return r;
  }();
  return row;
}

// Soldiers with a body of twelve clips and the animation facade.
std::vector<EntityBase*> Soldiers(int n) {
  std::vector<EntityBase*> made;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* root = engine::GameObject::Create("soldier").Get();
    EntityBase* e = root->AddComponent<EntityBase>();
    e->m_Type = EntityType::Soldier;
    e->ClassID = 3002;
    e->m_Data = &Row();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = 100;
    auto body = engine::GameObject::Create("body");
    // Passing false keeps the body's local placement, so it sits at its parent instead of holding
    // its former world position.
    body->transform()->SetParent(root->transform(), false);
    auto* clips = body->AddComponent<engine::LegacyAnimation>();
    // Stops the component from starting a clip by itself, leaving playback to the controller.
    clips->playAutomatically = false;
    // Each soldier gets clip objects of its own, so 300 soldiers make 3,600 clips of half a
    // second.
    for (const char* name : {"Idle", "Run", "Roll", "Hitted", "AttackPrev", "AttackEnd", "Dead", "Call", "Skill",
                             "SkillEnd", "Continuous", "Dizzy"})
      clips->AddClip(std::make_shared<engine::AnimationClip>(name, 0.5f));
    e->m_Body = body->AddComponent<BodyMaskBase>();
    e->child = body;
    e->m_AniCtrl = std::make_unique<AnimatorBase>();
    // Comes last because the controller is handed the entity itself, whose row, data, body and
    // child should be complete by then.
    e->m_AniCtrl->Init(*e);
    made.push_back(e);
  }
  return made;
}

// Discards the objects of an earlier run, so it has to come before Soldiers. The mode is set after
// the engine reset and before the battle data is initialised for it.
void FreshEngine(BattleModuleData::BattleSource source) {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, source);
  GameLogic::BattleData().ResetInitData();
}

void BM_Frame300FullControllers(benchmark::State& state) {
  FreshEngine(BattleModuleData::BattleSource::eWorld);
  std::vector<EntityBase*> soldiers = Soldiers(300);
  // Frames 0, 2, 4 and so on send 300 events and step; the odd ones only step. The reported time
  // is therefore the mean of a heavier and a lighter frame.
  int frame = 0;
  for (auto _ : state) {
    // Every entity starts a new attack every second frame; the cycle's
    // waits, shots and follow-throughs run on the queues.
    if (frame++ % 2 == 0)
      for (EntityBase* e : soldiers) e->m_AniCtrl->SendEvent("AttackPrev");
    engine::Engine::Instance().Step();
  }
  // Reports 4,200, worked out from the two constants and not counted from the controllers, so it
  // must be changed by hand if either number changes.
  state.counters["queues"] = static_cast<double>(300 * 14);
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_Frame300FullControllers)->Unit(benchmark::kMicrosecond);

void BM_Frame300InertSurvivorControllers(benchmark::State& state) {
  FreshEngine(BattleModuleData::BattleSource::eMaterialDungeon);
  std::vector<EntityBase*> soldiers = Soldiers(300);
  for (auto _ : state) {
    // Sends the event on every frame, twice as often as the benchmark above, so the two figures
    // differ in event load as well as in controller kind.
    for (EntityBase* e : soldiers) e->m_AniCtrl->SendEvent("AttackPrev");
    engine::Engine::Instance().Step();
  }
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_Frame300InertSurvivorControllers)->Unit(benchmark::kMicrosecond);

}  // namespace
