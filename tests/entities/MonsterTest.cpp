// Monsters and their kin: the AI made by class name, the monster's set-up,
// contact damage, the parkour self-kill, death with its counts, door check
// and drops, the mode drop lists and caps, difficulty scaling, the pools,
// the numbered bosses, part bodies with their caps, and the entity rings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EntitiesFixture.h"
#include "ai/AIBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameModeBase.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/SideModeLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBossBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonster3041.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityPartBodyBase.h"
#include "entities/EntitySoldier3002.h"
#include "entity_view/AttackControl.h"
#include "entity_view/JoyData.h"
#include "entity_view/MeshMonsterDeath.h"
#include "entity_view/MoveControl.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/DeadGoodMgr.h"
#include "maps/DropBase.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/res/ComponentTypes.h"
#include "support/RunKind.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/GoodsData.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace entitytest {
namespace {

using engine::Ref;

// ---- Stand-in AIs, registered for these tests only ---------------------------------

struct ProbeAI : AIBase {
  explicit ProbeAI(std::string n) : name(std::move(n)) {}
  void SetEntity(EntityBase* e) override {
    AIBase::SetEntity(e);
    Record().push_back(name + ".SetEntity");
  }
  void RemoveMove() override { Record().push_back(name + ".RemoveMove"); }
  void DeadBefore() override { Record().push_back(name + ".DeadBefore"); }
  void RemoveCall(int32_t id, engine::Vector3) override {
    Record().push_back(name + ".RemoveCall " + std::to_string(id));
  }
  std::string name;

 protected:
  void OnDeInit() override { Record().push_back(name + ".DeInit"); }
};
struct SurvivorAI3002 : ProbeAI {
  SurvivorAI3002() : ProbeAI("AISurvivor3002") {}
};
struct AI3002 : ProbeAI {
  AI3002() : ProbeAI("AI3002") {}
};
struct AI5018 : ProbeAI {
  AI5018() : ProbeAI("AI5018") {}
};

template <class T>
engine::ClassRegistry<AIBase>::Factory ProbeFactory() {
  return [] { return std::unique_ptr<AIBase>(new T()); };
}

// A mode whose monsters all get the given attribute lines.
class AttributeMode : public GameModeBase {
 public:
  explicit AttributeMode(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::vector<std::string> GetMonsterTmxAttributes() override { return lines_; }
  std::vector<std::string> GetMapAttributes() override { return {}; }
  std::vector<std::string> GetTmxIds(int32_t, int32_t) override { return {}; }
  int32_t GetMaxLayer() override { return 1; }
  int64_t GetMapStandardDefence() override { return 0; }
  DropManager::DropData GetDropData() override { return {}; }
  int32_t GetDropDataGold(const TableTool::Soldier_soldier&) override { return 0; }
  int32_t GetDropDataEquipExp(const TableTool::Soldier_soldier&) override { return 0; }

 private:
  std::vector<std::string> lines_;
};

// A body with a detachable extra part (shown until hidden).
struct ExtraBody : BodyMaskBase {
  void Awake() override { extra = engine::GameObject::Create("Extra", transform()); }
  engine::GameObject* BodyExtra() override { return extra.Get(); }
  void Hitted(engine::Vector3, int32_t) override { Record().push_back("Body.Hitted"); }
  engine::Ref<engine::GameObject> extra;
};
const bool kExtraBody = [] {
  engine::ComponentTypes::Register<ExtraBody>("ExtraBody");
  return true;
}();

// The animation parameters a hit sets.
struct HitAnimator : EntityAnimator {
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view s) override { Record().push_back("Animator." + std::string(s)); }
  void SetString(std::string_view name, std::string_view value) override {
    Record().push_back(std::string(name) + "=" + std::string(value));
  }
};

struct Scattered {
  std::vector<BattleDropData> list;
  engine::Vector3 at;
};

std::vector<int> Values(const std::vector<BattleDropData>& list, FoodType type) {
  std::vector<int> values;
  for (const auto& d : list)
    if (d.type == type) values.push_back(d.IntData());
  return values;
}
std::vector<int> Kinds(const std::vector<BattleDropData>& list, FoodType type) {
  std::vector<int> kinds;
  for (const auto& d : list)
    if (d.type == type) kinds.push_back(static_cast<int>(d.childtype));
  return kinds;
}

class MonsterTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    // The AIs of these ids record their calls in place of the game's own;
    // 3001 has none. Put back at the end.
    auto& ais = engine::ClassRegistry<AIBase>::Instance();
    for (auto& [name, factory] : std::vector<std::pair<std::string, engine::ClassRegistry<AIBase>::Factory>>{
             {"AISurvivor3002", ProbeFactory<SurvivorAI3002>()},
             {"AI3002", ProbeFactory<AI3002>()},
             {"AI5018", ProbeFactory<AI5018>()},
             {"AI3001", nullptr}})
      gameAIs.emplace_back(name, ais.Replace(name, factory));
    // The run: its registry (whose hero the battle's team rules know), a
    // room in play, a main-chapter record.
    run = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    registry = &run->Entity();
    run->Game().SetRunning();
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    GameLogic::BattleData().ResetInitData();
    enemies0 = GameLogic::EnemyCount();
    engine::Physics::layers().SetLayerName(8, "Player");
  }

  // The run's room sequencer of a main chapter, started as a run starts it.
  RoomGenerateBase* StartRoom() {
    run->Mode().HandleInit();
    run->Game().SetRunning();
    return run->Mode().RoomGenerate();
  }
  void EnterSource(BattleModuleData::BattleSource source) {
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, source);
    GameLogic::BattleData().ResetInitData();
  }

  int Enemies() const { return GameLogic::EnemyCount() - enemies0; }
  static int Kills(int32_t id) { return GameLogic::BattleData().GetKillMonsters(id); }
  static int BossKills(int32_t id) { return GameLogic::BattleData().GetKillBoss(id); }
  // The drop sprays the run's mode manager started, oldest first.
  static std::vector<Scattered> Scatters() {
    std::vector<Scattered> out;
    for (const auto& spray : DeadGoodMgr::Instance().Sprays()) out.push_back({spray->goodslist, spray->pos});
    return out;
  }
  // The body and skill hits an entity took.
  static std::vector<const HitStruct*> HitsOf(RecordingEntity* e, HitSourceType type) {
    std::vector<const HitStruct*> out;
    for (const HitStruct& h : e->hits)
      if (h.sourcetype == type) out.push_back(&h);
    return out;
  }

  EntityMonsterBase* Make(const char* path = "Game/Soldier/Monster", int32_t id = 3002, EntityCreateFlags f = {}) {
    Ref<EntityBase> e = EntityCreator::Create(path, id, f);
    // Its animation events are recorded as "Animator.<event>".
    if (e != nullptr) e->m_AniCtrl = std::make_unique<RecordingAnimator>();
    return dynamic_cast<EntityMonsterBase*>(e.Get());
  }
  RecordingEntity* MakeHero() {
    Ref<EntityBase> e = EntityCreator::Create("Game/Monster/Recording", 1001);
    auto* hero = dynamic_cast<RecordingEntity*>(e.Get());
    hero->gameObject()->SetLayer(8);
    // The hero's HP comes from its assembled attributes, absent here.
    hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = 600;
    registry->SetSelf(hero);
    return hero;
  }
  static AttackControl* Aim(EntityBase* e) { return dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()); }
  void TearDown() override {
    for (auto& [name, factory] : gameAIs) engine::ClassRegistry<AIBase>::Instance().Replace(name, factory);
    EntitiesTest::TearDown();
  }

  std::vector<std::pair<std::string, engine::ClassRegistry<AIBase>::Factory>> gameAIs;
  ReleaseManager* run = nullptr;
  EntityManager* registry = nullptr;
  int enemies0 = 0;
};

// ---- AI by class name ---------------------------------------------------------------

TEST_F(MonsterTest, AIIsMadeByClassNameSurvivorFirst) {
  struct Case {
    bool survivor;
    int32_t id;
    const char* expected;  // empty: no AI
  } cases[] = {{true, 3002, "AISurvivor3002"}, {false, 3002, "AI3002"}, {true, 5018, "AI5018"}, {false, 3001, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    roomfall::test::SetSurvivorRun(c.survivor);
    Record().clear();
    EntityMonsterBase* m = Make(c.id == 3001 ? "Game/Soldier/Monster" : "Game/Soldier/Monster", c.id);
    ASSERT_NE(m, nullptr);
    if (*c.expected == 0) {
      EXPECT_EQ(m->GetAI(), nullptr);
    } else {
      ASSERT_NE(m->GetAI(), nullptr);
      EXPECT_TRUE(Recorded(std::string(c.expected) + ".SetEntity"));
      EXPECT_EQ(m->GetAI()->GetEntity(), m);
    }
  }
}

TEST_F(MonsterTest, AIFollowsTheEntitysDeathAndTearDown) {
  EntityMonsterBase* summoner = Make("Game/Soldier/Monster", 3002);
  EntityMonsterBase* summon = Make("Game/Soldier/Monster", 3002, {.call = true});
  summon->SetParent(summoner);
  const int colliders = summon->collidercount;
  Record().clear();
  summon->DeadBefore();
  EXPECT_EQ(Record(), (std::vector<std::string>{"AI3002.RemoveMove", "AI3002.DeadBefore"}));
  EXPECT_EQ(summon->collidercount, colliders - 1);
  Record().clear();
  summon->DeInit();
  // The summoner's AI counts the summon off, then the summon's AI goes.
  EXPECT_LT(IndexOf("AI3002.RemoveCall 3002"), IndexOf("AI3002.DeInit"));
  EXPECT_EQ(summon->GetAI(), nullptr);

  // A summon whose summoner is gone skips the notice; one without AI skips
  // every AI step.
  EntityMonsterBase* orphan = Make("Game/Soldier/Monster", 3002, {.call = true});
  orphan->SetParent(summoner);
  engine::DestroyImmediate(summoner->gameObject());
  Record().clear();
  orphan->DeInit();
  EXPECT_FALSE(Recorded("AI3002.RemoveCall 3002"));
  EntityMonsterBase* plain = Make("Game/Soldier/Monster", 3001);
  ASSERT_NE(plain, nullptr);
  plain->DeadBefore();
  plain->DeInit();
}

TEST_F(MonsterTest, BadInputIsReportedAndTheRoomGoesOn) {
  // No row, no template: no monster, a report naming the id; the next
  // monster is made as usual.
  EXPECT_EQ(Make("Game/Soldier/Monster", 4444), nullptr);
  EXPECT_EQ(Make("Game/Soldier/NoSuchTemplate", 3002), nullptr);
  EXPECT_GE(Errors("4444"), 1);
  EXPECT_GE(Errors("NoSuchTemplate"), 1);
  // No AI class: the monster stands without AI; the id is in the warning.
  EntityMonsterBase* standing = Make("Game/Soldier/Monster", 3001);
  ASSERT_NE(standing, nullptr);
  EXPECT_EQ(standing->GetAI(), nullptr);
  EXPECT_NE(Make("Game/Soldier/Monster", 3002), nullptr);
  EXPECT_EQ(registry->GetEntityCount(), 2);
}

// ---- Set-up -----------------------------------------------------------------------------

TEST_F(MonsterTest, SetUpRegistersFacesCountsAndPicksItsDrop) {
  EntityMonsterBase* m = Make("Game/Soldier/Monster", 3002);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->HPSliderName, "HPSlider_Monster");
  ASSERT_NE(m->m_SoldierData, nullptr);
  EXPECT_EQ(m->m_SoldierData->Exp, 12);
  EXPECT_EQ(registry->GetEntities().back().Get(), m);
  ASSERT_NE(Aim(m), nullptr);
  EXPECT_EQ(Aim(m)->GetHeroRotate(), 180);
  EXPECT_NE(dynamic_cast<MoveControl*>(m->m_MoveCtrl.get()), nullptr);
  // Off during OnInit, on again at the start.
  EXPECT_EQ(m->collidercount, 1);
  EXPECT_EQ(Enemies(), 1);
  // The plain drop strategy, read from the soldier row and the maximum HP.
  auto* drop = dynamic_cast<DropDefault*>(m->GetDrop());
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->MaxHP, 120);

  EntityMonsterBase* elite = Make("Game/Soldier/Monster", 3002, {.elite = true});
  EXPECT_EQ(elite->HPSliderName, "HPSlider_Elite");
  // A splitting monster is not counted; a missing soldier row is reported.
  Make("Game/Soldier/Monster", 3004);
  EXPECT_EQ(Enemies(), 2);
  Make("Game/Soldier/Monster", 3001);
  EXPECT_EQ(Errors("Soldier_soldier dont have 3001 monster"), 1);
}

TEST_F(MonsterTest, PushRunsFourStepsAtFallingSpeed) {
  EntityMonsterBase* m = Make();
  HittedData hit;
  hit.backtatio = 0.5f;
  ASSERT_TRUE(m->SetHitted(hit));
  std::vector<float> speeds;
  for (int i = 0; i < 4; ++i) {
    m->UpdateHittedBack();
    speeds.push_back(m->HittedV);
    // A second hit during the push does not restart it.
    if (i == 0) m->SetHitted(hit);
  }
  EXPECT_EQ(speeds, (std::vector<float>{15, 10, 5, 0}));
  EXPECT_EQ(m->State(), EntityState::Hitted);
  m->UpdateHittedBack();
  EXPECT_EQ(m->State(), EntityState::Normal);
  // Super armour: neither reaction nor push.
  m->SetSuperArmor(true);
  EXPECT_FALSE(m->SetHitted(hit));
  EXPECT_EQ(m->State(), EntityState::Normal);
}

// ---- Contact ---------------------------------------------------------------------------------

TEST_F(MonsterTest, ContactHurtsAtOnceThenEvery1_2Seconds) {
  Steps(90);  // the battle clock past its first 1.2 s
  RecordingEntity* hero = MakeHero();
  EntityMonsterBase* m = Make();
  auto bodyHits = [hero] { return HitsOf(hero, HitSourceType::eBody); };
  m->TriggerEnter(hero->gameObject());
  Steps(1);
  ASSERT_EQ(bodyHits().size(), 1u);
  EXPECT_EQ(bodyHits()[0]->before_hit, -m->m_EntityData->GetBodyHit());
  EXPECT_EQ(bodyHits()[0]->source.Get(), m);
  EXPECT_EQ(bodyHits()[0]->soundid, 4200001);
  Steps(71);  // 1.18 s
  EXPECT_EQ(bodyHits().size(), 1u);
  Steps(2);
  EXPECT_EQ(bodyHits().size(), 2u);
  // Leaving stops the hits; coming back within 1.2 s waits for the rest.
  m->TriggerExit(hero->gameObject());
  Steps(30);
  EXPECT_EQ(bodyHits().size(), 2u);
  m->TriggerEnter(hero->gameObject());
  Steps(30);
  EXPECT_EQ(bodyHits().size(), 2u);
  Steps(15);
  EXPECT_EQ(bodyHits().size(), 3u);

  // Objects off the hero's layers and entities of the monster's own side
  // are not touched.
  EntityMonsterBase* other = Make();
  EXPECT_TRUE(engine::Ref<EntityMonsterBase>(other) != nullptr);
  m->TriggerExit(hero->gameObject());
  other->gameObject()->SetLayer(8);
  m->TriggerEnter(other->gameObject());
  EXPECT_FALSE(m->isinTrigger);
  hero->gameObject()->SetLayer(0);
  m->TriggerEnter(hero->gameObject());
  EXPECT_FALSE(m->isinTrigger);
  EXPECT_TRUE(HitsOf(hero, HitSourceType::eSkill).empty());
  EXPECT_FALSE(m->GetIsDead());
}

// The contact comes from the collision world: a monster walking into the
// hero's moving body hurts it, and stepping away ends the hits.
TEST_F(MonsterTest, WalkingIntoTheHerosBodyHurtsIt) {
  Steps(90);
  RecordingEntity* hero = MakeHero();
  auto body = [](EntityBase* e, bool kinematic) {
    auto* c = e->gameObject()->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(0.5f);
    c->SetHeight(1.0f);
    e->gameObject()->AddComponent<engine::Rigidbody>()->SetKinematic(kinematic);
  };
  body(hero, false);
  EntityMonsterBase* m = Make();
  body(m, true);
  m->SetCollider(true);
  auto bodyHits = [hero] { return HitsOf(hero, HitSourceType::eBody); };
  m->SetPosition({0, 0, 3});
  Steps(2);
  EXPECT_TRUE(bodyHits().empty()) << "apart";
  m->SetPosition({0.2f, 0, 0.4f});
  Steps(2);
  ASSERT_EQ(bodyHits().size(), 1u);
  EXPECT_EQ(bodyHits()[0]->before_hit, -m->m_EntityData->GetBodyHit());
  m->SetPosition({0, 0, 3});
  Steps(150);
  EXPECT_FALSE(m->isinTrigger);
  EXPECT_EQ(bodyHits().size(), 1u);
}

TEST_F(MonsterTest, ParkourHeroKillsWhatRunsIntoIt) {
  RecordingEntity* hero = MakeHero();
  hero->SetParkModeEnable(true);
  EntityMonsterBase* m = Make();
  m->HitEntity(hero);
  EXPECT_EQ(HitsOf(hero, HitSourceType::eBody).size(), 1u);
  // The monster takes a skill hit of its whole life from the hero.
  EXPECT_TRUE(m->GetIsDead());
  EXPECT_EQ(Kills(3002), 1);
}

// ---- Death ------------------------------------------------------------------------------------

TEST_F(MonsterTest, DeathCountsChecksTheDoorAndDrops) {
  RoomGenerateBase* room = StartRoom();
  ASSERT_NE(room, nullptr);
  EntityMonsterBase* m = Make();
  EntityMonsterBase* last = Make();
  m->SetPosition({1, 0, 2});
  m->ChangeHP(nullptr, -100000);
  EXPECT_EQ(Kills(3002), 1);
  // A monster is still standing: the door stays shut.
  EXPECT_FALSE(room->openDoorStatus);
  ASSERT_EQ(Scatters().size(), 1u);
  const Scattered first = Scatters()[0];
  // The experience of the row (12) in pickups, then the HP pickups whose
  // rolls pass (100 always, 0 never, 50 by the seeded draw), at the body.
  EXPECT_EQ(Kinds(first.list, FoodType::eExp),
            (std::vector<int>{static_cast<int>(FoodOneType::eExp02), static_cast<int>(FoodOneType::eExp01),
                              static_cast<int>(FoodOneType::eExp01)}));
  const size_t hp = Kinds(first.list, FoodType::eHP).size();
  EXPECT_GE(hp, 1u);
  EXPECT_LE(hp, 2u);
  EXPECT_EQ(first.at, engine::Vector3(1, 0, 2));
  // The last one opens it.
  last->ChangeHP(nullptr, -100000);
  EXPECT_EQ(Kills(3002), 2);
  EXPECT_TRUE(room->openDoorStatus);
  const size_t sprays = Scatters().size();
  EXPECT_EQ(sprays, 2u);

  // After the door opened: neither counted nor dropping.
  Make()->ChangeHP(nullptr, -100000);
  EXPECT_EQ(Kills(3002), 2);
  EXPECT_EQ(Scatters().size(), sprays);
  room->openDoorStatus = false;

  // Summoned: counted, no drops. Splitting: no drops, gone at once.
  Make("Game/Soldier/Monster", 3002, {.call = true})->ChangeHP(nullptr, -100000);
  EXPECT_EQ(Kills(3002), 3);
  EXPECT_EQ(Scatters().size(), sprays);
  EntityMonsterBase* splits = Make("Game/Soldier/Monster", 3004);
  Record().clear();
  splits->ChangeHP(nullptr, -100000);
  EXPECT_EQ(Scatters().size(), sprays);
  EXPECT_TRUE(Recorded("Animator.DeInit"));
  EXPECT_FALSE(Recorded("Animator.Dead"));
}

TEST_F(MonsterTest, BossDeathCountsTheBossAndRewardsALivingHero) {
  RecordingEntity* hero = MakeHero();
  const std::vector<int32_t>& buffs = hero->AddController<BuffRecorder>()->buffs;
  EntityBase* told = nullptr;
  hero->OnBossDeadAction.Add(engine::Callback<void(EntityBase*)>(hero, "boss", [&](EntityBase* b) { told = b; }));
  EntityMonsterBase* boss = Make("Game/Soldier/Boss5018", 5018, {.roomType = 3});
  ASSERT_EQ(boss->m_Type, EntityType::Boss);
  // The death road runs the death-before itself.
  boss->ChangeHP(nullptr, -1000000);
  EXPECT_EQ(BossKills(5018), 1);
  EXPECT_EQ(Kills(5018), 0);
  EXPECT_EQ(told, boss);
  EXPECT_EQ(buffs, std::vector<int32_t>{EntityBossBase::kBossKillBuff});
  // A dead hero gets nothing.
  hero->m_EntityData->CurrentHP = 0;
  Make("Game/Soldier/Boss5018", 5018, {.roomType = 3})->DeadBefore();
  EXPECT_EQ(buffs.size(), 1u);
}

TEST_F(MonsterTest, SurvivorSoldiersAreFlungUnlessTheRoomIsCleared) {
  // A material dungeon is a survivor-style run other than the gold dungeon.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eMaterialDungeon);
  // Each pooled body carries a fling of 0.625 s: the body waits 0.8 of it,
  // then goes back to the run's pool.
  auto withFling = [] {
    Ref<EntityBase> e = EntityCreator::Create("Game/Monster/Recording", 3001, {.reuse = true});
    engine::GameObject* body = e->Child();
    EXPECT_NE(body, nullptr);
    auto* fling = body->AddComponent<MeshMonsterDeath>();
    fling->monsterPreb = engine::GameObject::Create("model", body->transform());
    fling->monsterPreb->transform()->SetPosition({1, 0, 1});
    fling->dur = 0.625f;
    return std::make_pair(e, fling);
  };
  auto [cleared, clearedFling] = withFling();
  auto [flung, fling] = withFling();
  const int parked = run->EntityCache().CountEntity(3001);
  cleared->DeadCallBack(true, true, true);
  EXPECT_EQ(clearedFling->monsterPreb->transform()->position(), engine::Vector3(1, 0, 1)) << "not flung";
  Steps(1);
  EXPECT_EQ(run->EntityCache().CountEntity(3001), parked + 1) << "the body goes at once";
  flung->DeadCallBack(true, true, false);
  Steps(20);
  EXPECT_NE(fling->monsterPreb->transform()->position(), engine::Vector3(1, 0, 1)) << "in flight";
  EXPECT_EQ(run->EntityCache().CountEntity(3001), parked + 1);
  // The body goes after the fling's wait, in its normal pose again.
  Steps(20);
  EXPECT_EQ(run->EntityCache().CountEntity(3001), parked + 2);
  ASSERT_NE(fling->monsterPreb, nullptr);
  EXPECT_EQ(fling->monsterPreb->transform()->position(), engine::Vector3(1, 0, 1));
}

// ---- Mode drop lists -------------------------------------------------------------------------------

TEST_F(MonsterTest, SurvivorCoinsAndCappedProps) {
  // The crystal dungeon drops as a survivor chapter does, plus its crystals
  // (none set here).
  EnterSource(BattleModuleData::BattleSource::eCrystalDungeon);
  SideModeLink::Hooks& m = SideModeLink::Get();
  EntityMonsterBase* soldier = Make();
  ASSERT_NE(TableTool::LocalModelManager::Instance().Character_Survivor()->GetBeanById(3002), nullptr);
  EXPECT_EQ(Values(soldier->goodsList(), FoodType::eSurvivorGold), (std::vector<int>{10, 10, 5, 1, 1}));

  // Every chance at 100: one capped prop per kill (HP first while under its
  // cap, then a bomb), always the draw prop; the caps hold over the run.
  m.CurrentWave = [] { return std::optional<MonsterWave>(MonsterWave{1, 1, 5, {}}); };
  m.DropBombs = [] { return std::vector<int32_t>{3101}; };
  m.DropAgentias = [] { return std::vector<int32_t>{3201}; };
  std::vector<std::vector<int>> props;
  for (int kill = 0; kill < 4; ++kill) props.push_back(Kinds(soldier->goodsList(), FoodType::eSurvivorProp));
  EXPECT_EQ(props, (std::vector<std::vector<int>>{{3006, 3009}, {3101, 3009}, {3201, 3009}, {3201, 3009}}));
  const SurvivorDropCounters& c = m.SurvivorCounters();
  EXPECT_EQ(c.hpDropCount, 1);
  EXPECT_EQ(c.bombDropCount, 1);
  EXPECT_EQ(c.agentiaDropCount, 2);

  // A boss: the HP prop has no cap; no draw prop in the final wave.
  m.IsFinalWave = [] { return true; };
  EntityMonsterBase* boss = Make("Game/Soldier/Monster", 3002, {.roomType = 3});
  EXPECT_EQ(Kinds(boss->goodsList(), FoodType::eSurvivorProp), std::vector<int>{3006});

  // Without HP recovery no props at all; summoned or while the room is not
  // running, nothing.
  NoHealChallenge noHeal;
  EXPECT_TRUE(Kinds(soldier->goodsList(), FoodType::eSurvivorProp).empty());
  run->Game().SetRoomState(GameManager::RoomState::Throughing);
  EXPECT_TRUE(soldier->goodsList().empty());
}

// The gold dungeon turns a monster's experience into coins at the output
// rate of the difficulty being played; a main chapter drops the experience.
TEST_F(MonsterTest, GoldDungeonCoinsFollowTheDifficultysOutputRate) {
  auto total = [](const std::vector<BattleDropData>& list, FoodType type) {
    int sum = 0;
    for (int v : Values(list, type)) sum += v;
    return sum;
  };
  EntityMonsterBase* soldier = Make();
  EXPECT_EQ(total(soldier->goodsList(), FoodType::eGold), 0);
  EXPECT_FALSE(Kinds(soldier->goodsList(), FoodType::eExp).empty());
  EnterSource(BattleModuleData::BattleSource::eGoldDungeon);
  const auto list = soldier->goodsList();
  EXPECT_EQ(total(list, FoodType::eGold), 30);  // 2.5 x 12
  EXPECT_TRUE(Kinds(list, FoodType::eExp).empty());
}

TEST_F(MonsterTest, CrystalAndParkourDrops) {
  EnterSource(BattleModuleData::BattleSource::eCrystalDungeon);
  EntityMonsterBase* soldier = Make();
  soldier->SetCrystalDropList({3501, 2});
  const auto list = soldier->goodsList();
  EXPECT_EQ(Values(list, FoodType::eSurvivorGold).size(), 5u);
  EXPECT_EQ(Kinds(list, FoodType::eSurvivorProp), (std::vector<int>{3501, 3501}));
  EXPECT_EQ(Values(list, FoodType::eSurvivorProp), (std::vector<int>{1, 1}));

  // Parkour: a boss without a survivor row still gets the draw prop.
  EnterSource(BattleModuleData::BattleSource::eParkour);
  EntityMonsterBase* boss = Make("Game/Soldier/Boss5004", 5004, {.roomType = 3});
  EXPECT_EQ(Kinds(boss->goodsList(), FoodType::eSurvivorProp), std::vector<int>{3009});
}

// ---- Scaling -----------------------------------------------------------------------------------------

TEST_F(MonsterTest, ScalingByModeEliteAndTuning) {
  BattleModuleData& record = GameLogic::BattleData();
  SideModeLink::Hooks& m = SideModeLink::Get();
  // Without the mode's data nothing is raised.
  EXPECT_EQ(Make()->m_EntityData->attribute->HPValue.ValuePercent(), 0);
  record.SetModeData(std::make_unique<AttributeMode>(std::vector<std::string>{"HPMax% + 100"}));
  EXPECT_EQ(Make()->m_EntityData->attribute->HPValue.ValuePercent(), 10000);
  EXPECT_EQ(Make("Game/Soldier/Monster", 3002, {.elite = true})->m_EntityData->attribute->HPValue.ValuePercent(),
            12500);

  // monsterDiffHpAdd 0.2 on percent 5000: +3000, multiplier 1.5 -> 1.8.
  record.SetModeData(std::make_unique<AttributeMode>(std::vector<std::string>{"HPMax% + 50"}));
  GameLogic::monsterDiffHpAdd = 0.2f;
  EntityMonsterBase* raised = Make();
  EXPECT_EQ(raised->m_EntityData->attribute->HPValue.ValuePercent(), 8000);
  EXPECT_EQ(raised->m_EntityData->MaxHP, 216);

  // Survivor-style: HPMax% reaches ordinary soldiers, BossHPMax% bosses; a
  // missing wave stops the scaling with its error line.
  roomfall::test::SetSurvivorRun(true);
  GameLogic::monsterDiffHpAdd = 0.0f;
  m.WaveAttributes = [] { return std::optional<std::vector<std::string>>({"HPMax% + 100", "BossHPMax% + 200"}); };
  EXPECT_EQ(Make()->m_EntityData->attribute->HPValue.ValuePercent(), 10000);
  EXPECT_EQ(Make("Game/Soldier/Monster", 3002, {.roomType = 3})->m_EntityData->attribute->HPValue.ValuePercent(),
            20000);
  m.WaveAttributes = [] { return std::optional<std::vector<std::string>>(); };
  EXPECT_EQ(Make()->m_EntityData->attribute->HPValue.ValuePercent(), 0);
  EXPECT_EQ(Errors("当前取到的波次信息为空"), 1);
}

TEST_F(MonsterTest, ChallengeSkillsSkipByCharacter) {
  std::vector<int32_t> added;
  roomfall::test::SetChallengeRun();
  PlayerPrefsEncrypt::SetString("udkey_challenge_enemySkillList", "1020002|x|1020003|1000101");
  EntityMonsterBase* soldier = Make();
  EXPECT_EQ(soldier->GetSkillList(), (std::vector<int32_t>{1020002, 1000101}));
  EntityMonsterBase* boss = Make("Game/Soldier/Boss5018", 5018);
  EXPECT_EQ(boss->GetSkillList(), (std::vector<int32_t>{1020003, 1000101}));
  PlayerPrefsEncrypt::DeleteKey("udkey_challenge_enemySkillList");
}

// ---- Pools ---------------------------------------------------------------------------------------------

TEST_F(MonsterTest, PoolsCapSkipDestroyedAndPreload) {
  EntityCacheManager& pools = roomfall::test::StartRunPools();
  std::vector<Ref<engine::GameObject>> made;
  for (int i = 0; i < 11; ++i) made.push_back(engine::GameObject::Create("parked"));
  for (auto& o : made) pools.CacheEntity(3002, o.Get(), 10);
  Steps(1);
  EXPECT_EQ(pools.CountEntity(3002), 10);
  EXPECT_EQ(made[10], nullptr);

  // Forced takes never use a parked object; the oldest comes out first.
  Ref<engine::GameObject> forced = pools.GetEntity(3002, true);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(pools.CountEntity(3002), 10);
  EXPECT_EQ(pools.GetEntity(3002, false), made[0]);
  EXPECT_TRUE(made[0]->activeSelf());

  // All parked ones destroyed: a new copy of the template.
  for (size_t i = 1; i < 10; ++i) engine::DestroyImmediate(made[i]);
  Ref<engine::GameObject> fresh = pools.GetEntity(3002, false);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->GetComponent<EntityMonsterBase>(), nullptr);

  int32_t id = -1;
  EXPECT_EQ(pools.GetExistEntityGo(id), nullptr);
  EXPECT_EQ(id, 0);

  EntityManager::PreLoadEntities(3002, 5, 3);
  Steps(1);
  EXPECT_EQ(pools.CountEntity(3002), 3);
  EXPECT_EQ(pools.CountEntityBody(3002), 3);
  EXPECT_NE(pools.GetExistEntityGo(id), nullptr);
  EXPECT_EQ(id, 3002);
  EntityManager::ReleasePreLoadEntities(3002);
  EXPECT_EQ(pools.CountEntity(3002), 0);
  EXPECT_EQ(pools.CountEntityBody(3002), 0);
}

// ---- Numbered monsters and bosses ------------------------------------------------------------------------

TEST_F(MonsterTest, BossBarsSumTheirCopiesAndBossesFaceADiagonal) {
  BattleModuleData& record = GameLogic::BattleData();
  const int64_t before = record.BossMaxHP;
  EntityMonsterBase* b5018 = Make("Game/Soldier/Boss5018", 5018, {.roomType = 3});
  ASSERT_NE(b5018, nullptr);
  // Own 9000 + 2 x 100 (3061) + 6 x 50 (3062).
  EXPECT_EQ(record.BossMaxHP - before, 9500);
  // Summoned bosses add nothing.
  Make("Game/Soldier/Boss5018", 5018, {.call = true, .roomType = 3});
  EXPECT_EQ(record.BossMaxHP - before, 9500);
  // A kind with no boss-bar answer (a part body placed in a boss room) is
  // reported with its id and counts nothing.
  Ref<EntityBase> part = EntityCreator::Create("Game/PartBody/PartBodyNode1801", 1801, {.roomType = 3});
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->m_Type, EntityType::Boss);
  EXPECT_EQ(Errors("Entity 1801 not achieve [GetBossHP]"), 1);
  EXPECT_EQ(record.BossMaxHP - before, 9500);

  std::set<float> facings;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Zek::link::GameLogic::SetRandomSeed(seed);
    const int64_t bar = record.BossMaxHP;
    EntityMonsterBase* b = Make("Game/Soldier/Boss5004", 5004, {.roomType = 3});
    ASSERT_NE(Aim(b), nullptr);
    facings.insert(Aim(b)->GetHeroRotate());
    // Own 9000 + 2 x 3008 + 4 x 3009 + 8 x 3010.
    EXPECT_EQ(record.BossMaxHP - bar, 9000 + 2 * 30 + 4 * 20 + 8 * 10);
    EXPECT_FALSE(b->DivideID().empty());
  }
  for (float f : facings) EXPECT_TRUE(f == 45 || f == 135 || f == 225 || f == 315) << f;
  EXPECT_GE(facings.size(), 2u);
}

TEST_F(MonsterTest, NumberedHitReactions) {
  auto* m3041 = dynamic_cast<EntityMonster3041*>(Make("Game/Soldier/Monster3041", 3002));
  ASSERT_NE(m3041, nullptr);
  HittedData hit;
  m3041->isCanHit = false;
  EXPECT_FALSE(m3041->SetHitted(hit));
  EXPECT_EQ(m3041->State(), EntityState::Normal);
  m3041->isCanHit = true;
  EXPECT_TRUE(m3041->SetHitted(hit));
  EXPECT_EQ(m3041->State(), EntityState::Hitted);

  // 3042 with its extra part shown: "Hitted01", no push; hidden: as any monster.
  (void)kExtraBody;
  EntityMonsterBase* m3042 = Make("Game/Soldier/Monster3042", 3042);
  ASSERT_NE(m3042, nullptr);
  m3042->m_AniCtrl = std::make_unique<HitAnimator>();
  Record().clear();
  EXPECT_TRUE(m3042->SetHitted(hit));
  EXPECT_EQ(Record(), (std::vector<std::string>{"Hitted=Hitted01", "Animator.Hitted", "Body.Hitted"}));
  EXPECT_EQ(m3042->State(), EntityState::Normal);
  m3042->m_Body->BodyExtra()->SetActive(false);
  Record().clear();
  EXPECT_TRUE(m3042->SetHitted(hit));
  EXPECT_EQ(Record().front(), "Hitted=Hitted");
  EXPECT_EQ(m3042->State(), EntityState::Hitted);

  // The front guard of 3039 while it walks: a frontal bullet is guarded, one
  // from behind is not; standing still nothing is guarded.
  auto* guard = dynamic_cast<EntitySoldier3039*>(Make("Game/Soldier/Soldier3039", 3002));
  ASSERT_NE(guard, nullptr);
  auto* walk = dynamic_cast<MoveControl*>(guard->m_MoveCtrl.get());
  ASSERT_NE(walk, nullptr);
  JoyData step;
  step.name = "MoveJoy";
  step.action = "Run";
  step._moveDirection = engine::Vector3(0, 0, 1);
  walk->AIMoveStart(step);
  walk->AIMoving(step);
  ASSERT_TRUE(walk->IsMoving());
  guard->SetEulerAngles({0, 0, 0});
  HittedData front = guard->OnHittedData(hit, false, 180);
  EXPECT_EQ(front.type, EHittedType::eDefence);
  EXPECT_FLOAT_EQ(front.hitratio, 0.4f);
  EXPECT_FLOAT_EQ(front.backtatio, 0.7f);
  EXPECT_EQ(guard->OnHittedData(hit, false, 30).type, EHittedType::eNormal);
  EXPECT_EQ(guard->OnHittedData(hit, true, 180).type, EHittedType::eNormal);
  walk->AIMoveEnd(step);
  ASSERT_FALSE(walk->IsMoving());
  EXPECT_EQ(guard->OnHittedData(hit, false, 180).type, EHittedType::eNormal);

  // 3086 fires two bullets only for accepted hits.
  EntityMonsterBase* shooter = Make("Game/Soldier/Soldier3086", 3086);
  ASSERT_NE(shooter, nullptr);
  ASSERT_EQ(shooter->m_Data->WeaponID, 1234);
  const size_t flying = BulletPools::Bullet().InUseCount();
  shooter->SetHitted(hit);
  EXPECT_EQ(BulletPools::Bullet().InUseCount(), flying + 2);
  shooter->SetSuperArmor(true);
  shooter->SetHitted(hit);
  EXPECT_EQ(BulletPools::Bullet().InUseCount(), flying + 2);
}

// ---- Part bodies ----------------------------------------------------------------------------------------------

TEST_F(MonsterTest, PartBodiesKeepTheirCapsAndLeaveWithTheRoom) {
  // The part bodies' start and leave effects, as the run's effect pool holds them.
  auto effects = [this] {
    std::vector<engine::Vector3> at;
    for (const auto& o : run->MapEffect().mUseList["Effect/PartBody"])
      if (o != nullptr) at.push_back(o->transform()->position());
    return at;
  };
  run->Mode();  // the run's mode manager raises the room event
  EntityMonsterBase* owner = Make();
  int made1801 = 0, made1802 = 0;
  for (int i = 0; i < 11; ++i) made1801 += owner->CreatePartBody(1801, {0, 0, 0}, 0) != nullptr;
  for (int i = 0; i < 9; ++i) made1802 += owner->CreatePartBody(1802, {0, 0, 0}, 0) != nullptr;
  EXPECT_EQ(made1801, 10);
  EXPECT_EQ(made1802, 8);
  EXPECT_EQ(registry->PartBodies().size(), 18u);
  auto* first = dynamic_cast<EntityPartBodyBase*>(registry->PartBodies().front().Get());
  EXPECT_EQ(first->GetParent(), owner);
  EXPECT_GT(first->m_EntityData->InvincibleCount, 0);

  // The room changes: the 1801 bodies go without their leave effect and free
  // their slots; the 1802 bodies stay.
  const size_t started = effects().size();
  EXPECT_EQ(started, 18u);
  run->Mode().OnGotoNextRoom(RoomGenerateBase::Room{});
  EXPECT_EQ(effects().size(), started);
  EXPECT_EQ(registry->PartBodies().size(), 8u);
  EXPECT_EQ(owner->mPartBodyList[1801].alivecount, 0);
  EXPECT_EQ(owner->mPartBodyList[1802].alivecount, 8);

  // A lifetime that runs out: the leave effect at its place (after its start
  // effect), the slot freed once.
  EntityPartBodyBase* timed = owner->CreatePartBody(1801, {2, 0, 3}, 0.5f);
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(owner->mPartBodyList[1801].alivecount, 1);
  Steps(20);
  EXPECT_EQ(owner->mPartBodyList[1801].alivecount, 1);
  Steps(20);
  EXPECT_EQ(owner->mPartBodyList[1801].alivecount, 0);
  ASSERT_EQ(effects().size(), started + 2);
  EXPECT_EQ(effects().back(), engine::Vector3(2, 0, 3));
  EXPECT_EQ(registry->PartBodies().size(), 8u);

  // A missing template makes nothing and keeps the slot free.
  owner->mPartBodyList[1803] = {0, 8};
  EXPECT_EQ(owner->CreatePartBody(1803, {}, 0), nullptr);
  EXPECT_EQ(owner->mPartBodyList[1803].alivecount, 0);
}

// ---- Rings ---------------------------------------------------------------------------------------------------------

float Yaw(engine::GameObject* o) {
  float y = o->transform()->localEulerAngles().y;
  while (y < -0.01f) y += 360;
  return std::round(y * 100) / 100;
}

TEST_F(MonsterTest, RingsSpreadTheirMembersAndFollowersTheirSlots) {
  EntityMonsterBase* owner = Make();
  std::vector<float> shield, attribute;
  for (int i = 0; i < 4; ++i) owner->AddNewRotateShield(engine::GameObject::Create("s").Get());
  for (int i = 0; i < 4; ++i) owner->AddNewRotateAttribute(engine::GameObject::Create("a").Get());
  for (auto& o : owner->mRotateShield->mRotateAttrList) shield.push_back(Yaw(o.Get()));
  for (auto& o : owner->mRotateAttribute->mRotateAttrList) attribute.push_back(Yaw(o.Get()));
  EXPECT_EQ(shield, (std::vector<float>{0, 90, 180, 270}));
  EXPECT_EQ(attribute, (std::vector<float>{0, 45, 90, 135}));
  // Removing a member that is gone does nothing.
  Ref<engine::GameObject> gone = owner->mRotateShield->mRotateAttrList[0];
  engine::DestroyImmediate(gone);
  owner->RemoveRotateShield(nullptr);
  EXPECT_EQ(owner->mRotateShield->mRotateAttrList.size(), 4u);

  // Three followers, ring angle 0: slot 1 sits 120 degrees from +z toward +x.
  owner->SetPosition({0, 0, 0});
  std::vector<EntityMonsterBase*> followers;
  for (int i = 0; i < 3; ++i) {
    followers.push_back(Make());
    owner->AddRotateFollow(followers.back());
  }
  owner->mRotateFollowList[3002]->currentrotate = 0;
  const engine::Vector3 p = owner->GetRotateFollowPosition(followers[1]);
  EXPECT_NEAR(p.x, 3 * std::sin(120 * 3.14159265f / 180), 1e-3);
  EXPECT_NEAR(p.z, 3 * std::cos(120 * 3.14159265f / 180), 1e-3);
  owner->RemoveRotateFollow(followers[0]);
  EXPECT_EQ(followers[2]->GetRotateFollowIndex(3002), 1);
}

TEST_F(MonsterTest, EncirclingBallsTakeWholeDegreeSlots) {
  EntityMonsterBase* owner = Make();
  std::vector<Ref<engine::GameObject>> balls;
  for (int i = 0; i < 7; ++i) {
    balls.push_back(engine::GameObject::Create("ball"));
    owner->AddEncircleBall(balls.back()->transform());
  }
  ASSERT_EQ(owner->balllocalpos.size(), 7u);
  // 360 / 7 in whole degrees is 51, with pi as 3.14; radius 2 (config 2004).
  const float theta = 51 * 3.14f / 180;
  EXPECT_NEAR(owner->balllocalpos[1].x, 2 * std::cos(theta), 1e-4);
  EXPECT_NEAR(owner->balllocalpos[1].z, 2 * std::sin(theta), 1e-4);
  EXPECT_NE(owner->EncircleClockIndex, 0);

  // Three balls sit in slots 0, 1, 1 (neighbours on opposite sides).
  for (int i = 6; i >= 3; --i) owner->RemoveEncircleBall(balls[static_cast<size_t>(i)]->transform());
  owner->StartEncircl();
  EXPECT_EQ(balls[1]->transform()->localPosition(), owner->balllocalpos[1]);
  EXPECT_EQ(balls[2]->transform()->localPosition(), owner->balllocalpos[1]);
  EXPECT_EQ(balls[0]->transform()->parent(), owner->EncircleBallParent->transform());
  for (int i = 2; i >= 0; --i) owner->RemoveEncircleBall(balls[static_cast<size_t>(i)]->transform());
  EXPECT_EQ(owner->EncircleClockIndex, 0);

  // An entity destroyed while it still holds a ball is not called by the
  // clock any more (under the sanitisers this would read freed memory).
  EntityMonsterBase* gone = Make();
  gone->AddEncircleBall(engine::GameObject::Create("ball")->transform());
  engine::DestroyImmediate(gone->gameObject());
  Steps(10);
}

}  // namespace
}  // namespace entitytest
