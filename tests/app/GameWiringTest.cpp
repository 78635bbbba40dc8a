// The game's wiring, seen in headless chapter runs in this process: each room
// the map builder builds tells the HUD its type, and its monsters stand under
// the battle's monster node (which the run destroys with them when the hero
// leaves a room); a run left unfinished resumes with the hero the snapshot
// recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"
#include "app/GameApp.h"
#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/HpSlider.h"
#include "framework/data/SoundManager.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"
#include "support/TestFolder.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

class RoomTypes : public Mediator {
 public:
  RoomTypes() : Mediator("GameWiringTestRoomTypes") {}
  std::vector<std::string> ListNotificationInterests() override { return {"BATTLE_ROOM_TYPE"}; }
  void HandleNotification(const Notification& n) override {
    const auto* type = std::any_cast<int32_t>(&n.Body);
    types.push_back(type != nullptr ? *type : -1);
  }
  std::vector<int32_t> types;
};

TEST(GameWiringTest, TheMapBuilderTellsTheHudEachRoomsTypeAndPutsItsMonstersUnderTheMonsterNode) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("wiring-test");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  app::GameApp game(parsed.options);
  ASSERT_TRUE(game.StartHeadless());
  auto types = std::make_shared<RoomTypes>();
  bool registered = false;
  // The run opens in its first room; the auto-pilot clears it and walks on
  // into the second.
  std::vector<EntityMonsterBase*> monsters;
  for (int frame = 0; frame < 6000 && monsters.empty(); ++frame) {
    game.StepHeadless();
    if (!registered && Facade::HasCore(Facade::DEFAULT_KEY)) {
      Facade::Instance()->RegisterMediator(types);
      registered = true;
    }
    if (types->types.size() >= 2 && GameLogic::EnemyCount() > 0)
      monsters = engine::FindObjectsOfType<EntityMonsterBase>();
  }
  ASSERT_FALSE(monsters.empty()) << types->types.size() << " rooms built";
  engine::Transform* node = GameNode::m_Monster()->transform();
  for (EntityMonsterBase* monster : monsters) EXPECT_EQ(monster->transform()->parent(), node);
  // Plain rooms (type 1) both.
  EXPECT_EQ(types->types, (std::vector<int32_t>{1, 1}));
  Facade::Instance()->RemoveMediator(types->MediatorName());
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

app::AppOptions Headless(const std::filesystem::path& data) {
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.options;
}

EntityHero* GameWiringTestHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

TEST(GameWiringTest, ARunLeftUnfinishedResumesWithTheHerosLevelSkillsAndGold) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("resume-test");
  std::filesystem::remove_all(data);
  {
    // Some rooms into the chapter, then the game closes mid-run.
    app::GameApp game(Headless(data));
    ASSERT_TRUE(game.StartHeadless());
    for (int frame = 0; frame < 4000; ++frame) game.StepHeadless();
    ASSERT_NE(GameWiringTestHero(), nullptr);
    EXPECT_EQ(game.Stop(), 0);
  }
  app::GameApp game(Headless(data));
  ASSERT_TRUE(game.StartHeadless());
  // What the snapshot recorded, loaded at the game's start.
  const LocalSaveParts::BattleInBase* snap = LocalSave::Instance().mBattleIn.get();
  // Total, damage per second, then one line per source: the hero's arrows.
  const std::vector<std::string> damage = DamageTrackerMgr::Instance().GetDisplayInfo();
  ASSERT_NE(snap, nullptr);
  ASSERT_TRUE(LocalSave::Instance().BattleIn_GetIn());
  const int32_t level = snap->heroLevel;
  const std::vector<int32_t> skills = snap->skillids;
  const float gold = snap->gold;
  EXPECT_GT(level, 1);
  EXPECT_FALSE(skills.empty());
  EXPECT_GT(gold, 0);
  // The map builder holds the room's monsters and events back while the
  // saved run is restored, and no more once the hero has landed.
  EXPECT_TRUE(MapCreator::Restoring());
  for (int frame = 0; frame < 600 && MapCreator::Restoring(); ++frame) game.StepHeadless();
  EXPECT_FALSE(MapCreator::Restoring());
  EntityHero* hero = GameWiringTestHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->m_EntityData->Level, level);
  for (int32_t id : skills) {
    const auto& has = hero->GetSkillList();
    EXPECT_NE(std::find(has.begin(), has.end(), id), has.end()) << "skill " << id;
  }
  EXPECT_EQ(GameLogic::BattleData().GetGold(), static_cast<int32_t>(gold));
  // A first-shop potion of the snapshot is applied again to the new hero.
  const int64_t maxHp = hero->m_EntityData->attribute->HPValue.ValueLong();
  SnapshotLink::Get().applyPotion(1);  // "HPMax + 200", raised further by the hero's percent bonuses
  EXPECT_GE(hero->m_EntityData->attribute->HPValue.ValueLong(), maxHp + 200);
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

// The bar over an entity, or null.
HpSlider* BarOf(const EntityBase* e) {
  HpSlider* found = nullptr;
  for (HpSlider* bar : engine::FindObjectsOfType<HpSlider>())
    if (bar->entity.Get() == e) {
      EXPECT_EQ(found, nullptr) << "two bars over one entity";
      found = bar;
    }
  return found;
}

// The colour of a bar's HP fill.
engine::Color FillOf(const HpSlider& bar) {
  const engine::Image* fill =
      bar.Image_Fg != nullptr ? bar.Image_Fg->gameObject()->GetComponent<engine::Image>() : nullptr;
  EXPECT_NE(fill, nullptr);
  return fill != nullptr ? fill->color() : engine::Color();
}

// In play every monster and the hero show an HP bar that follows their
// numbers (the hero's green with a mark every 200 HP, a monster's red); a
// monster's bar goes with it.
TEST(GameWiringTest, TheHeroAndEveryMonsterShowAnHpBarThatFollowsTheirHp) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("hpbar-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Headless(data));
  ASSERT_TRUE(game.StartHeadless());
  std::vector<EntityMonsterBase*> monsters;
  for (int frame = 0; frame < 3000 && monsters.empty(); ++frame) {
    game.StepHeadless();
    if (GameLogic::EnemyCount() > 0) monsters = engine::FindObjectsOfType<EntityMonsterBase>();
  }
  ASSERT_FALSE(monsters.empty());
  EntityHero* hero = GameWiringTestHero();
  ASSERT_NE(hero, nullptr);
  HpSlider* heroBar = BarOf(hero);
  ASSERT_NE(heroBar, nullptr);
  EXPECT_TRUE(hero->m_LuaHpSlider.valid());
  EXPECT_TRUE(heroBar->child->activeInHierarchy());
  EXPECT_EQ(heroBar->mHPLineList.size(), static_cast<size_t>(hero->m_EntityData->MaxHP / 200));
  EXPECT_EQ(heroBar->Text_HP->text(), std::to_string(hero->m_EntityData->CurrentHP));
  const engine::Color heroFill = FillOf(*heroBar);
  EXPECT_GT(heroFill.g, 2 * heroFill.r) << "the hero's bar is not green";
  engine::Ref<EntityMonsterBase> watched(monsters.front());
  for (EntityMonsterBase* monster : monsters) {
    HpSlider* bar = BarOf(monster);
    ASSERT_NE(bar, nullptr) << monster->ClassID;
    EXPECT_TRUE(bar->child->activeInHierarchy());
    EXPECT_TRUE(bar->mHPLineList.empty());
    const engine::Color fill = FillOf(*bar);
    EXPECT_GT(fill.r, 2 * fill.g) << "the bar of monster " << monster->ClassID << " is not red";
  }
  // The fight goes on: a hurt monster's bar follows its HP, and the watched
  // monster's bar goes when it dies.
  bool hurt = false;
  bool watchedBarWent = false;
  for (int frame = 0; frame < 6000 && !(hurt && watchedBarWent); ++frame) {
    game.StepHeadless();
    if (!watchedBarWent && (watched == nullptr || watched->GetIsDead())) {
      game.StepHeadless();
      watchedBarWent = BarOf(watched.Get()) == nullptr;
      ASSERT_TRUE(watchedBarWent) << "the bar outlived its monster";
    }
    for (EntityMonsterBase* monster : engine::FindObjectsOfType<EntityMonsterBase>()) {
      if (monster->GetIsDead() || monster->m_EntityData == nullptr) continue;
      const EntityData& numbers = *monster->m_EntityData;
      if (numbers.CurrentHP >= numbers.MaxHP) continue;
      hurt = true;
      HpSlider* bar = BarOf(monster);
      ASSERT_NE(bar, nullptr);
      EXPECT_FLOAT_EQ(bar->Image_Fg->localScale().x, numbers.GetHPPercent());
      EXPECT_EQ(bar->Text_HP->text(), std::to_string(numbers.CurrentHP));
    }
  }
  EXPECT_TRUE(hurt);
  EXPECT_TRUE(watchedBarWent);
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

// What the entities ask of the run while the chapter is played: the hero
// aims only at what is on screen, the screen's size and the room's walls are
// known, walking sounds start and stop, kills and damage are counted, the
// snapshot's play time grows, the current hero is known.
// The hero's run buffs in a real run: each kill adds a record and brings
// active-skill energy, the unhurt streak counts, and the run snapshot holds
// the same counters as the battle.
TEST(GameWiringTest, TheHerosKillsBringActiveSkillEnergyAndTheSnapshotKeepsTheRunsCounters) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("run-buffs-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Headless(data));
  ASSERT_TRUE(game.StartHeadless());
  std::vector<std::string> missing;
  const int listener =
      engine::Log::AddListener([&missing](const std::string& text, const std::string&, engine::LogKind) {
        if (text.find("has no row") != std::string::npos) missing.push_back(text);
      });
  // (records, energy) at each new kill record.
  std::vector<std::pair<size_t, float>> kills;
  for (int frame = 0; frame < 3000 && kills.size() < 8; ++frame) {
    game.StepHeadless();
    const size_t records = GameLogic::var_entitylist.size();
    if (records > 0 && (kills.empty() || kills.back().first != records))
      kills.emplace_back(records, GameLogic::integral);
  }
  engine::Log::RemoveListener(listener);
  ASSERT_GE(kills.size(), 8u) << "the hero made too few kills";
  EntityBase* hero = GameWiringTestHero();
  ASSERT_NE(hero, nullptr);
  for (int32_t id : {10000, 10001, 10002, 10003, 10004, 10007, 7100}) EXPECT_TRUE(hero->getBuffType(id)) << id;
  EXPECT_EQ(missing, std::vector<std::string>{});
  // No soldier of the first rooms has an energy row: one each, times the
  // hero's gain rate, below the cap of a full active skill.
  const float rate = hero->m_EntityData->activeSkillEnergyAddPercent;
  for (const auto& [records, energy] : kills) EXPECT_FLOAT_EQ(energy, static_cast<float>(records) * rate) << records;
  EXPECT_EQ(GameLogic::var_entitylist.size(), static_cast<size_t>(GameLogic::killMonsterCount));
  EXPECT_GE(GameLogic::Noinjury, 1);
  const LocalSaveParts::BattleInBase* snap = LocalSave::Instance().mBattleIn.get();
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->Noinjury, GameLogic::Noinjury);
  EXPECT_EQ(snap->Weapondamage, GameLogic::Weapondamage);
  EXPECT_EQ(snap->var_entityList, GameLogic::var_entitylist);
  EXPECT_FLOAT_EQ(snap->integral, GameLogic::integral);
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

TEST(GameWiringTest, TheEntitiesQuestionsAreAnsweredByTheRunningGame) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("entity-questions-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Headless(data));
  ASSERT_TRUE(game.StartHeadless());
  bool targeted = false, walked = false, stopped = false, checkedWalls = false, clearShot = false;
  for (int frame = 0; frame < 2400; ++frame) {
    game.StepHeadless();
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr || !release->HasEntity() || GameWiringTestHero() == nullptr) continue;
    EntityManager& registry = release->Entity();
    if (EntityBase* target = registry.FindTargetInCamera()) {
      targeted = true;
      ASSERT_TRUE(target->GetIsInCamera()) << "frame " << frame << ": a target off the screen";
      // The battle's team rules and line of fire see the same entities.
      engine::GameObject* self = GameWiringTestHero()->gameObject();
      EXPECT_EQ(GameLogic::GetTeam(self), 1);
      EXPECT_EQ(GameLogic::GetTeam(target->gameObject()), 2);
      EXPECT_FALSE(GameLogic::IsSameTeam(self, target->gameObject()));
      EXPECT_NE(GameLogic::FindTarget(self), nullptr);
      clearShot = clearShot || GameLogic::GetCanHit(self, target->gameObject());
    }
    if (SoundManager::Instance != nullptr) {
      walked = walked || SoundManager::Instance->walk_Start;
      stopped = stopped || (walked && !SoundManager::Instance->walk_Start);
    }
    if (!checkedWalls && release->MapCreatorIfAny() != nullptr) {
      checkedWalls = true;
      // A free cell near the hero is another point of the room than its own.
      const engine::Vector3 at = GameWiringTestHero()->position();
      float x = at.x, z = at.z;
      GameLogic::RandomItem(GameWiringTestHero()->gameObject(), 3, x, z);
      EXPECT_TRUE(x != at.x || z != at.z) << "no free cell near the hero";
      // Inside its room the hero is near a wall only by a room's width.
      EXPECT_FALSE(registry.IsHearNearWall(0.01f));
      EXPECT_TRUE(registry.IsHearNearWall(1000.0f));
    }
  }
  // Active-skill energy grows by the hero's gain factor, up to its cap.
  const float before = GameLogic::integral;
  GameLogic::AddIntegral(5, 1000);
  EXPECT_FLOAT_EQ(GameLogic::integral - before, 5 * GameWiringTestHero()->m_EntityData->activeSkillEnergyAddPercent);
  EXPECT_GT(GameLogic::integral, before);
  GameLogic::AddIntegral(1000000, 1000);
  EXPECT_FLOAT_EQ(GameLogic::integral, 1000);
  EXPECT_GT(Zek::link::GameLogic::Width(), 0);
  EXPECT_GT(Zek::link::GameLogic::Height(), 0);
  struct Check {
    const char* what;
    bool holds;
  };
  const LocalSaveParts::BattleInBase* snap = LocalSave::Instance().mBattleIn.get();
  // Total, damage per second, then one line per source: the hero's arrows.
  const std::vector<std::string> damage = DamageTrackerMgr::Instance().GetDisplayInfo();
  const Check checks[] = {
      {"the hero found targets on screen", targeted},
      {"the room's corners were known", checkedWalls},
      {"the hero had a clear shot at a target", clearShot},
      {"the damage statistics counted the hero's shots",
       damage.size() >= 3 && std::stoll(damage[0]) > 0 && damage[2].rfind("Bullet-", 0) == 0},
      {"walking started the walking sound", walked},
      {"and standing still stopped it", stopped},
      {"kills were counted",
       GameLogic::killMonsterCount > 0 && GameLogic::killMonsterCount >= GameLogic::BattleData().GetKillMonsters()},
      {"the snapshot's play time grew", snap != nullptr && snap->battleInTime > 10.0f},
      {"the worn bow's item id reached the battle", GameLogic::My_EquipID >= 140000 && GameLogic::My_EquipID < 150000},
  };
  for (const Check& c : checks) EXPECT_TRUE(c.holds) << c.what;
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace

namespace {

// The shared pool's live bullets of the id.
std::vector<BulletBase*> LiveBullets(int32_t id) {
  std::vector<BulletBase*> out;
  for (const auto& [key, ref] : BulletPools::Bullet().m_UseList) {
    BulletBase* b = ref.Get() != nullptr ? ref->GetComponent<BulletBase>() : nullptr;
    if (b != nullptr && b->bInit && b->BulletID == id) out.push_back(b);
  }
  return out;
}

}  // namespace

// A whole chapter asks the content only for what it holds: every picture,
// look, warning and template the game names is there (but the first room's
// gold wheel, whose event is not in the game yet, and the hand models that
// only the hero's weapons have), each miss told once.
TEST(GameWiringTest, AWholeChapterFindsEveryAssetItAsksFor) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("whole-chapter-assets-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Headless(data));
  ASSERT_TRUE(game.StartHeadless());
  for (int64_t frame = 0; frame < app::kAutopilotFrameCap && !(game.Watcher() && game.Watcher()->Over()); ++frame)
    game.StepHeadless();
  ASSERT_NE(game.Watcher(), nullptr);
  EXPECT_TRUE(game.Watcher()->Over()) << "the chapter did not end";
  std::vector<std::string> missing = engine::Resources::Missing();
  std::erase(missing, "template Game/Goods/9018");
  // A monster's weapon has no model in the hand: the game asks and goes on.
  std::erase_if(missing, [](const std::string& m) { return m.starts_with("template Game/WeaponHand/WeaponHand"); });
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
}

TEST(GameWiringTest, TheSentrysOrbBurstsIntoFourShardsWhereItsFlightEnds) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("sentry-orb-test");
  std::filesystem::remove_all(data);
  app::GameApp game(Headless(data));
  ASSERT_TRUE(game.StartHeadless());
  // The chapter's one layout with a sentry comes first.
  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_N12");
  std::vector<BulletBase*> shards;
  int orbs = 0;
  for (int frame = 0; frame < 40000 && shards.empty(); ++frame) {
    game.StepHeadless();
    if (GameLogic::Release() == nullptr) continue;
    orbs = std::max(orbs, static_cast<int>(LiveBullets(1005).size()));
    shards = LiveBullets(1015);
  }
  ASSERT_GT(orbs, 0) << "no sentry fired";
  ASSERT_FALSE(shards.empty()) << "no orb burst";
  // One burst (or a few in the same frame) of four, along the diagonals.
  EXPECT_EQ(shards.size() % 4, 0u);
  for (BulletBase* s : shards) {
    const int yaw = static_cast<int>(std::lround(s->yaw)) % 360;
    EXPECT_EQ(yaw % 90, 45) << yaw;
    EXPECT_FLOAT_EQ(s->transform()->position().y, 1);
  }
  EXPECT_EQ(game.Stop(), 0);
}
