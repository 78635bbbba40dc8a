// Where the skills of a run come from, through the installed game and the
// shipped content: the tables' own check finds no fault in them, the cards
// window wears the battle cards the bag holds into the next run, the angel
// and the demon hand out their skills, and the hero's critical hits come at
// the rate its attributes give and wake the effects that wait on them.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/ProgressLink.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "screens/card/CardWearCtrl.h"
#include "screens/setting/SettingUICtrl.h"
#include "skills/SkillBase.h"
#include "skills/SkillContentCheck.h"
#include "skills/effects/SkillAlone6201_6210.h"
#include "tables/QueryTables.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Room_eventangelskill.h"
#include "tables/generated/Room_eventdemontext2skill.h"
#include "tables/generated/Skill_skill.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/EventAngelUICtrl.h"
#include "ui/screens/EventDemonUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/EventWindowCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"
#include "weapons/BulletBase.h"

namespace {

// The hero's bullet hits on the watched monsters: how many, how many critical.
struct BulletHits {
  int all = 0;
  int crit = 0;
};
BulletHits& HeroHits() {
  static BulletHits hits;
  return hits;
}
HitStruct RecordHeroHit(HitStruct hit) {
  if (hit.sourcetype == HitSourceType::eBullet && hit.source.Get() != nullptr && hit.source.Get()->IsSelf()) {
    ++HeroHits().all;
    if (hit.type == HitType::Crit) ++HeroHits().crit;
  }
  return hit;
}

class SkillSourcesInGameTest : public InGameFixture {
 protected:
  // Each test starts its run itself.
  void SetUp() override {}
  // The game, stepped until the save's wear slots are filled and before the
  // run's hero is made.
  void StartBeforeTheHero() {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    StepUntil([] { return Hero() != nullptr || LocalSave::Instance().mEquip->wears.size() >= 6; });
    ASSERT_EQ(Hero(), nullptr) << "the hero came before the save's wear slots";
  }
  // An event room's figure of the content pack, standing on the hero; the
  // window it opens, once the hero has stood on it.
  static engine::Ref<engine::GameObject> FigureOnHero(int goods) {
    MapCreator* map = ReleaseManager::CurrentMap();
    if (map == nullptr || Hero() == nullptr) return {};
    engine::Ref<engine::GameObject> figure = map->CreateGood(goods, 5, 5);
    if (figure) figure->transform()->SetPosition(Hero()->transform()->position());
    return figure;
  }
  template <class T>
  T* OpenEvent(int goods, const char* mediator) {
    engine::Ref<engine::GameObject> figure = FigureOnHero(goods);
    if (!figure) return nullptr;
    figure->GetComponent<EventWindowCtrl>()->OnHeroEnter();
    Step(2);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
  }
  static void Own(const std::string& uniqueId, int32_t equipId) {
    LocalSave::EquipOne item;
    item.UniqueID = uniqueId;
    item.RowID = 9100 + static_cast<int32_t>(equipId % 100);
    item.EquipID = equipId;
    LocalSave::Instance().mEquip->AddEquipInternal(item);
  }
};

TEST_F(SkillSourcesInGameTest, TheShippedSkillContentHasNoFaultTheTablesCheckFinds) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  // The start-up loaded the tables and the check ran then.
  EXPECT_TRUE(SkillContentCheck::Ran());
  EXPECT_TRUE(SkillContentCheck::Problems().empty());
  SkillContentCheck::Reset();
  SkillContentCheck::Run();
  for (const std::string& p : SkillContentCheck::Problems()) ADD_FAILURE() << p;
  EXPECT_EQ(Problems("SkillContentCheck"), 0);
}

// The bag holds three battle cards; the cards window wears two of them and
// takes a third off again; the run that starts next learns each worn card's
// first level and unlocks its later levels for the level-up draws.
TEST_F(SkillSourcesInGameTest, TheCardsWindowWearsBattleCardsIntoTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(StartBeforeTheHero());
  PlayerPrefsEncrypt::SetString(CardWearCtrl::kPreference, "{}");
  Own("card-slash", 170101);
  Own("card-fan", 170103);
  Own("card-beam", 170107);
  WindowUI::ShowWindow(WindowID::WindowID_Card);
  CardWearCtrl* strip = nullptr;
  StepUntil(
      [&strip] {
        strip = engine::FindObjectOfType<CardWearCtrl>();
        return strip != nullptr;
      },
      120);
  ASSERT_NE(strip, nullptr) << "the cards window shows its battle cards";
  strip->UpdateUI();
  ASSERT_EQ(CardWearCtrl::Owned(), (std::vector<int32_t>{170101, 170103, 170107}));
  ASSERT_NE(strip->buttons[0], nullptr);
  EXPECT_TRUE(strip->buttons[0]->gameObject()->activeSelf());
  EXPECT_TRUE(strip->buttons[2]->gameObject()->activeSelf());
  EXPECT_FALSE(strip->buttons[3]->gameObject()->activeSelf()) << "one button per owned card";
  // Wear the slash and the beam, wear the fan and take it off again.
  strip->buttons[0]->onClick();
  strip->buttons[1]->onClick();
  strip->buttons[2]->onClick();
  strip->buttons[1]->onClick();
  EXPECT_TRUE(CardWearCtrl::IsWorn(170101));
  EXPECT_FALSE(CardWearCtrl::IsWorn(170103));
  EXPECT_TRUE(CardWearCtrl::IsWorn(170107));
  EXPECT_EQ(CardWearCtrl::Worn().size(), 2u);
  WindowUI::CloseWindow(WindowID::WindowID_Card);
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  EntityHero* hero = Hero();
  // The worn cards' first levels are the hero's, with their card effects.
  for (int32_t skill : {7500101, 7500161}) {
    SCOPED_TRACE(skill);
    ASSERT_EQ(hero->skillsList.count(skill), 1u);
    auto* s = dynamic_cast<SkillBase*>(hero->skillsList.at(skill).get());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Effects().empty());
  }
  EXPECT_EQ(hero->skillsList.count(7500121), 0u) << "the fan went back to the bag";
  // Their later levels may come at a level-up; the fan's may not.
  EXPECT_TRUE(hero->IsCardSkillUnlock(4, 7500102));
  EXPECT_TRUE(hero->IsCardSkillUnlock(4, 7500166));
  EXPECT_FALSE(hero->IsCardSkillUnlock(4, 7500122));
}

// The shop's two chests of the first chapter, as the installed save rolls
// them, give each of the seven battle cards now and then beside their
// weapons and armour: the cards window has something to wear.
TEST_F(SkillSourcesInGameTest, TheShopChestsGiveEveryBattleCard) {
  ASSERT_NO_FATAL_FAILURE(StartBeforeTheHero());
  const auto* normal = TableTool::QueryTables::Get().Box_SilverNormalBox()->GetBeanById(1);
  const auto* silver = TableTool::QueryTables::Get().Box_SilverBox()->GetBeanById(1);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(silver, nullptr);
  for (int32_t drop : {normal->SingleDrop, silver->PurpleDrop}) {
    SCOPED_TRACE(drop);
    std::map<int32_t, int> cards;
    int equips = 0;
    for (int i = 0; i < 400; ++i) {
      for (const auto& d : ProgressLink::Get().rollDrop(drop)) {
        if (d.type != TableTool::PropType::eEquip) continue;
        ++equips;
        if (d.id >= 170101 && d.id <= 170107) ++cards[d.id];
      }
    }
    EXPECT_EQ(cards.size(), 7u) << "each card comes out of the chest";
    int all = 0;
    for (const auto& [id, n] : cards) all += n;
    EXPECT_LT(all * 2, equips) << "the cards are the rarer part of the chest";
  }
}

// A fourth card finds no free slot; a card the bag does not hold is not worn.
TEST_F(SkillSourcesInGameTest, ThreeCardsAtMostAndOnlyOwnedOnesAreWorn) {
  ASSERT_NO_FATAL_FAILURE(StartBeforeTheHero());
  PlayerPrefsEncrypt::SetString(CardWearCtrl::kPreference, "{}");
  for (int32_t id : {170101, 170102, 170103, 170104}) Own("card-" + std::to_string(id), id);
  EXPECT_FALSE(CardWearCtrl::Toggle(170105)) << "not in the bag";
  for (int32_t id : {170101, 170102, 170103}) EXPECT_TRUE(CardWearCtrl::Toggle(id));
  EXPECT_FALSE(CardWearCtrl::Toggle(170104)) << "every slot is taken";
  EXPECT_TRUE(CardWearCtrl::Toggle(170102));
  EXPECT_TRUE(CardWearCtrl::Toggle(170104));
  const auto worn = CardWearCtrl::Worn();
  EXPECT_EQ(worn.at("1"), 170101);
  EXPECT_EQ(worn.at("2"), 170104) << "the freed slot is used again";
  EXPECT_EQ(worn.at("3"), 170103);
  // A preference that is not a map of slots wears nothing.
  PlayerPrefsEncrypt::SetString(CardWearCtrl::kPreference, "[1, 2]");
  EXPECT_TRUE(CardWearCtrl::Worn().empty());
}

// The angel offers its ward among its gifts, and a level-up skill makes its
// heal a lasting blessing; the demon offers its pact, its tithe, its curse
// and the phoenix, each bought at its price. Every gift taken leaves the
// pool, so the offers come round in turn.
TEST_F(SkillSourcesInGameTest, TheAngelAndTheDemonHandOutTheirSkills) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 1200));
  EntityHero* hero = Hero();
  hero->LearnSkill(1401115);  // the angel's heal becomes the health blessing
  std::set<int32_t> angel;
  for (int i = 0; i < 6 && angel.size() < 4; ++i) {
    auto* window = OpenEvent<EventAngelUICtrl>(9001, "EventAngelMediator");
    ASSERT_NE(window, nullptr);
    if (window->mData.getid == 0) break;
    angel.insert(window->mData.getid);
    window->ChooseSkill();
    Step(2);
  }
  EXPECT_EQ(angel.count(1101050), 1u) << "the angel offers its ward";
  EXPECT_EQ(hero->skillsList.count(1101050), 1u);
  EXPECT_GE(hero->m_EntityData->attribute->Shield.ValueLong(), 200) << "the ward's shield";
  EXPECT_EQ(hero->skillsList.count(1006), 0u);
  EXPECT_EQ(hero->skillsList.count(1100001), 1u) << "the heal was learned as the blessing";
  std::set<int32_t> demon;
  for (int i = 0; i < 8 && demon.size() < 6; ++i) {
    hero->m_EntityData->Reborn();  // the bargains cost health
    auto* window = OpenEvent<EventDemonUICtrl>(9002, "EventDemonMediator");
    ASSERT_NE(window, nullptr);
    if (window->mGetid == 0) break;
    demon.insert(window->mGetid);
    window->Sign();
    Step(2);
  }
  for (int32_t id : {1101061, 1203004, 1203005, 1207106}) {
    EXPECT_EQ(demon.count(id), 1u) << "the demon offers " << id;
    EXPECT_EQ(hero->skillsList.count(id), 1u) << id;
  }
  EXPECT_EQ(hero->m_EntityData->attribute->RebornCount.ValueLong(), 1) << "the phoenix's second life";
  EXPECT_TRUE(hero->m_EntityData->GetOnlyDemon());
}

// The gathering storm's second mark calls down a storm strike; when that
// strike fells the monster, every buff it held goes with it, and the mark
// that was being renewed is not touched once freed (the sanitiser build
// tells).
TEST_F(SkillSourcesInGameTest, AStormThatFellsItsHolderLeavesTheRunnerWhole) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ChangeHP(hero, 1 - monster->m_EntityData->CurrentHP);
  ASSERT_EQ(monster->m_EntityData->CurrentHP, 1);
  GameLogic::SendBuff(monster, hero, 3300, {});
  ASSERT_TRUE(monster->getBuffType(3300));
  GameLogic::SendBuff(monster, hero, 3300, {});
  EXPECT_TRUE(monster->GetIsDead()) << "the storm strike fells it";
  EXPECT_FALSE(monster->getBuffType(3300));
  Step(2);
}

// The settings' drone switch turns drones on for the runs that start after;
// a drone skill drawn at a level-up then calls its drone into the hero's
// first weapon slot, armed with the skill's weapon.
TEST_F(SkillSourcesInGameTest, TheDroneSwitchLetsTheDroneSkillsCallTheirDrones) {
  ASSERT_NO_FATAL_FAILURE(StartBeforeTheHero());
  PlayerPrefsEncrypt::SetInt(SettingDroneCtrl::kPreference, 0);
  EXPECT_TRUE(SettingDroneCtrl::Change());
  EXPECT_TRUE(SettingDroneCtrl::Get());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  EntityHero* hero = Hero();
  auto* pool = TableTool::LocalModelManager::Instance().Skill_slotin();
  for (int32_t id : {9030005, 9030015, 9030025, 9030035, 9030075, 9030085})
    EXPECT_NE(pool->GetBeanById(id), nullptr) << id << " is drawn at level-ups";
  hero->LearnSkill(9030005);
  ASSERT_EQ(hero->mSurvivorBabys.count(0), 1u);
  EntityExtBabyBase* drone = hero->mSurvivorBabys.at(0).Get();
  ASSERT_NE(drone, nullptr);
  EXPECT_EQ(drone->BaseSkillId(), 9030000);
  ASSERT_NE(drone->m_Weapon, nullptr);
  EXPECT_EQ(drone->m_Weapon->m_WeaponID, 9030105);
  // Off again: the next run's drone skill calls nothing.
  EXPECT_FALSE(SettingDroneCtrl::Change());
  EXPECT_FALSE(SettingDroneCtrl::Get());
}

// Without a critical rate the hero never strikes critically; the pool's
// fire stones bring their own 8 %, the hero's hits come critical at about
// that rate, and the critical hits drop the stones.
TEST_F(SkillSourcesInGameTest, CriticalHitsComeAtTheRateTheAttributesGiveAndDropTheStones) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  EntityHero* hero = Hero();
  ASSERT_FLOAT_EQ(hero->m_EntityData->attribute->CritRate.Value, 0.0f);
  auto watch = [hero] {
    // The monsters outlive the test, and so does the hero they keep hitting.
    if (hero->m_EntityData->CurrentHP < hero->m_EntityData->MaxHP / 2) hero->m_EntityData->Reborn();
    for (EntityMonsterBase* m : Monsters()) {
      if (m->m_EntityData->MaxHP < 100000000) {
        m->m_EntityData->ExcuteAttributes("HPMax", 100000000);
        m->m_EntityData->Reborn();
        m->m_EntityAction->OnHittedWithData.Add(&RecordHeroHit);
      }
    }
  };
  HeroHits() = {};
  for (int frame = 0; frame < 1200; ++frame) {
    watch();
    Step(1);
  }
  ASSERT_GE(HeroHits().all, 40);
  EXPECT_EQ(HeroHits().crit, 0);
  hero->LearnSkill(1101165);
  EXPECT_NEAR(hero->m_EntityData->attribute->CritRate.Value, 0.08f, 1e-4f);
  HeroHits() = {};
  int stones = 0;
  std::set<BulletBase*> seen;
  for (int frame = 0; frame < 7200 && HeroHits().all < 400; ++frame) {
    watch();
    Step(1);
    std::set<BulletBase*> now;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == 1165 && b->GetInit()) now.insert(b);
    for (BulletBase* b : now) stones += seen.count(b) == 0 ? 1 : 0;
    seen = now;
  }
  ASSERT_GE(HeroHits().all, 200);
  const double rate = static_cast<double>(HeroHits().crit) / HeroHits().all;
  EXPECT_GT(rate, 0.03) << HeroHits().crit << " of " << HeroHits().all;
  EXPECT_LT(rate, 0.14) << HeroHits().crit << " of " << HeroHits().all;
  EXPECT_GE(stones, 1) << "the critical hits drop fire stones";
}

}  // namespace
