// A seeded headless run started with cards worn, for the tests of the card
// and ball effects: the run's hero with its card skills, one monster that
// outlives the test (so the cards' strike guard stays open), and the finds
// on the hero's bullets and card effects those tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillBase.h"
#include "weapons/BulletBase.h"

class CardsRunFixture : public InGameFixture {
 protected:
  // Each test starts its run with its own cards.
  void SetUp() override {}
  // The run with `cards` (the save's worn-cards text) worn before the hero
  // is made, played until the hero faces its first monster.
  void Start(const std::string& cards) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    PlayerPrefsEncrypt::SetString("SCardsTransform", cards);
    StepUntil([] { return Hero() != nullptr && !Monsters().empty(); });
    ASSERT_NE(Hero(), nullptr);
    ASSERT_FALSE(Monsters().empty());
    // A monster that outlives the test keeps the cards' strike guard open.
    monster = Monsters().front();
    monster->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    monster->m_EntityData->Reborn();
    ASSERT_NE(Hero()->m_HatredTarget(), nullptr);
  }

  // The effect of class Card of the entity's skill `skillId`, or none.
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
  // The hero's bullets of that id in flight.
  static std::set<BulletBase*> InFlight(int32_t id) {
    std::set<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == id && b->GetEntity() == Hero() && b->gameObject()->activeInHierarchy()) out.insert(b);
    return out;
  }
  // The hero's bullets of that id that the call put in flight.
  static std::vector<BulletBase*> Fired(int32_t id, const std::function<void()>& call) {
    const std::set<BulletBase*> before = InFlight(id);
    call();
    std::vector<BulletBase*> out;
    for (BulletBase* b : InFlight(id))
      if (before.count(b) == 0) out.push_back(b);
    return out;
  }
  static float Aim() {
    auto* aim = dynamic_cast<AttackControl*>(Hero()->m_AttackCtrl.get());
    return aim != nullptr ? aim->GetCurrentAngle() : Hero()->transform()->eulerAngles().y;
  }
  // Yaws of the bullets against `from`, in -180..180, sorted.
  static std::vector<float> Yaws(const std::vector<BulletBase*>& bullets, float from) {
    std::vector<float> out;
    for (BulletBase* b : bullets)
      out.push_back(std::fmod(b->transform()->eulerAngles().y - from + 540.0f, 360.0f) - 180.0f);
    std::sort(out.begin(), out.end());
    return out;
  }
  static void ExpectYaws(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05f) << what << " bullet " << i;
  }
  static int64_t BaseAttack() { return Hero()->m_EntityData->GetAttackBase(); }
  static int64_t Attack(float ratio) {
    return static_cast<int64_t>(std::ceil(static_cast<float>(BaseAttack()) * ratio));
  }
  void Frames(int n) { Step(n); }
  static void Tag(const std::string& text) { Hero()->m_EntityData->ExcuteSkillTag("SP:" + text, false); }
  // A card level taken: the hero's card-skill hook with the level's id.
  static void Level(int32_t id) { Hero()->m_EntityAction->UpdateCardSkillAction.Invoke(id); }

  EntityMonsterBase* monster = nullptr;
};
