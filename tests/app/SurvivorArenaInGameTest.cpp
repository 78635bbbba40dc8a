// The survivor arena as the running game plays it: what its first wave makes
// ready (the hit and death effects, the floating numbers, the plan's
// monsters) and the wave panel it shares with the map builder, the marks
// that show where monsters come, the props on the field that the run keeps
// listed for the end of a wave, the editor's room selection, and the
// swarmers and bosses of the later waves.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "attacks/bullets/Bullet5481_6003.h"
#include "attacks/weapons/Weapon5481_6001.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/HpChangerManager.h"
#include "maps/MapCreator.h"
#include "maps/SurvivorFoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/parts/SaveDataParts.h"
#include "side_modes/SurvivorChapter.h"
#include "side_modes/SurvivorModeBase.h"
#include "tables/Weapon_weapon.h"
#include "ui/screens/BattleHUDWidgets.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

class SurvivorArenaInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
    ASSERT_TRUE(StepUntil([] { return Run() != nullptr && Run()->Loop().currentBatch >= 1; }, 4000))
        << "the survivor run does not start its first batch";
  }
  static SurvivorChapter* Run() { return SurvivorChapter::Current(); }
  static ReleaseManager& Holder() { return *GameLogic::Release(); }
  // Objects made from the effect template `path` (the pools name them so),
  // or only those showing now.
  static size_t Effects(const std::string& path, bool showingOnly = false) {
    size_t n = 0;
    for (const engine::GameObject* o : engine::GameObject::AllObjects())
      if (o->name() == path && (!showingOnly || o->activeInHierarchy())) ++n;
    return n;
  }
};

TEST_F(SurvivorArenaInGameTest, TheFirstWaveMakesItsPoolsReadyAndSharesItsPanelWithTheMapBuilder) {
  WaveLoop& loop = Run()->Loop();
  EXPECT_TRUE(loop.isPreLoadEffect);
  for (const char* path : {"Effect/WeaponHit/Hitted_Normal", "Effect/Battle/eff_die_flarered_exposion",
                           "Effect/Bulletbreak/3028_attack02"})
    EXPECT_GE(Effects(path), 10u) << path;
  HpChangerManager* numbers = Holder().HpChangerEffect();
  ASSERT_NE(numbers, nullptr);
  size_t made = 0;
  if (auto free = numbers->mEffectList.find(HpChangerManager::kBattleKey); free != numbers->mEffectList.end())
    made += free->second.size();
  if (auto used = numbers->mUseList.find(HpChangerManager::kBattleKey); used != numbers->mUseList.end())
    made += used->second.size();
  EXPECT_GE(made, 200u);
  // The arena's first wave is 22 s long, two monster groups: its first batch
  // preloaded the plan's monsters.
  EXPECT_EQ(loop.preLoadGroup, 1);
  // One wave record for the loop, the map builder and the screens: the room
  // counts as a wave room, so the monsters' own resource preloading stays off.
  MapCreator* map = ReleaseManager::CurrentMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetWaveData().get(), loop.mWaveData.get());
  EXPECT_EQ(map->RoomMaxWave(), loop.TotalWave());
  EXPECT_GT(map->RoomMaxWave(), 0);
  EXPECT_EQ(Problems("Hitted_Normal"), 0);
  EXPECT_EQ(Problems("3028_attack02"), 0);
}

TEST_F(SurvivorArenaInGameTest, TheWavePanelCountsTheSecondsDownAndFollowsTheWave) {
  auto* panel = engine::FindObjectOfType<BattleLevelWaveCtrl>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->Text_Wave, nullptr);
  ASSERT_TRUE(panel->mData && panel->mData->showui);
  // Four seconds of the wave: the count shown moves on every second.
  std::set<std::string> shown;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    Step();
    shown.insert(panel->Text_Wave->text());
  }
  EXPECT_GE(shown.size(), 4u);
  EXPECT_LE(shown.size(), 5u);
  // A new wave is shown on the next frame, within the same second.
  const std::string before = panel->Text_Wave->text();
  panel->mData->currentwave += 1;
  Step();
  EXPECT_NE(panel->Text_Wave->text(), before);
  EXPECT_NE(panel->Text_Wave->text().find(std::to_string(panel->mData->currentwave) + "/"), std::string::npos)
      << panel->Text_Wave->text();
}

TEST_F(SurvivorArenaInGameTest, BatchMonstersComeUnderAMarkUnlessEffectsAreLow) {
  constexpr const char* kMark = "Game/Effect/SpawnMark";
  ASSERT_TRUE(StepUntil([] { return Effects(kMark, true) > 0; }, 300)) << "no spawn mark in the first batches";
  EXPECT_EQ(Problems("3100023"), 0);
  // At low effects the first wave's batches (it has no timed events) put no
  // new marks down: once the last ones are gone, none shows.
  const int saved = GameLogic::EffectQualityLevel;
  GameLogic::EffectQualityLevel = 0;
  ASSERT_TRUE(StepUntil([] { return Effects(kMark, true) == 0; }, 120));
  const int32_t batch = Run()->Loop().currentBatch;
  size_t shown = 0;
  StepUntil(
      [&] {
        shown += Effects(kMark, true);
        return Run()->Loop().currentBatch >= batch + 3;
      },
      400);
  EXPECT_GE(Run()->Loop().currentBatch, batch + 3);
  EXPECT_EQ(shown, 0u);
  GameLogic::EffectQualityLevel = saved;
}

TEST_F(SurvivorArenaInGameTest, DroppedPropsAreListedAndAWavesEndDealsWithThemByTheirRule) {
  SurvivorModeBase& state = SurvivorModeBase::Instance();
  // A prop the hero has not picked up yet.
  auto lying = [&state]() -> std::shared_ptr<SurvivorItem> {
    if (state.goldList == nullptr) return nullptr;
    for (const auto& item : *state.goldList)
      if (item != nullptr && item->present()) return item;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return lying() != nullptr; }, 6000)) << "no monster dropped a prop";
  std::shared_ptr<SurvivorItem> item = lying();
  ASSERT_NE(item->identity, nullptr);
  auto* object = const_cast<engine::GameObject*>(static_cast<const engine::GameObject*>(item->identity));
  ASSERT_NE(object->GetComponent<FoodSurvivorProp>(), nullptr);
  // Each prop is listed once, however often its pooled object lands.
  for (const auto& other : *state.goldList) {
    if (other != item) {
      EXPECT_NE(other->identity, item->identity);
    }
  }
  // In the arena every prop stays through a wave's end.
  EXPECT_EQ(item->lifeType, DropLifeType::AlwaysExist);
  const size_t listed = state.ItemCount();
  state.HandleUnpicked();
  EXPECT_EQ(state.ItemCount(), listed);
  EXPECT_TRUE(item->present());
  // One to be cleared goes back to its pool and leaves the list.
  item->lifeType = DropLifeType::ClearAfterWave;
  state.HandleUnpicked();
  EXPECT_EQ(state.ItemCount(), listed - 1);
  EXPECT_FALSE(item->present());
}

TEST_F(SurvivorArenaInGameTest, TheEditorsRoomSelectionHoldsTheRunToItsWave) {
  ASSERT_TRUE(LocalSave::HasInstance());
  LocalSave::EditorInfo* editor = LocalSave::Instance().editorInfo;
  ASSERT_NE(editor, nullptr);
  WaveLoop& loop = Run()->Loop();
  const int32_t wave = loop.GetCurrentWave();
  editor->selectedMap = "Level_X_2_0001";
  editor->selectedRoom = wave;
  loop.CreateWaveMonsters();
  EXPECT_EQ(loop.GetCurrentWave(), wave);
  // A map without a room, or no map, selects nothing.
  editor->selectedRoom = 0;
  loop.CreateWaveMonsters();
  EXPECT_EQ(loop.GetCurrentWave(), wave + 1);
  editor->selectedMap.clear();
  editor->selectedRoom = wave;
  loop.CreateWaveMonsters();
  EXPECT_EQ(loop.GetCurrentWave(), wave + 2);
}

// The arena's late waves, each started as a resumed run starts its
// interrupted wave: their bosses come at the first batch, driven by their
// survivor forms.
class SurvivorArenaLateWavesTest : public SurvivorArenaInGameTest {
 protected:
  void SetUp() override {}
};

TEST_F(SurvivorArenaLateWavesTest, TheLastThreeWavesBringTheirBossesInTheirSurvivorForms) {
  struct Case {
    int32_t wave, boss;
    const char* ai;
  };
  for (const Case& c :
       {Case{8, 5501, "AISurvivor5501"}, Case{9, 5516, "AISurvivor5516"}, Case{10, 5507, "AISurvivor5507"}}) {
    SCOPED_TRACE(c.wave);
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
    // As a run resumed after wave - 1: the run state is set up with the
    // hero, the arena's first wave start comes half a second after its
    // room is read.
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }, 300));
    ASSERT_TRUE(Run() == nullptr || Run()->Loop().GetCurrentWave() == 0);
    SurvivorModeBase::Instance().currentWave = c.wave - 1;
    EntityMonsterBase* boss = nullptr;
    StepUntil(
        [&] {
          for (EntityMonsterBase* m : Monsters())
            if (m->ClassID == c.boss && m->gameObject()->activeInHierarchy()) boss = m;
          return boss != nullptr;
        },
        600);
    ASSERT_NE(boss, nullptr) << "no boss " << c.boss;
    EXPECT_EQ(Run()->Loop().GetCurrentWave(), c.wave);
    EXPECT_TRUE(Run()->Loop().isBossRound);
    ASSERT_NE(boss->GetAI(), nullptr);
    EXPECT_EQ(boss->GetAI()->mTypeName, c.ai);
    // It fights: a few seconds on, it has started its attacks or moves.
    Step(240);
    EXPECT_EQ(Problems("has no AI class"), 0);
    EXPECT_EQ(Problems("is null"), 0);
    TearDown();
  }
}

// The twenty-fourth wave's boss, in its survivor form of boss 5024, throws
// its burst of lobbed bombs: weapon 5481 of its own class, its bullets of
// theirs.
TEST_F(SurvivorArenaLateWavesTest, TheLeapersSurvivorFormThrowsItsBombBurst) {
  ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
  ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }, 300));
  SurvivorModeBase::Instance().currentWave = 23;
  engine::Ref<EntityMonsterBase> boss;
  StepUntil(
      [&] {
        for (EntityMonsterBase* m : Monsters())
          if (m->ClassID == 5524 && m->gameObject()->activeInHierarchy()) boss = m;
        return boss.Get() != nullptr;
      },
      600);
  ASSERT_NE(boss.Get(), nullptr);
  ASSERT_NE(boss->GetAI(), nullptr);
  EXPECT_EQ(boss->GetAI()->mTypeName, "AISurvivor5524");
  Hero()->m_EntityData->Modify_Invincible(true);
  boss->m_EntityData->Modify_Invincible(true);
  bool ownWeapon = false, ownBullets = true;
  int lobs = 0;
  uint64_t last = 0;
  StepUntil(
      [&] {
        if (boss.Get() == nullptr) return true;
        if (dynamic_cast<Weapon5481*>(boss->m_Weapon.get()) != nullptr) ownWeapon = true;
        for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
          if (serial <= last) continue;
          last = serial;
          engine::GameObject* o = ref.Get();
          BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
          if (b == nullptr || b->GetEntity() != boss.Get() || b->m_Data == nullptr || b->m_Data->WeaponID != 5481)
            continue;
          ++lobs;
          if (dynamic_cast<Bullet5481*>(b) == nullptr) ownBullets = false;
        }
        return lobs >= 20;
      },
      9000);
  EXPECT_TRUE(ownWeapon);
  EXPECT_TRUE(ownBullets);
  EXPECT_GE(lobs, 20);
  EXPECT_EQ(Problems("5481"), 0);
}

TEST_F(SurvivorArenaLateWavesTest, TheSixthWaveSendsItsSwarmersInTheirSurvivorForms) {
  ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
  ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }, 300));
  ASSERT_TRUE(Run() == nullptr || Run()->Loop().GetCurrentWave() == 0);
  SurvivorModeBase::Instance().currentWave = 5;
  std::map<int32_t, std::string> drivers;
  const std::map<int32_t, std::string> want = {{3501, "AISurvivor3501"}, {3403, "AISurvivor3403"}};
  StepUntil(
      [&] {
        for (EntityMonsterBase* m : Monsters())
          if (want.count(m->ClassID) != 0 && m->GetAI() != nullptr) drivers[m->ClassID] = m->GetAI()->mTypeName;
        return drivers.size() == want.size();
      },
      1200);
  EXPECT_EQ(drivers, want);
  EXPECT_EQ(Run()->Loop().GetCurrentWave(), 6);
}

}  // namespace
