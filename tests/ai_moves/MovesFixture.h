// A fixture room for the move tests: an 11 x 11 room whose path grid and
// stone colliders agree, the moves' bullets served, a hero, walkers with real move and aim controllers
// (a snap-fast turn, an attack flag the test sets), the battle clock driven
// at 1/60 s a frame, and the AI's looping action list: the current action is
// started and ticked, an ended one hands on, and the list resets every action
// when it wraps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BulletWatch.h"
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
#include "framework/actions/ActionBasic.h"
#include "framework/driver/Updater.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "maps/TMXGoodsData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"

class ProbeAim : public AttackControl {
 public:
  bool GetAttacking() const override { return attacking; }
  bool attacking = false;
};

// The AI's looping list as the AI framework runs it; it counts the ends of
// each action (an action ended from outside, by a stun, hands on at the next
// tick).
struct LoopList {
  std::vector<std::shared_ptr<ActionBasic::ActionBase>> actions;
  std::vector<int> ends;
  size_t index = 0;
  bool ticking = true;
  void Add(std::shared_ptr<ActionBasic::ActionBase> a) {
    actions.push_back(std::move(a));
    ends.push_back(0);
  }
  int Ends(const std::shared_ptr<ActionBasic::ActionBase>& a) const {
    for (size_t i = 0; i < actions.size(); ++i)
      if (actions[i] == a) return ends[i];
    return 0;
  }
  void Tick() {
    if (actions.empty() || !ticking) return;
    if (actions[index]->IsEnd()) HandOn();
    const std::shared_ptr<ActionBasic::ActionBase> a = actions[index];
    a->Init();
    a->Update();
    if (a->IsEnd()) HandOn();
  }

 private:
  void HandOn() {
    ends[index]++;
    if (++index < actions.size()) return;
    index = 0;
    for (const auto& each : actions) each->Reset();
  }
};

struct Walker {
  EntityBase* entity = nullptr;
  MoveControl* move = nullptr;
  ProbeAim* aim = nullptr;
};

class MovesTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  static constexpr int kSize = 11;

  void SetUp() override {
    walkers.clear();
    list = LoopList();
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    movestest::ServeMoveBullets();
    engine::Time::SetTimeScale(1);
    GameLogic::SetRandomSeed(11);
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    int i = 8;
    for (const char* name : {"Player", "MapOutWall", "Stone", "Waters"}) layers.SetLayerName(i++, name);
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    Zek::Util::Updater::GetUpdater();
    engine::Engine::Instance().Step(kDt);
    release = engine::GameObject::Create("release")->AddComponent<ReleaseManager>();
    GameLogic::SetRelease(release);
    MapCreator& map = release->MapCreatorCtrl();
    map.width = kSize;
    map.height = kSize;
    map.CombineOffset = {-(kSize - 1) / 2.0f, (kSize - 1) / 2.0f};
    map.findpathRect.Reset(kSize, kSize, 0);
    map.tiledata.Reset(kSize, kSize, 0);
    map.TmxGoodsList.Reset(kSize, kSize, TMXGoodsData());
    hero = MakeEntity(EntityType::Hero, {0, 0, 0}, 0);
    SetHero(hero);
  }
  void TearDown() override {
    list = LoopList();
    walkers.clear();
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }

  // Loads the path grid from the map after its cells are set.
  void LoadGrid() { release->Path().Init(release->MapCreatorCtrl().findpathRect); }
  MapCreator& Map() { return release->MapCreatorCtrl(); }

  // A stone cell: a wall of the path grid and a collider on "Stone" where
  // the routes place that cell, at its turned position (a cell is 1 wide
  // along x and 1.23 along z there).
  void Stone(int x, int y, const char* layer = "Stone") {
    Map().findpathRect.At(x, y) = 1;
    Box(Map().GetReverseWorldPosition(y, x), {1, 2, 1.23f}, layer);
  }
  static engine::GameObject* Box(engine::Vector3 at, engine::Vector3 size, const char* layer) {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    o->transform()->SetPosition(at);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    engine::Physics::SyncTransforms();
    return o;
  }

  EntityBase* MakeEntity(EntityType type, engine::Vector3 at, int64_t speed) {
    engine::GameObject* o = engine::GameObject::Create("entity").Get();
    o->SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* e = o->AddComponent<EntityBase>();
    e->m_Type = type;
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = 100;
    e->m_EntityData->attribute->MoveSpeed.InitValueCount(speed);
    e->m_EntityData->attribute->RotateSpeed.InitValueCount(1000000);
    e->SetPosition(at);
    return e;
  }

  // A soldier at `at` walking `speed` / 100 units a second, its hatred
  // target the hero.
  Walker MakeWalker(engine::Vector3 at, int64_t speed = 300) {
    Walker w;
    w.entity = MakeEntity(EntityType::Soldier, at, speed);
    w.entity->gameObject()->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
    w.entity->mHitCtrl = std::make_unique<EntityHitCtrl>();
    w.entity->mHitCtrl->Init(w.entity);
    auto aim = std::make_unique<ProbeAim>();
    w.aim = aim.get();
    w.entity->m_AttackCtrl = std::move(aim);
    w.aim->Init(w.entity);
    auto move = std::make_unique<MoveControl>();
    w.move = move.get();
    w.entity->m_MoveCtrl = std::move(move);
    w.move->Init(w.entity);
    w.entity->SetHatredTarget(hero);
    walkers.push_back(w);
    return w;
  }

  // One frame: the clocks advance, the list ticks, then every walker turns
  // and moves.
  void Frame() {
    engine::Engine::Instance().Step(kDt);
    list.Tick();
    for (const Walker& w : walkers) {
      if (!w.entity->IsAlive()) continue;
      w.aim->UpdateProgress();
      w.move->UpdateProgress();
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until the first action has ended (at most `limit`); the count.
  int FramesUntilEnd(const std::shared_ptr<ActionBasic::ActionBase>& a, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      const int before = list.Ends(a);
      Frame();
      if (list.Ends(a) > before) return i;
    }
    return -1;
  }
  static float Now() { return Zek::Util::Updater::AliveTime(); }

  ReleaseManager* release = nullptr;
  // The hero of the run's registry (none with null).
  void SetHero(EntityBase* e) {
    hero = e;
    release->Entity().SetSelf(e);
  }
  EntityBase* hero = nullptr;
  std::vector<Walker> walkers;
  LoopList list;
};
