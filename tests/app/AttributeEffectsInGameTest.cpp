// The attribute effects on the hero of a running headless chapter, learned
// from their content rows: an attribute per level gained (kept in the run
// snapshot), attack speed while standing still, weapon attack and plain
// attribute strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityParts.h"
#include "entities/HitStruct.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1119_1148.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

class AttributeEffectsInGameTest : public ::testing::Test {
 protected:
  void Start(const std::string& cards) {
    engine::Log::SetConsole(false);
    data = std::filesystem::temp_directory_path() / (std::string("roomfall-attribute-effects-") +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    game = std::make_unique<app::GameApp>(parsed.options);
    listener = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind != engine::LogKind::Log) problems.push_back(text);
    });
    ASSERT_TRUE(game->StartHeadless());
    PlayerPrefsEncrypt::SetString("SCardsTransform", cards);
    for (int frame = 0; frame < 6000 && (Hero() == nullptr || Monsters().empty()); ++frame) game->StepHeadless();
    ASSERT_NE(Hero(), nullptr);
    ASSERT_FALSE(Monsters().empty());
    // A monster that outlives the test keeps the cards' strike guard open.
    monster = Monsters().front();
    monster->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    monster->m_EntityData->Reborn();
    ASSERT_NE(Hero()->m_HatredTarget(), nullptr);
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener);
    if (game) {
      EXPECT_EQ(game->Stop(), 0);
    }
    game.reset();
    std::filesystem::remove_all(data);
    engine::Log::SetConsole(true);
  }

  static EntityHero* Hero() {
    engine::GameObject* self = GameLogic::Self();
    return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  }
  static std::vector<EntityMonsterBase*> Monsters() {
    std::vector<EntityMonsterBase*> out;
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->IsAlive() && !m->GetIsDead()) out.push_back(m);
    return out;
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
    for (BulletBase* b : bullets) {
      float d = std::fmod(b->transform()->eulerAngles().y - from + 540.0f, 360.0f) - 180.0f;
      out.push_back(d);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static int64_t BaseAttack() { return Hero()->m_EntityData->GetAttackBase(); }
  static int64_t Attack(float ratio) {
    return static_cast<int64_t>(std::ceil(static_cast<float>(BaseAttack()) * ratio));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->StepHeadless();
  }
  static void Tag(const std::string& text) { Hero()->m_EntityData->ExcuteSkillTag("SP:" + text, false); }
  static void Level(int32_t id) { Hero()->m_EntityAction->UpdateCardSkillAction.Invoke(id); }
  static void ExpectYaws(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.05f) << what << " bullet " << i;
  }

  std::filesystem::path data;
  std::unique_ptr<app::GameApp> game;
  int listener = 0;
  std::vector<std::string> problems;
  EntityMonsterBase* monster = nullptr;
};

TEST_F(AttributeEffectsInGameTest, LevelsStillnessWeaponsAndStringsChangeTheHerosNumbers) {
  Start("{}");
  EntityHero* hero = Hero();
  EntityAttributeBase& a = *hero->m_EntityData->attribute;
  const auto attack = [&a] { return a.AttackValue.ValueCount(); };

  // An attribute of 5 attack per level gained since it was learned: none at
  // first, 10 after two levels, taken back with the skill.
  const int64_t base = attack();
  hero->AddSkill(1101119);
  auto* growing = CardOf<SkillAlone1119>(hero, 1101119);
  ASSERT_NE(growing, nullptr);
  EXPECT_EQ(attack(), base);
  if (growing->playerlevel == 0) hero->OnBattleLevelUp.Invoke(1);
  const int32_t level = growing->playerlevel;
  hero->OnBattleLevelUp.Invoke(level + 2);
  EXPECT_EQ(attack(), base + 10);
  hero->RemoveSkill(1101119);
  EXPECT_EQ(attack(), base);

  // Attack speed: 5 more each second of standing still up to 20, all of it
  // gone at the first move.
  hero->AddSkill(1101134);
  auto* still = CardOf<SkillAlone1134>(hero, 1101134);
  ASSERT_NE(still, nullptr);
  ASSERT_TRUE(still->Init);
  hero->OnMoveEvent.Invoke(true);
  const int64_t speed = a.AttackSpeed.ValuePercent();
  struct Step {
    float waited;
    int32_t total;
  };
  for (const Step& s : {Step{0.5f, 0}, Step{1.1f, 5}, Step{1.1f, 10}, Step{1.1f, 15}, Step{1.1f, 20}, Step{1.1f, 20}}) {
    still->lastTime = engine::Time::time() - s.waited;
    hero->OnUpdateAction.Invoke();
    EXPECT_EQ(still->totalAddSpeed, s.total) << "after " << s.waited;
  }
  EXPECT_GT(a.AttackSpeed.ValuePercent(), speed);
  hero->OnMoveEvent.Invoke(true);
  EXPECT_EQ(still->totalAddSpeed, 0);
  EXPECT_EQ(a.AttackSpeed.ValuePercent(), speed);
  hero->RemoveSkill(1101134);

  // Attack for the listed weapon only.
  const int64_t percent = a.AttackValue.ValuePercent();
  const bool holdsListed = hero->m_Weapon && hero->m_Weapon->m_WeaponID == 1001;
  hero->AddSkill(1101135);
  EXPECT_EQ(a.AttackValue.ValuePercent() > percent, holdsListed);

  // Plain strings: on the owner's attributes and on the hero.
  const int64_t hp = a.HPValue.ValueCount();
  hero->AddSkill(1101137);
  EXPECT_EQ(a.HPValue.ValueCount(), hp + 60);
  const int64_t before = attack();
  hero->AddSkill(1101148);
  EXPECT_EQ(attack(), before + 8);

  // A buff on the hero at every use of its shield.
  hero->AddSkill(1101141);
  EXPECT_FALSE(hero->getBuffType(7201));
  hero->OnUseShieldAction.Invoke();
  EXPECT_TRUE(hero->getBuffType(7201));
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
