// Where the skills of a run come from, through the installed game and the
// shipped content: the tables' own check finds no fault in them, the cards
// window wears the battle cards the bag holds into the next run, the angel
// and the demon hand out their skills, and the hero's critical hits come at
// the rate its attributes give and wake the effects that wait on them.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "screens/card/CardWearCtrl.h"
#include "skills/SkillBase.h"
#include "skills/SkillContentCheck.h"
#include "skills/effects/SkillAlone6201_6210.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Room_eventangelskill.h"
#include "tables/generated/Room_eventdemontext2skill.h"
#include "tables/generated/Skill_skill.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"
#include "weapons/BulletBase.h"

namespace {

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

}  // namespace
