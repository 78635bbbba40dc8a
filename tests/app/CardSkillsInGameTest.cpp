// The area cards in a running headless chapter: worn cards come into the run
// through the hero's start-up, new levels reach them through the card hook,
// and each strikes on its own clock.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "framework/driver/Updater.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone6201_6210.h"
#include "weapons/BulletBase.h"

namespace {

// A skill hit without source on the watched monster, with its time.
struct Strike {
  float at;
  int64_t value;
};
std::vector<Strike> strikes;

HitStruct Record(HitStruct hit) {
  if (hit.sourcetype == HitSourceType::eSkill && !hit.source && hit.before_hit < 0)
    strikes.push_back({Zek::Util::Updater::AliveTime(), hit.before_hit});
  return hit;
}

class CardSkillsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  void Start(const std::string& cards) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_EQ(Hero(), nullptr) << "the cards must be worn before the hero starts";
    PlayerPrefsEncrypt::SetString("SCardsTransform", cards);
    StepUntil([] { return Hero() != nullptr && !Monsters().empty(); });
    ASSERT_NE(Hero(), nullptr);
    ASSERT_FALSE(Monsters().empty());
    strikes.clear();
  }

  // A monster that outlives the test, with its skill hits recorded.
  static void Toughen(EntityMonsterBase* m) {
    m->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    m->m_EntityData->Reborn();
    m->m_EntityAction->OnHittedWithData.Add(&Record);
  }
  template <class Card>
  static Card* CardOf(EntityBase* e, int32_t skillId) {
    auto it = e->skillsList.find(skillId);
    if (it == e->skillsList.end()) return nullptr;
    auto* skill = dynamic_cast<SkillBase*>(it->second.get());
    if (skill == nullptr) return nullptr;
    for (const auto& effect : skill->Effects())
      if (auto* card = dynamic_cast<Card*>(effect.get())) return card;
    return nullptr;
  }
  static int64_t BaseAttack() { return Hero()->m_EntityData->GetAttackBase(); }
  static int Count() { return static_cast<int>(strikes.size()); }
};

TEST_F(CardSkillsInGameTest, WornCardsComeIntoTheRunAndTakeTheirLevelsThroughTheHook) {
  Start(R"({"1":170101,"2":170102,"3":170106})");
  EntityHero* hero = Hero();
  auto* slash = CardOf<SkillAlone6201>(hero, 7500101);
  auto* aura = CardOf<SkillAlone6202>(hero, 7500111);
  auto* ring = CardOf<SkillAlone6206>(hero, 7500151);
  ASSERT_NE(slash, nullptr);
  ASSERT_NE(aura, nullptr);
  ASSERT_NE(ring, nullptr);
  // The next levels are open to the level-up choice.
  for (int32_t id : {7500102, 7500116, 7500156}) EXPECT_EQ(hero->mUnlockCardSkills.count(id), 1u) << id;
  // At a level-up offer each card's second level is on offer; the first is
  // held, the third waits for the second.
  hero->checkUpdateSkill();
  auto offered = [hero](int32_t id) {
    return std::find(hero->mSkillList.begin(), hero->mSkillList.end(), id) != hero->mSkillList.end();
  };
  for (int32_t id : {7500102, 7500112, 7500152}) EXPECT_TRUE(offered(id)) << id;
  for (int32_t id : {7500101, 7500103, 7500111, 7500153}) EXPECT_FALSE(offered(id)) << id;

  // Which level ids rebuild a card: its own eleven ids, up to the next card's
  // first one, and no other.
  struct Case {
    int32_t offset;
    bool rebuilds;
  };
  const Case cases[] = {{-1, false}, {0, true}, {5, true}, {10, true}, {11, false}};
  // Each card is tried alone: a neighbour's ids overlap its own at the ends.
  auto rebuilds = [hero](engine::SequencePtr& seq, int32_t id) {
    // The sequence before the card, held: the card may replace it.
    const engine::SequencePtr before = seq;  // NOLINT(performance-unnecessary-copy-initialization)
    hero->m_EntityAction->UpdateCardSkillAction.Invoke(id);
    return seq != before;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rebuilds(slash->updateSeq, 7500101 + c.offset), c.rebuilds) << "slash, offset " << c.offset;
    EXPECT_EQ(rebuilds(aura->updateSeq, 7500111 + c.offset), c.rebuilds) << "aura, offset " << c.offset;
    EXPECT_EQ(rebuilds(ring->updateSeq, 7500151 + c.offset), c.rebuilds) << "ring, offset " << c.offset;
  }
  // The slash card's last id is the aura card's first: both rebuild.
  const engine::SequencePtr slashSeq = slash->updateSeq;
  EXPECT_TRUE(rebuilds(aura->updateSeq, 7500111));
  EXPECT_NE(slash->updateSeq, slashSeq);

  // A level learned in the run reaches the installed card through the
  // broadcaster: the aura's sixth level shows its top circle.
  hero->AddSkill(7500116);
  EXPECT_TRUE(aura->IsPlusSkill);
  EXPECT_NE(aura->curEff.Get(), nullptr);
  hero->AddSkill(7500112);
  EXPECT_FALSE(aura->IsPlusSkill);

  // Tags are read again at every rebuild: two more slashes make a volley of
  // three in a cycle of 1.6 s; a wider ring passes 10 and plays the wide ring.
  hero->m_EntityData->ExcuteSkillTag("SP:SkillCard1BulletCount + 2", false);
  hero->m_EntityData->ExcuteSkillTag("SP:SkillCard6Range + 7", false);
  hero->m_EntityAction->UpdateCardSkillAction.Invoke(7500102);
  EXPECT_EQ(slash->attackCount, 3);
  ASSERT_TRUE(slash->updateSeq);
  EXPECT_NEAR(slash->updateSeq->Duration(), 1.6f, 1e-4f);
  hero->m_EntityAction->UpdateCardSkillAction.Invoke(7500152);
  EXPECT_FLOAT_EQ(ring->radius, 11.0f);

  // Taken away, a card leaves the hook.
  hero->RemoveSkill(7500101);
  EXPECT_EQ(CardOf<SkillAlone6201>(hero, 7500101), nullptr);
  hero->m_EntityAction->UpdateCardSkillAction.Invoke(7500101);
  for (int frame = 0; frame < 120; ++frame) game->StepHeadless();
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(CardSkillsInGameTest, TheSlashStrikesTheForwardSectorAndTheRingEachEntityOnce) {
  Start(R"({"1":170101,"2":170106})");
  EntityHero* hero = Hero();
  auto* slash = CardOf<SkillAlone6201>(hero, 7500101);
  auto* ring = CardOf<SkillAlone6206>(hero, 7500151);
  ASSERT_NE(slash, nullptr);
  ASSERT_NE(ring, nullptr);
  EntityMonsterBase* monster = Monsters().front();
  Toughen(monster);
  ASSERT_NE(hero->m_HatredTarget(), nullptr);

  const engine::Vector3 forward = hero->m_Body->transform()->forward();
  const engine::Vector3 side(forward.z, 0, -forward.x);
  // Where the monster stands against the body's forward, and whether the
  // slash (8 long, 45 degrees wide) reaches it.
  struct Case {
    const char* name;
    engine::Vector3 offset;
    bool struck;
  };
  const Case cases[] = {
      {"ahead", forward * 3, true},
      {"ahead near the end of the reach", forward * 7, true},
      {"just inside the sector", forward * 3 + side * (3 * std::tan(0.38f)), true},
      {"just outside the sector", forward * 3 + side * (3 * std::tan(0.41f)), false},
      {"behind", forward * -3, false},
      {"ahead beyond the reach", forward * 9, false},
  };
  for (const Case& c : cases) {
    strikes.clear();
    monster->SetPosition(hero->position() + c.offset);
    engine::Physics::SyncTransforms();
    slash->SingleAttack();
    ASSERT_EQ(Count(), c.struck ? 1 : 0) << c.name;
    if (c.struck) {
      EXPECT_EQ(strikes.front().value, -static_cast<int64_t>(std::ceil(1.0 * BaseAttack()))) << c.name;
    }
  }

  // The growing ring (1.2 to 4 over 0.6 s) strikes a monster it passes once,
  // however many frames it grows over it.
  // Both timers stop: only the ring started here strikes.
  slash->ClearAll();
  ring->ClearAll();
  strikes.clear();
  const float fireAttack = ring->damageRatio * static_cast<float>(BaseAttack());
  ring->SingleAttack();
  for (int frame = 0; frame < 60; ++frame) {
    monster->SetPosition(hero->position() + forward * 3);
    game->StepHeadless();
  }
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(strikes.front().value, -static_cast<int64_t>(std::ceil(fireAttack)));

  // With its rain tag the card rains ten drops around the hero every 5 s; a
  // rain that has begun falls to its end even when the card is cleared.
  hero->m_EntityData->ExcuteSkillTag("SP:SkillCard6IsRain + 1", false);
  hero->m_EntityAction->UpdateCardSkillAction.Invoke(7500151);
  ASSERT_TRUE(ring->rainSeq);
  int rains = 0;
  const int rainLog = engine::Log::AddListener([&rains](const std::string& text, const std::string&, engine::LogKind) {
    if (text == "targetPos length: 10") ++rains;
  });
  // A drop is a bullet of the hero's that was not in flight the frame before
  // (the pool hands the same objects out again).
  std::set<const BulletBase*> flying;
  int drops = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    monster->SetPosition(hero->position() + forward * 3);
    game->StepHeadless();
    if (rains == 1 && ring->rainSeq) ring->ClearAll();
    std::set<const BulletBase*> now;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == 5539 && b->GetEntity() == hero && b->gameObject()->activeInHierarchy()) {
        now.insert(b);
        if (flying.count(b) == 0) ++drops;
        EXPECT_GT(b->mBulletTransmit.GetAttack(), 0);
      }
    flying = now;
  }
  engine::Log::RemoveListener(rainLog);
  EXPECT_EQ(rains, 1);
  EXPECT_EQ(drops, 10);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(CardSkillsInGameTest, TheAuraStrikesTwentyNineTimesThenRestsHidden) {
  Start(R"({"1":170102})");
  EntityHero* hero = Hero();
  auto* aura = CardOf<SkillAlone6202>(hero, 7500111);
  ASSERT_NE(aura, nullptr);
  EntityMonsterBase* monster = Monsters().front();
  Toughen(monster);
  auto park = [&] { monster->SetPosition(hero->position() + engine::Vector3(1, 0, 0)); };
  park();
  // A fresh active phase from now on.
  hero->m_EntityAction->UpdateCardSkillAction.Invoke(7500111);
  const float start = Zek::Util::Updater::AliveTime();
  strikes.clear();
  bool hiddenInRest = true;
  bool shownBeforeRest = false;
  while (Zek::Util::Updater::AliveTime() - start < 9.0f) {
    park();
    game->StepHeadless();
    const float t = Zek::Util::Updater::AliveTime() - start;
    engine::GameObject* eff = aura->curEff.Get();
    ASSERT_NE(eff, nullptr);
    if (t > 1 && t < 4.8f && eff->activeSelf()) shownBeforeRest = true;
    if (t > 5.1f && t < 7.9f && eff->activeSelf()) hiddenInRest = false;
  }
  ASSERT_GE(strikes.size(), 30u);
  int first = 0;
  for (const Strike& s : strikes) first += s.at - start < 6.0f ? 1 : 0;
  EXPECT_EQ(first, 29);
  // The 30th tick (5.01 s) starts 3 s of rest; the next phase strikes at
  // the first tick after it.
  EXPECT_GT(strikes[29].at - start, 8.0f);
  EXPECT_LT(strikes[29].at - start, 8.2f);
  EXPECT_NEAR(strikes[1].at - strikes[0].at, 0.167f, 0.02f);
  EXPECT_EQ(strikes.front().value, -static_cast<int64_t>(std::ceil(0.042f * static_cast<float>(BaseAttack()))));
  EXPECT_TRUE(shownBeforeRest);
  EXPECT_TRUE(hiddenInRest);
}

}  // namespace
