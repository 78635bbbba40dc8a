// One frame of 60 monsters chasing the hero along cell paths in a 13 x 13
// room crossed by stone walls: the three path chases (planning again every
// 0.4 s or every 0.5-0.7 s) with their searches as they fall due and the
// move controllers' steps; and the worst frame, in which all 60 plan at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai_moves/AIMove1011.h"
#include "ai_moves/AIMove1018.h"
#include "ai_moves/AIMove1022.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "maps/TMXGoodsData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace {

constexpr int kSize = 13;
constexpr int kChasers = 60;

struct Chase {
  EntityBase* entity = nullptr;
  engine::Vector3 start;
  std::shared_ptr<ActionBasic::ActionBase> move;
};

class Room {
 public:
  Room() {
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    GameLogic::SetRandomSeed(1);
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    int slot = 8;
    for (const char* name : {"Player", "MapOutWall", "Stone", "Waters"}) layers.SetLayerName(slot++, name);
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    Zek::Util::Updater::GetUpdater();
    engine::Engine::Instance().Step();
    release_ = engine::GameObject::Create("release")->AddComponent<ReleaseManager>();
    GameLogic::SetRelease(release_);
    MapCreator& map = release_->MapCreatorCtrl();
    map.width = map.height = kSize;
    map.CombineOffset = {-(kSize - 1) / 2.0f, (kSize - 1) / 2.0f};
    map.findpathRect.Reset(kSize, kSize, 0);
    map.tiledata.Reset(kSize, kSize, 0);
    map.TmxGoodsList.Reset(kSize, kSize, TMXGoodsData());
    // Two walls with a gap at opposite ends, so most paths wind round them.
    for (int x = 0; x < kSize - 2; ++x) map.findpathRect.At(x, 4) = 1;
    for (int x = 2; x < kSize; ++x) map.findpathRect.At(x, 8) = 1;
    release_->Path().Init(map.findpathRect);
    hero_ = Make(map.GetWorldPosition(6, 11));
    hero_->m_Type = EntityType::Hero;
    release_->Entity().SetSelf(hero_);
    for (int i = 0; i < kChasers; ++i) {
      Chase c;
      // Rows 0 to 3 and 5: beyond the first wall from the hero, or between the two.
      const int row = i / kSize < 4 ? i / kSize : 5;
      c.start = map.GetWorldPosition(i % kSize, row);
      c.entity = Make(c.start);
      c.entity->SetHatredTarget(hero_);
      switch (i % 3) {
        case 0:
          c.move = std::make_shared<AIMove1011>(c.entity, 0, 0);
          break;
        case 1:
          c.move = std::make_shared<AIMove1018>(c.entity, 0, 0);
          break;
        default:
          c.move = std::make_shared<AIMove1022>(c.entity, 0.3f);
          break;
      }
      chases_.push_back(c);
    }
  }
  ~Room() {
    for (Chase& c : chases_) c.move.reset();
    chases_.clear();
    keep_.clear();
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
  }

  // Every chaser back at its start with its move started afresh.
  void Restart() {
    for (Chase& c : chases_) {
      c.entity->SetPosition(c.start);
      c.move->Reset();
      c.move->Init();
    }
  }
  // The moves' ticks (a chase that has ended starts again) and the
  // controllers' steps.
  void Tick() {
    for (Chase& c : chases_) {
      if (c.move->IsEnd()) {
        c.move->Reset();
        c.move->Init();
      }
      c.move->Update();
    }
    for (Chase& c : chases_) c.entity->m_MoveCtrl->StepMove();
  }
  void Aim() {
    for (Chase& c : chases_) c.entity->m_AttackCtrl->StepAim();
  }

 private:
  EntityBase* Make(engine::Vector3 at) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("e");
    go->SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* e = go->AddComponent<EntityBase>();
    e->m_Type = EntityType::Soldier;
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 100;
    e->m_EntityData->attribute->MoveSpeed.InitValueCount(180);
    e->m_EntityData->attribute->RotateSpeed.InitValueCount(720);
    go->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
    e->mHitCtrl = std::make_unique<EntityHitCtrl>();
    e->mHitCtrl->Init(e);
    auto move = std::make_unique<MoveControl>();
    move->Init(e);
    e->m_MoveCtrl = std::move(move);
    auto aim = std::make_unique<AttackControl>();
    aim->Init(e);
    e->m_AttackCtrl = std::move(aim);
    e->SetPosition(at);
    keep_.push_back(go);
    return e;
  }

  ReleaseManager* release_ = nullptr;
  EntityBase* hero_ = nullptr;
  std::vector<Chase> chases_;
  std::vector<engine::Ref<engine::GameObject>> keep_;
};

// A frame of the running chases; every 4 s of play the chasers go back to
// their starts (outside the figure) so the paths stay long.
void BM_SixtyPathChasersOneFrame(benchmark::State& state) {
  Room room;
  room.Restart();
  int frame = 0;
  for (auto _ : state) {
    room.Tick();
    state.PauseTiming();
    engine::Engine::Instance().Step();
    room.Aim();
    if (++frame % 240 == 0) room.Restart();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SixtyPathChasersOneFrame)->Unit(benchmark::kMicrosecond);

// The frame in which all 60 start, each planning its path from the far side
// of the walls.
void BM_SixtyPathChasersAllPlanning(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    room.Restart();
    room.Tick();
    state.PauseTiming();
    engine::Engine::Instance().Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SixtyPathChasersAllPlanning)->Unit(benchmark::kMicrosecond);

}  // namespace
