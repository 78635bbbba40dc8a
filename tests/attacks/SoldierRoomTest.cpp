// A headless room of soldiers run by their own AIs with the game's numbered
// weapons and bullets: each soldier's attack installs its catalogue weapon
// and the bullets of its pattern appear, and the same seed gives the same
// bullets frame for frame.
#include <map>
#include <memory>
#include <set>

#include "AttacksFixture.h"
#include "ai/AIBase.h"
#include "ai/AIMoveKind.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/actions/ActionBasic.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "support/ReplacedMoves.h"
#include "tables/Character_Char.h"
#include "weapons/BulletDivideBase.h"

namespace attackstest {
namespace {

using Zek::Util::Updater;

// A move that stands still for a fifth of a second.
class StandMove : public ActionBasic::ActionBase, public AIMoveKind {
 protected:
  void OnInit() override { start_ = Updater::AliveTime(); }
  void OnUpdate() override {
    if (Updater::AliveTime() - start_ >= 0.2f) End();
  }
  void OnForceEnd() override {}

 private:
  float start_ = 0;
};

struct Fire {
  int32_t shooter, id;
  float yaw, at;
  int32_t splitsInto;  // the id a splitting bullet splits into, else 0
  bool operator==(const Fire&) const = default;
};

class SoldierRoomTest : public AttacksTest {
 protected:
  // A soldier of the room: the monster animation controller over clips of
  // fixed lengths, the real aim controller and the AI of its class.
  EntityBase* Soldier(int32_t id, engine::Vector3 pos) {
    EntityBase* e = Spawn(pos, id);
    entities->Add(e);
    auto* body = dynamic_cast<BodyMask*>(e->m_Body.Get());
    EXPECT_NE(body, nullptr);
    if (body == nullptr) return e;
    body->AnimatorBodyNode = body->transform();
    auto* clips = body->gameObject()->AddComponent<engine::LegacyAnimation>();
    clips->playAutomatically = false;
    const std::pair<const char*, float> lengths[] = {
        {"Idle", 1}, {"Run", 0.8f},  {"Roll", 0.4f},  {"Hitted", 0.3f},   {"AttackPrev", 0.4f}, {"AttackEnd", 0.25f},
        {"Dead", 1}, {"Call", 0.6f}, {"Skill", 0.7f}, {"SkillEnd", 0.2f}, {"Continuous", 1},    {"Dizzy", 1}};
    for (const auto& [name, length] : lengths) clips->AddClip(std::make_shared<engine::AnimationClip>(name, length));
    // The clips the soldier's weapon row names for its wind-up and follow-through.
    if (const TableTool::Weapon_weapon* row =
            TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(e->m_Data->WeaponID)) {
      clips->AddClip(std::make_shared<engine::AnimationClip>(row->AttackPrevString, 0.4f));
      clips->AddClip(std::make_shared<engine::AnimationClip>(row->AttackEndString, 0.25f));
    }
    e->m_AniCtrl = std::make_unique<AnimatorBase>();
    e->m_AniCtrl->Init(*e);
    auto aim = std::make_unique<AttackControl>();
    aim->Init(e);
    e->m_AttackCtrl = std::move(aim);
    e->SetHatredTarget(hero);
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    EXPECT_NE(ai, nullptr);
    if (ai != nullptr) {
      ai->SetEntity(e);
      ai->Init(false);
      ais_.push_back(std::move(ai));
    }
    return e;
  }

  // Every bullet of the room for `seconds`, with the class id of its shooter.
  std::vector<Fire> Room(uint64_t seed, float seconds) {
    TearDown();
    SetUp();
    log = ShotLog();
    Zek::link::GameLogic::SetRandomSeed(seed);
    moves.Replace([](const std::string&) { return std::make_shared<StandMove>(); });
    const int32_t ids[] = {3004, 3005, 3006, 3007, 3011, 3016};
    float x = -7.5f;
    for (int32_t id : ids) {
      Soldier(id, {x, 0, 3});
      x += 3;
    }
    Run(static_cast<int>(seconds * 60));
    std::vector<Fire> fires;
    for (const Shot& s : log.shots) {
      BulletBase* b = s.bullet.Get();
      EntityBase* shooter = b != nullptr ? b->GetEntity() : nullptr;
      auto* splits = dynamic_cast<BulletDivideBase*>(b);
      fires.push_back(
          {shooter != nullptr ? shooter->ClassID : 0, s.id, s.yaw, s.at, splits != nullptr ? splits->DivideID : 0});
    }
    for (auto& ai : ais_) ai->DeInit();
    ais_.clear();
    return fires;
  }

  std::vector<std::unique_ptr<AIBase>> ais_;
  ReplacedMoves moves;
};

TEST_F(SoldierRoomTest, SoldiersFireTheirOwnPatterns) {
  const std::vector<Fire> fires = Room(7, 8);
  // No weapon or bullet went unmade (the fixture's bare models report their
  // missing nodes, which is not this room's business).
  for (const auto& err : errors)
    if (err.find("BodyMask") == std::string::npos &&
        (err.find("Weapon") != std::string::npos || err.find("Bullet") != std::string::npos))
      ADD_FAILURE() << err;
  // Each soldier fires the bullets of its own weapon, and only those (with
  // the pieces they split into).
  const std::map<int32_t, int32_t> weapon = {{3004, 1004}, {3005, 1005}, {3006, 1006},
                                             {3007, 1048}, {3011, 1011}, {3016, 1016}};
  std::map<int32_t, std::vector<Fire>> by;
  for (const Fire& f : fires) by[f.shooter].push_back(f);
  for (const auto& [soldier, id] : weapon) {
    SCOPED_TRACE(soldier);
    ASSERT_FALSE(by[soldier].empty());
    std::set<int32_t> own = {id};
    for (const Fire& f : by[soldier])
      if (f.id == id && f.splitsInto != 0) own.insert(f.splitsInto);
    for (const Fire& f : by[soldier]) EXPECT_TRUE(own.count(f.id)) << f.id;
    const auto weaponId = id;
    std::erase_if(by[soldier], [weaponId](const Fire& f) { return f.id != weaponId; });
  }
  // The ring of 1005 leaves on one tick, a quarter turn apart; the burst of
  // 1006 turns a quarter per shot on later ticks; 1011 rings eight.
  const std::vector<Fire>& ring = by[3005];
  ASSERT_GE(ring.size(), 4u);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(ring[i].at, ring[0].at);
    EXPECT_NEAR(Wrap(ring[i].yaw - ring[0].yaw - 90.0f * static_cast<float>(i)), 0, 2 * Spread(1005));
  }
  const std::vector<Fire>& burst = by[3006];
  ASSERT_GE(burst.size(), 4u);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_GT(burst[i].at, burst[i - 1].at);
    EXPECT_NEAR(Wrap(burst[i].yaw - burst[i - 1].yaw + 90), 0, 2 * Spread(1006));
  }
  EXPECT_EQ(by[3011].size() % 8, 0u);
}

TEST_F(SoldierRoomTest, TheSameSeedGivesTheSameBulletsFrameForFrame) {
  const std::vector<Fire> first = Room(3, 6);
  const std::vector<Fire> again = Room(3, 6);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace attackstest
