// The move controllers on a real entity and real colliders: the stick flow
// and its filters, speed by record for the hero and for others, the AI move
// tick, facing while attacking and the attack blend, the dash with its decay
// and wall ray, per-axis wall clipping, the parkour run, the foot marker,
// resting or broken stick records, and monsters kept in a walled room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "entity_view/MoveControl.h"
#include "entity_view/MoveControlHero.h"
#include "entity_view/MoveControlHeroAI.h"
#include "framework/data/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "ui/ScrollCircle.h"

namespace {

using engine::Vector3;

std::vector<std::string>& MoveJournal() {
  static std::vector<std::string> j;
  return j;
}
bool Heard(const std::string& s) {
  for (const auto& e : MoveJournal())
    if (e == s) return true;
  return false;
}

class ProbeAnimator : public EntityAnimator {
 public:
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view state) override { MoveJournal().push_back("anim " + std::string(state)); }
  bool IsCurrentState(std::string_view state) const override { return state == current; }
  void SetAnimatorBool(std::string_view name, bool v) override {
    MoveJournal().push_back(std::string(name) + (v ? "=true" : "=false"));
  }
  void SetAnimatorFloat(std::string_view name, float v) override {
    if (name == "attackX") attackX = v;
    if (name == "attackZ") attackZ = v;
  }
  std::string current;
  float attackX = 0, attackZ = 0;
};

class ProbeAim : public AttackControl {
 public:
  bool GetAttacking() const override { return attacking; }
  void MoveEndCallBack() override { MoveJournal().push_back("MoveEndCallBack"); }
  bool attacking = false;
};

JoyData Stick(Vector3 dir, float angle, const char* name = "MoveJoy", float length = 0) {
  JoyData d;
  d.name = name;
  d.direction = dir;
  d.angle = angle;
  d.length = length;
  d.action = "Run";
  return d;
}

class MoveControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Engine::Instance().Step();  // a frame time of 1/60 s
    ScrollCircle::ClearEvents();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    int i = 8;
    for (const char* name : {"Player", "MapOutWall", "Stone", "Waters"}) layers.SetLayerName(i++, name);
    // The run holder (motion needs one), its room state and the walking sound.
    run = engine::GameObject::Create("run")->AddComponent<ReleaseManager>();
    GameLogic::SetRelease(run);
    sound = engine::GameObject::Create("sound")->AddComponent<SoundManager>();
    MoveJournal().clear();
  }
  void TearDown() override {
    ScrollCircle::ClearEvents();
    GameLogic::SetRelease(nullptr);
    engine::Engine::Instance().Reset();
  }

  // An entity of the type with move speed 5, a hit collider, a probe
  // animator and aim controller, and a move controller of kind C.
  template <class C = MoveControl, class E = EntityBase>
  C* Make(EntityType type, Vector3 pos = {0, 0, 0}) {
    engine::GameObject* o = engine::GameObject::Create("walker").Get();
    o->SetLayer(engine::LayerMask::NameToLayer("Player"));
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    E* e = o->AddComponent<E>();
    if constexpr (std::is_same_v<E, EntityHero>) {
      // The hero's move callbacks, journalled.
      auto start = std::make_shared<EntityHero::EventMoveStartData>();
      start->mEvent = [] { MoveJournal().push_back("DoMoveStart"); };
      e->AddMoveStart(start);
      auto end = std::make_shared<EntityHero::EventMoveEndData>();
      end->mEvent = [] { MoveJournal().push_back("DoMoveEnd"); };
      e->AddMoveEnd(end);
      if (foot != nullptr) e->FootDirection = foot;
    }
    e->m_Type = type;
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = 100;
    e->m_EntityData->attribute->MoveSpeed.InitValueCount(500);
    e->SetPosition(pos);
    auto anim = std::make_unique<ProbeAnimator>();
    animator = anim.get();
    e->m_AniCtrl = std::move(anim);
    auto a = std::make_unique<ProbeAim>();
    aim = a.get();
    e->m_AttackCtrl = std::move(a);
    auto m = std::make_unique<C>();
    C* raw = m.get();
    e->m_MoveCtrl = std::move(m);
    raw->Init(e);
    raw->Start();
    entity = e;
    return raw;
  }
  void Wall(Vector3 pos, Vector3 size, const char* layer = "MapOutWall") {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    o->transform()->SetPosition(pos);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    engine::Physics::SyncTransforms();
  }

  bool Running() const { return run->Game().roomState == GameManager::RoomState::Runing; }

  EntityBase* entity = nullptr;
  ProbeAnimator* animator = nullptr;
  ProbeAim* aim = nullptr;
  ReleaseManager* run = nullptr;
  SoundManager* sound = nullptr;
  engine::GameObject* foot = nullptr;  // the hero's foot marker, when set before Make
};

TEST_F(MoveControlTest, StickFlowMovesTheHeroAndEndsCleanly) {
  MoveControlHero* move = Make<MoveControlHero, EntityHero>(EntityType::Hero);
  std::vector<bool> moveEvents;
  struct Listener {
    std::vector<bool>* out;
    void On(bool b) { out->push_back(b); }
  } listener{&moveEvents};
  entity->OnMoveEvent.Add(engine::Callback<void(bool)>(&listener, &Listener::On));

  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90));
  EXPECT_TRUE(move->bMoveing);
  EXPECT_TRUE(move->bTouchMove);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(sound->walk_Start);
  EXPECT_TRUE(Heard("TouchMoveJoy=true") && Heard("DoMoveStart"));
  EXPECT_FALSE(Heard("anim Run"));  // the press sends no animation

  ScrollCircle::On_JoyTouching().Invoke(Stick({0, 0, 1.23f}, 0));
  EXPECT_TRUE(Heard("anim Run"));
  EXPECT_FLOAT_EQ(aim->wantedAngle, 0);
  EXPECT_EQ(move->MoveDirection, Vector3(0, 0, 1.23f * 5));
  EXPECT_EQ(move->joyDataDir, Vector3(0, 0, 1.23f));

  // "AttackJoy" records never move anything.
  ScrollCircle::On_JoyTouching().Invoke(Stick({1, 0, 0}, 90, "AttackJoy"));
  EXPECT_EQ(move->MoveDirection, Vector3(0, 0, 1.23f * 5));

  move->UpdateProgress();
  EXPECT_NEAR(entity->position().z, 1.23f * 5 / 60, 1e-5f);

  MoveJournal().clear();
  ScrollCircle::On_JoyTouchEnd().Invoke(Stick({}, 0));
  EXPECT_FALSE(move->bMoveing);
  EXPECT_EQ(move->MoveDirection, Vector3());
  EXPECT_EQ(move->joyDataDir, Vector3());
  EXPECT_EQ(MoveJournal(),
            (std::vector<std::string>{"anim Idle", "MoveEndCallBack", "TouchMoveJoy=false", "DoMoveEnd"}));
  EXPECT_FALSE(sound->walk_Start);
  EXPECT_EQ(moveEvents, (std::vector<bool>{true, false}));

  // Torn down: the stick no longer reaches it.
  move->DeInit();
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90));
  EXPECT_FALSE(move->bMoveing);
}

TEST_F(MoveControlTest, WithoutARunHolderNothingMoves) {
  MoveControl* move = Make(EntityType::Hero, {1, 0, 1});
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90));
  ScrollCircle::On_JoyTouching().Invoke(Stick({1, 0, 0}, 90));
  GameLogic::SetRelease(nullptr);
  move->UpdateProgress();
  EXPECT_EQ(entity->position(), Vector3(1, 0, 1));
  GameLogic::SetRelease(run);
  move->UpdateProgress();
  EXPECT_NEAR(entity->position().x, 1 + 5.0f / 60, 1e-5f);
}

TEST_F(MoveControlTest, StickReachesOnlyTheLivingPlayerHero) {
  MoveControl* monster = Make(EntityType::Soldier);
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90));
  EXPECT_FALSE(monster->bMoveing);

  EntityBase* partnerEntity = nullptr;
  {
    engine::GameObject* o = engine::GameObject::Create("partner").Get();
    partnerEntity = o->AddComponent<EntityBase>();
    partnerEntity->m_Type = EntityType::Hero;
    partnerEntity->IsPartner = true;
  }
  MoveControl partner;
  partner.Init(partnerEntity);
  partner.Start();
  EXPECT_FALSE(partner.bRegister);

  MoveControl* hero = Make(EntityType::Hero);
  EXPECT_TRUE(hero->bRegister);
  hero->RegisterJoyEvent();  // once only
  entity->m_EntityData->CurrentHP = 0;
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90));
  EXPECT_FALSE(hero->bMoveing);
  entity->m_EntityData->CurrentHP = 1;
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90));
  EXPECT_TRUE(hero->bMoveing);
}

// A monster's controllers are this folder's, and the monster's own entity
// step turns it and its physics step moves it along an AI move's record.
TEST_F(MoveControlTest, AMonstersOwnStepsTurnAndMoveItThroughItsControllers) {
  engine::GameObject* o = engine::GameObject::Create("monster").Get();
  auto* monster = o->AddComponent<EntityMonsterBase>();
  monster->m_Type = EntityType::Soldier;
  monster->m_EntityData = std::make_unique<EntityData>();
  monster->m_EntityData->CurrentHP = 100;
  monster->m_EntityData->attribute->MoveSpeed.InitValueCount(500);
  monster->m_EntityData->attribute->RotateSpeed.InitValueCount(600);
  monster->MakeControllers();
  auto* move = dynamic_cast<MoveControl*>(monster->m_MoveCtrl.get());
  auto* turn = dynamic_cast<AttackControl*>(monster->m_AttackCtrl.get());
  ASSERT_NE(move, nullptr);
  ASSERT_NE(turn, nullptr);
  JoyData d = Stick({0, 0, -1}, 180);
  d._moveDirection = Vector3(0, 0, -1);
  move->AIMoveStart(d);
  move->AIMoving(d);
  turn->SetRotate(0);
  turn->RotateHero(90.0f);
  EXPECT_TRUE(monster->m_MoveCtrl->IsMoving());
  for (int i = 0; i < 6; ++i) engine::Engine::Instance().Step();
  EXPECT_NEAR(monster->position().z, -6 * 5.0f / 60.0f, 1e-4f);
  // Turning at its turn speed, not yet there.
  EXPECT_GT(turn->GetCurrentAngle(), 30.0f);
  EXPECT_LT(turn->GetCurrentAngle(), 90.0f);
  // A forced-move target is landed on, not passed.
  monster->move_target = monster->position() + Vector3(0, 0, -0.01f);
  engine::Engine::Instance().Step();
  EXPECT_EQ(monster->position(), monster->move_target);
  monster->move_target = Vector3();
  // Stunned, or a crowd agent (moved by the crowd), it does not step.
  struct Case {
    const char* name;
    int32_t dizzy;
    int32_t agent;
  };
  for (const Case c : {Case{"stunned", 1, -1}, Case{"crowd agent", 0, 1}}) {
    monster->m_EntityData->DizzyCount = c.dizzy;
    monster->rvoAgentId = c.agent;
    const Vector3 at = monster->position();
    engine::Engine::Instance().Step();
    EXPECT_EQ(monster->position(), at) << c.name;
  }
}

TEST_F(MoveControlTest, TheBodysDrawOrderFollowsItsDepthAfterEveryStep) {
  engine::GameObject* o = engine::GameObject::Create("monster").Get();
  auto* monster = o->AddComponent<EntityMonsterBase>();
  monster->m_Type = EntityType::Soldier;
  monster->m_EntityData = std::make_unique<EntityData>();
  monster->m_EntityData->CurrentHP = 100;
  monster->m_EntityData->attribute->MoveSpeed.InitValueCount(500);
  // A body whose model is a mesh, as a model template gives it.
  engine::GameObject* bodyObject = engine::GameObject::Create("body").Get();
  bodyObject->transform()->SetParent(o->transform(), false);
  engine::GameObject* model = engine::GameObject::Create("model").Get();
  model->transform()->SetParent(bodyObject->transform(), false);
  auto* mesh = model->AddComponent<engine::MeshRenderer>();
  auto* body = bodyObject->AddComponent<BodyMask>();
  body->BodyObj = model->transform();
  monster->m_Body = engine::Ref<BodyMaskBase>(body);
  body->SetEntity(monster);
  monster->MakeControllers();
  auto* move = dynamic_cast<MoveControl*>(monster->m_MoveCtrl.get());
  ASSERT_NE(move, nullptr);
  JoyData d = Stick({0, 0, -1}, 180);
  d._moveDirection = Vector3(0, 0, -1);
  move->AIMoveStart(d);
  move->AIMoving(d);
  std::set<int> orders;
  for (int i = 0; i < 120; ++i) {
    engine::Engine::Instance().Step();
    const int expected = BodyMask::OrderOf(bodyObject->transform()->position().z, false);
    ASSERT_EQ(mesh->sortingOrder(), expected) << "step " << i;
    orders.insert(expected);
  }
  EXPECT_GE(orders.size(), 8u);  // ten units walked
}

TEST_F(MoveControlTest, SpeedByRecordForOthersFollowsTheModelOrTheTravelDirection) {
  MoveControl* m = Make(EntityType::Soldier);
  aim->updateangley = 90;
  JoyData d = Stick({0, 0, 0.5f}, 0);  // scaled down: half speed
  m->AIMoveStart(d);
  EXPECT_TRUE(m->bMoveing);
  EXPECT_TRUE(Heard("anim Run"));
  m->AIMoving(d);
  EXPECT_FLOAT_EQ(aim->wantedAngle, 0);
  EXPECT_NEAR(m->MoveDirection.x, 2.5f, 1e-5f);  // along the current yaw, not the record
  EXPECT_NEAR(m->MoveDirection.z, 0, 1e-5f);

  d._moveDirection = Vector3(0, 0, -1);
  m->AIMoving(d);
  EXPECT_EQ(m->MoveDirection, Vector3(0, 0, -5));

  // A speed change while moving applies at once.
  entity->m_EntityData->ExcuteAttributes("MoveSpeed + 500");
  EXPECT_EQ(m->MoveDirection, Vector3(0, 0, -10));
  // Not in the normal state: unchanged.
  entity->m_State = EntityState::Skill;
  entity->m_EntityData->attribute->MoveSpeed.InitValueCount(100);
  m->OnMoveSpeedUpdate();
  EXPECT_EQ(m->MoveDirection, Vector3(0, 0, -10));
  entity->m_State = EntityState::Normal;

  // An attack starting during an AI move ends it.
  aim->attacking = true;
  m->OnMoving(d);
  EXPECT_FALSE(m->bMoveing);
  m->OnMoving(d);  // attacking: does not start again
  EXPECT_FALSE(m->bMoveing);

  MoveControlHeroAI ai;
  ai.Init(entity);
  ai.m_JoyData = Stick({1, 0, 0}, 90);
  entity->m_State = EntityState::Hitted;
  ai.OnMoveSpeedUpdate();
  EXPECT_EQ(ai.MoveDirection, Vector3(1, 0, 0));
}

TEST_F(MoveControlTest, WhileAttackingTheStickMovesWithoutTurningAndFeedsTheBlend) {
  MoveControl* hero = Make(EntityType::Hero);
  entity->transform()->SetEulerAngles({0, 90, 0});  // model faces +x
  aim->wantedAngle = 45;
  aim->attacking = true;
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({0, 0, 1}, 0));
  ScrollCircle::On_JoyTouching().Invoke(Stick({0, 0, 1}, 0));
  EXPECT_FLOAT_EQ(aim->wantedAngle, 45);
  EXPECT_EQ(hero->MoveDirection, Vector3(0, 0, 5));
  hero->UpdateProgress();
  EXPECT_TRUE(Heard("isAttack=true"));
  EXPECT_TRUE(Heard("isMoving=true"));
  // World +z seen from a model facing +x is its left.
  EXPECT_NEAR(animator->attackX, -1, 1e-5f);
  EXPECT_NEAR(animator->attackZ, 0, 1e-5f);
}

TEST_F(MoveControlTest, DashDecaysFromFourAndAHalfTimesAndReturnsOnTheSixteenthStep) {
  MoveControl* hero = Make(EntityType::Hero);
  const JoyData right = Stick({1, 0, 0}, 90);
  ScrollCircle::On_JoyTouchStart().Invoke(right);
  ScrollCircle::On_JoyTouching().Invoke(right);
  ScrollCircle::On_DashPress().Invoke();
  EXPECT_EQ(hero->currentState, MoveControl::MoveState::Rolling);
  EXPECT_TRUE(Heard("anim Roll"));
  ScrollCircle::On_DashPress().Invoke();  // already dashing
  EXPECT_FLOAT_EQ(hero->RollingSpeed, 25);

  const float dt = engine::Time::deltaTime();
  hero->UpdateProgress();
  EXPECT_NEAR(entity->position().x, 4.5f * 5 * dt, 1e-4f);
  int steps = 1;
  while (hero->currentState == MoveControl::MoveState::Rolling && steps < 40) {
    hero->UpdateProgress();
    ++steps;
  }
  EXPECT_EQ(steps, 16);
  // The step that ended the dash is the normal one.
  EXPECT_NEAR(hero->Update_Speed.x, 5.0f / 60, 1e-5f);

  // A dash step that would reach a collider is dropped.
  ScrollCircle::On_DashPress().Invoke();
  const float x = entity->position().x;
  Wall({x + 0.4f, 0, 0}, {0.2f, 2, 2}, "Default");  // not a clipping layer
  hero->UpdateProgress();
  EXPECT_FLOAT_EQ(entity->position().x, x);
}

TEST_F(MoveControlTest, HeroStopsPointSixFromAWallWhileSlidingAlongIt) {
  MoveControl* hero = Make(EntityType::Hero);
  Wall({2.1f, 0, 0}, {0.2f, 2, 20});  // face at x = 2
  const JoyData diagonal = Stick(Vector3(1, 0, 1).Normalized(), 45);
  ScrollCircle::On_JoyTouchStart().Invoke(diagonal);
  ScrollCircle::On_JoyTouching().Invoke(diagonal);
  for (int i = 0; i < 120; ++i) hero->UpdateProgress();
  EXPECT_NEAR(entity->position().x, 2 - MoveControl::kWallGap, 1e-3f);
  EXPECT_GT(entity->position().z, 5);  // slid along the wall
  // Already nearer than the gap: pushed back to it.
  entity->SetPosition({1.8f, 0, 0});
  hero->UpdateProgress();
  EXPECT_NEAR(entity->position().x, 2 - MoveControl::kWallGap, 1e-3f);
}

// A room whose outer walls face inward at x = +-3 and z = +-3, with a stone
// block from x = 0.5 to 1.5 in the middle row. The monster's AI move turns
// it by 67 degrees every half second for 20 s, so it meets every wall, the
// stone and the corners at many angles.
TEST_F(MoveControlTest, AWanderingMonsterStaysInsideAWalledRoomAndAFlyerCrossesTheStone) {
  struct Side {
    Vector3 pos, size;
  };
  for (const Side w : {Side{{0, 0, 3.5f}, {8, 2, 1}}, Side{{0, 0, -3.5f}, {8, 2, 1}}, Side{{3.5f, 0, 0}, {1, 2, 8}},
                       Side{{-3.5f, 0, 0}, {1, 2, 8}}})
    Wall(w.pos, w.size);
  Wall({1, 0, 0}, {1, 2, 1}, "Stone");
  MoveControl* m = Make(EntityType::Soldier, {-1, 0, 0});
  entity->mHitCtrl = std::make_unique<EntityHitCtrl>();
  entity->mHitCtrl->Init(entity);
  const float inner = 3 - 0.4f;  // the walls' faces less the body's radius
  auto walk = [&](float angle) {
    const float r = angle * 0.017453292f;
    JoyData d = Stick({std::sin(r), 0, std::cos(r)}, angle);
    d._moveDirection = d.direction;
    m->AIMoveStart(d);
    m->AIMoving(d);
  };
  float farthest = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    if (frame % 30 == 0) walk(static_cast<float>((frame / 30) * 67 % 360));
    m->UpdateProgress();
    const Vector3 p = entity->position();
    ASSERT_LE(std::abs(p.x), inner) << "frame " << frame;
    ASSERT_LE(std::abs(p.z), inner) << "frame " << frame;
    // Never in the stone: the centre stays a radius away from its box.
    const float dx = std::max({0.5f - p.x, 0.0f, p.x - 1.5f});
    const float dz = std::max(std::abs(p.z) - 0.5f, 0.0f);
    ASSERT_GE(std::sqrt(dx * dx + dz * dz), 0.4f - 1e-3f) << "frame " << frame << " at " << p.x << ", " << p.z;
    farthest = std::max(farthest, std::max(std::abs(p.x), std::abs(p.z)));
  }
  EXPECT_GT(farthest, inner - 0.05f) << "it reached the walls";

  // Straight along +x from the left: a ground body stops at the stone, a
  // flyer passes it and stops at the outer wall.
  struct Case {
    const char* name;
    bool flying;
    float endX;
  };
  for (const Case c : {Case{"walking", false, 0.5f - 0.4f}, Case{"flying", true, inner}}) {
    SCOPED_TRACE(c.name);
    entity->SetPosition({-2, 0, 0});
    entity->SetFlying(c.flying);
    walk(90);
    for (int frame = 0; frame < 120; ++frame) m->UpdateProgress();
    EXPECT_NEAR(entity->position().x, c.endX, 0.02f);
    EXPECT_NEAR(entity->position().z, 0, 1e-4f);
  }
}

TEST_F(MoveControlTest, ParkourRunsAlongXAndTheStickOnlySteersSideways) {
  MoveControl* hero = Make(EntityType::Hero);
  entity->isParkourMode = true;
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({0, 0, 1}, 0));
  EXPECT_FALSE(Running());
  EXPECT_FALSE(sound->walk_Start);
  ScrollCircle::On_JoyTouching().Invoke(Stick({0, 0, 1}, 0));
  EXPECT_FLOAT_EQ(aim->wantedAngle, 270);  // the aim controller's start heading, not turned
  ScrollCircle::On_JoyTouchEnd().Invoke(Stick({}, 0));
  EXPECT_EQ(hero->MoveDirection, Vector3());
  hero->UpdateProgress();
  EXPECT_FLOAT_EQ(aim->wantedAngle, 90);
  EXPECT_EQ(hero->MoveDirection, Vector3(7.5f, 0, 0));
  EXPECT_TRUE(Heard("anim Run"));
  EXPECT_NEAR(entity->position().x, 7.5f / 60, 1e-5f);
  EXPECT_NEAR(entity->position().z, 0, 1e-6f);
}

TEST_F(MoveControlTest, FootMarkerUndoesTheStickStretch) {
  foot = engine::GameObject::Create("FootDirection").Get();
  engine::GameObject* marker = engine::GameObject::Create("Direction", foot->transform()).Get();
  Make<MoveControlHero, EntityHero>(EntityType::Hero);
  EXPECT_FALSE(marker->activeSelf());
  ScrollCircle::On_JoyTouchStart().Invoke(Stick({1, 0, 0}, 90, "MoveJoy", 120));
  EXPECT_TRUE(marker->activeSelf());
  ScrollCircle::On_JoyTouching().Invoke(Stick({1, 0, 0}, 90, "MoveJoy", 120));
  EXPECT_EQ(marker->transform()->localPosition(), Vector3(2, 0, 0));
  ScrollCircle::On_JoyTouching().Invoke(Stick({0, 0, 1.23f}, 0, "MoveJoy", 60));
  EXPECT_NEAR(marker->transform()->localPosition().z, 1, 1e-6f);
  ScrollCircle::On_JoyTouchEnd().Invoke(Stick({}, 0));
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(MoveControlTest, RestingOrBrokenStickRecordsLeaveTheEntityStanding) {
  MoveControl* hero = Make(EntityType::Hero, {1, 0, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const JoyData& d : {Stick({}, 0), Stick({nan, 0, nan}, nan), Stick({inf, 0, 0}, 90)}) {
    ScrollCircle::On_JoyTouchStart().Invoke(d);
    ScrollCircle::On_JoyTouching().Invoke(d);
    hero->OnMoving(d);
    for (int i = 0; i < 3; ++i) hero->UpdateProgress();
    EXPECT_EQ(entity->position(), Vector3(1, 0, 1));
    EXPECT_TRUE(std::isfinite(aim->wantedAngle));
    ScrollCircle::On_JoyTouchEnd().Invoke(d);
  }
  JoyData d = Stick({0, 0, 1}, 0);
  d._moveDirection = Vector3(nan, 0, 0);
  ScrollCircle::On_JoyTouchStart().Invoke(d);
  ScrollCircle::On_JoyTouching().Invoke(d);
  EXPECT_EQ(hero->MoveDirection, Vector3(0, 0, 5));
}

TEST(JoyDataTest, DirectionByAngleRevertAndMoveDirection) {
  JoyData d;
  d.UpdateDirectionByAngle(90);
  EXPECT_NEAR(d.direction.x, 1, 1e-6f);
  EXPECT_NEAR(d.direction.z, 0, 1e-6f);
  EXPECT_EQ(d.MoveDirection(), d.direction);
  d._moveDirection = Vector3(0, 0, 1);
  EXPECT_EQ(d.MoveDirection(), Vector3(0, 0, 1));
  d.Revert();
  EXPECT_FLOAT_EQ(d.angle, 270);
  EXPECT_NEAR(d.direction.x, -1, 1e-6f);
  EXPECT_EQ(d._moveDirection, Vector3(0, 0, 1));
  d.angle = -200;
  d.Revert();
  EXPECT_FLOAT_EQ(d.angle, -20);  // the remainder keeps the dividend's sign
  MoveControl m;
  m.InitParkourJoyData();
  EXPECT_EQ(m.m_ParkourJoyData.name, "MoveJoy");
  EXPECT_EQ(m.m_ParkourJoyData.direction, Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(m.m_ParkourJoyData.angle, 90);
}

}  // namespace
