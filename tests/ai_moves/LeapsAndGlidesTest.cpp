// The leaps, hops and glides in the fixture room: the table of where each
// lands, how high it flies and after how many frames it ends, what it fires
// and when (on landing, or on every end), and the cases at their edges: a
// hop in place, a dash without a cell or a target, the move's own clock
// standing with the time scale, the weapon renewal from the character row.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BulletWatch.h"
#include "MovesFixture.h"
#include "ai_moves/AIMove1046.h"
#include "ai_moves/AIMove1049.h"
#include "ai_moves/AIMove1053.h"
#include "ai_moves/AIMove1054.h"
#include "ai_moves/AIMove1055.h"
#include "ai_moves/AIMove1058.h"
#include "ai_moves/AIMove1080.h"
#include "ai_moves/AIMove1081.h"
#include "entities/EntityParts.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/pools/EffectManager.h"
#include "platform/core/ClassRegistry.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/Character_Char.h"

namespace {

using engine::Vector3;
using Make = std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*)>;

using movestest::Shot;

class LeapEventLog : public EntityAnimator {
 public:
  explicit LeapEventLog(std::vector<std::string>* out) : out_(out) {}
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view state) override { out_->emplace_back(state); }
  void SendEventForced(std::string_view state) override { out_->push_back("!" + std::string(state)); }

 private:
  std::vector<std::string>* out_;
};

class StubWeapon : public EntityWeapon {
 public:
  void UnInstall() override {}
};

class LeapsAndGlidesTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    shots = movestest::BulletWatch();
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view name, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(name) + ": " + std::string(message));
    };
  }
  void TearDown() override {
    Zek::link::SdkManagerLink::Reset();
    MovesTest::TearDown();
  }
  Walker Leaper(Vector3 at) {
    Walker w = MakeWalker(at, 300);
    w.entity->m_AniCtrl = std::make_unique<LeapEventLog>(&events);
    return w;
  }
  static float Ground(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  std::vector<int32_t> ShotIds() {
    std::vector<int32_t> ids;
    for (const Shot& s : shots) ids.push_back(s.id);
    return ids;
  }

  movestest::BulletWatch shots;
  std::vector<std::string> events;
  std::vector<std::string> reports;
};

// Each member from (0, 0, 0) with the hero at (3, 0, 0) on the open grid.
TEST_F(LeapsAndGlidesTest, EachMemberLandsWhereItsRuleSaysAfterItsDelayAndAirTime) {
  const struct {
    const char* name;
    Make make;
    int frames;       // until the move has ended, at 60 a second
    float peak;       // the highest y on the way
    Vector3 landing;  // where it stands at the end
    float within;     // how far from that point
    std::vector<int32_t> shots;
  } cases[] = {
      // Flat to 0.5 short of the hero; lands where its last tick put it.
      {"AIMove1058", [](EntityBase* e) { return std::make_shared<AIMove1058>(e); }, 45, 0, {2.5f, 0, 0}, 0.1f, {}},
      {"AIMove1055", [](EntityBase* e) { return std::make_shared<AIMove1055>(e); }, 36, 5, {3, 0, 0}, 0.15f, {5095}},
      // The first cell of the path toward the hero.
      {"AIMove1046", [](EntityBase* e) { return std::make_shared<AIMove1046>(e); }, 57, 3, {1, 0, 0}, 0.05f, {1206}},
      // Exactly on the path cell, then the cross of four.
      {"AIMove1080",
       [](EntityBase* e) { return std::make_shared<AIMove1080>(e); },
       69,
       5,
       {1, 0, 0},
       0,
       {1223, 1223, 1223, 1223}},
      // Onto the hatred target's point, then the volley and a 1.1 s stand.
      {"AIMove1054",
       [](EntityBase* e) { return std::make_shared<AIMove1054>(e); },
       126,
       0,
       {3, 0, 0},
       0.1f,
       {5077, 5077, 5077, 5077}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LoadGrid();
    hero->SetPosition(Vector3(3, 0, 0));
    Walker w = Leaper({0, 0, 0});
    auto move = c.make(w.entity);
    list.Add(move);
    float peak = 0;
    int frames = 0;
    for (; frames < 400 && list.Ends(move) == 0; ++frames) {
      Frame();
      peak = std::max(peak, w.entity->position().y);
    }
    EXPECT_NEAR(frames, c.frames, 1);
    EXPECT_NEAR(peak, c.peak, 0.05f);
    EXPECT_EQ(w.entity->position().y, 0);
    EXPECT_LE(Ground(w.entity->position(), c.landing), c.within + 1e-4f) << w.entity->position().x;
    EXPECT_EQ(ShotIds(), c.shots);
    shots.clear();
    TearDown();
  }
  SetUp();
}

TEST_F(LeapsAndGlidesTest, TheCrossAndTheVolleysGoOutOnTheirHeadings) {
  LoadGrid();
  hero->SetPosition(Vector3(3, 0, 0));
  Walker w = Leaper({0, 0, 0});
  auto hop = std::make_shared<AIMove1080>(w.entity);
  list.Add(hop);
  FramesUntilEnd(hop);
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(movestest::HeadingDelta(shots[i].heading, 90.0f * static_cast<float>(i + 1)), 0, 1e-3f);
    EXPECT_EQ(shots[i].at, Vector3(1, 0, 0));
  }
  EXPECT_EQ(events.back(), "Idle");

  // The dash's volley leaves one unit above it, on the diagonals.
  shots.clear();
  auto dash = std::make_shared<AIMove1054>(w.entity);
  list = LoopList();
  list.Add(dash);
  FramesUntilEnd(dash);
  ASSERT_EQ(shots.size(), 4u);
  const Vector3 p = w.entity->position();
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(movestest::HeadingDelta(shots[i].heading, 45.0f + 90.0f * static_cast<float>(i)), 0, 1e-3f);
    EXPECT_EQ(shots[i].at, p + Vector3(0, 1, 0));
  }
}

TEST_F(LeapsAndGlidesTest, TheDashAlongItsLineFlysOverStonesAndGivesItsFlagsBack) {
  LoadGrid();
  Walker w = Leaper({0, 0, 0});
  auto dash = std::make_shared<AIMove1053>(w.entity, 2, 3);
  list.Add(dash);
  Frame();
  EXPECT_TRUE(w.entity->GetFlying());
  const Vector3 end(dash->endx, 0, dash->endz);
  // On its own row or column, two or three cells away.
  EXPECT_TRUE(end.x == 0 || end.z == 0) << end.x << "," << end.z;
  const float cells = std::fabs(end.x) / 1.23f + std::fabs(end.z);
  EXPECT_GE(cells, 2 - 1e-3f);
  EXPECT_LE(cells, 3 + 1e-3f);
  // 0.15 s wait, 0.3 s air, then the volley once and a 0.7 s stand.
  const int frames = 1 + FramesUntilEnd(dash);
  EXPECT_NEAR(frames, 70, 1);
  EXPECT_EQ(ShotIds(), (std::vector<int32_t>{5077, 5077, 5077, 5077}));
  EXPECT_FALSE(w.entity->GetFlying());
  // It lands where its last airborne tick put it: short by up to a tick.
  EXPECT_LT(Ground(w.entity->position(), end), Ground(end, Vector3()) / 18 + 1e-3f);
}

TEST_F(LeapsAndGlidesTest, WithoutACellOrATargetTheDashesEndAtOnceAndChangeNothing) {
  // Every cell of the room is a wall: no free cell on the row or the column.
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) Map().findpathRect.At(x, y) = 1;
  LoadGrid();
  Walker w = Leaper({0, 0, 0});
  auto dash = std::make_shared<AIMove1053>(w.entity, 1, 3);
  list.Add(dash);
  EXPECT_EQ(FramesUntilEnd(dash), 1);
  EXPECT_FALSE(w.entity->GetFlying());
  EXPECT_EQ(w.entity->position(), Vector3());
  EXPECT_TRUE(shots.empty());

  LoopList single;
  // Its target has died and no other is found.
  EntityBase* gone = MakeEntity(EntityType::Soldier, {2, 0, 2}, 0);
  w.entity->SetHatredTarget(gone);
  gone->m_EntityData->CurrentHP = 0;
  auto atTarget = std::make_shared<AIMove1054>(w.entity);
  single.Add(atTarget);
  events.clear();
  single.Tick();
  EXPECT_EQ(single.Ends(atTarget), 1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(w.entity->GetFlying());
}

TEST_F(LeapsAndGlidesTest, HopsInPlaceWhenTheHeroIsNearOrNoCellIsFree) {
  // Within 0.5 of the hero the flat hop stays where it is.
  hero->SetPosition(Vector3(0.3f, 0, 0));
  Walker w = Leaper({0, 0, 0});
  auto flat = std::make_shared<AIMove1058>(w.entity);
  list.Add(flat);
  FramesUntilEnd(flat);
  EXPECT_EQ(w.entity->position(), Vector3());
  EXPECT_EQ(events, (std::vector<std::string>{"Skill", "AttackPrev"}));

  // Walled in on the grid, with no path to the hero: straight up and down.
  for (int x = 4; x <= 6; ++x)
    for (int y = 4; y <= 6; ++y)
      if (x != 5 || y != 5) Map().findpathRect.At(x, y) = 1;
  LoadGrid();
  hero->SetPosition(Vector3(3, 0, 0));
  auto hop = std::make_shared<AIMove1046>(w.entity);
  list = LoopList();
  list.Add(hop);
  float peak = 0;
  while (list.Ends(hop) == 0) {
    Frame();
    peak = std::max(peak, w.entity->position().y);
    EXPECT_LT(Ground(w.entity->position(), Vector3()), 1e-4f);
  }
  EXPECT_NEAR(peak, 3, 0.05f);
}

// A stun in the air fires only what a member fires on every end, and the
// entity comes down where it is rather than hanging at its last height.
TEST_F(LeapsAndGlidesTest, AStunInTheAirFiresOnlyTheEndBulletsAndBringsItDown) {
  const struct {
    const char* name;
    Make make;
    std::vector<int32_t> shots;
  } cases[] = {
      {"AIMove1055", [](EntityBase* e) { return std::make_shared<AIMove1055>(e); }, {5095}},
      {"AIMove1080", [](EntityBase* e) { return std::make_shared<AIMove1080>(e); }, {1223, 1223, 1223, 1223}},
      {"AIMove1046", [](EntityBase* e) { return std::make_shared<AIMove1046>(e); }, {}},
      {"AIMove1058", [](EntityBase* e) { return std::make_shared<AIMove1058>(e); }, {}},
      {"AIMove1081", [](EntityBase* e) { return std::make_shared<AIMove1081>(e); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LoadGrid();
    hero->SetPosition(Vector3(3, 0, 0));
    Walker w = Leaper({0, 0, 0});
    auto move = c.make(w.entity);
    list.Add(move);
    Frames(20);
    const Vector3 air = w.entity->position();
    w.entity->OnDizzy.Invoke(true);
    EXPECT_EQ(list.actions[0]->IsEnd(), true);
    EXPECT_EQ(ShotIds(), c.shots);
    EXPECT_EQ(w.entity->position(), Vector3(air.x, 0, air.z));
    shots.clear();
    TearDown();
  }
  SetUp();
}

TEST_F(LeapsAndGlidesTest, TheWeaponLeapRenewsItsWeaponFromItsRowOrReportsAZeroWeapon) {
  // Weapon 1081 is the stub weapon here: it takes the place of the game's
  // own class of that id, which is put back at the test's end.
  auto& weapons = engine::ClassRegistry<EntityWeapon>::Instance();
  struct PutBack {
    engine::ClassRegistry<EntityWeapon>& registry;
    engine::ClassRegistry<EntityWeapon>::Factory factory;
    ~PutBack() { registry.Replace("Weapon1081", factory); }
  } putBack{weapons, weapons.Replace("Weapon1081", [] { return std::make_unique<StubWeapon>(); })};
  TableTool::Character_Char row;
  row.WeaponID = 1081;
  Walker w = Leaper({0, 0, 0});
  w.entity->m_Data = &row;
  auto leap = std::make_shared<AIMove1081>(w.entity);
  list.Add(leap);
  float peak = 0;
  int frames = 0;
  for (; frames < 200 && list.Ends(leap) == 0; ++frames) {
    Frame();
    peak = std::max(peak, w.entity->position().y);
  }
  // 0.3 s of added-up frames on the ground, 1 s in the air.
  EXPECT_NEAR(frames, 78, 1);
  EXPECT_NEAR(peak, 6, 0.05f);
  EXPECT_EQ(w.entity->position().y, 0);
  EXPECT_LE(Ground(w.entity->position(), Vector3()), 2 * 1.23f * std::sqrt(2.0f) + 0.1f);
  ASSERT_NE(w.entity->m_Weapon, nullptr);
  EXPECT_EQ(w.entity->m_Weapon->m_WeaponID, 1081);
  ASSERT_EQ(shots.size(), 8u);
  for (size_t k = 0; k < 8; ++k)
    EXPECT_NEAR(movestest::HeadingDelta(shots[k].heading, 45.0f * static_cast<float>(k + 1)), 0, 1e-3f);
  EXPECT_EQ(std::count(events.begin(), events.end(), "!Call"), 1);
  EXPECT_EQ(events.back(), "Idle");
  EXPECT_TRUE(reports.empty());

  // A row without a weapon: one report a landing, the old weapon kept, and
  // without any weapon no ring.
  row.WeaponID = 0;
  shots.clear();
  FramesUntilEnd(leap);
  EXPECT_EQ(reports, (std::vector<std::string>{"AIMove1013: AIMove1013 0 weapon is 0"}));
  EXPECT_EQ(w.entity->m_Weapon->m_WeaponID, 1081);
  EXPECT_EQ(shots.size(), 8u);
  w.entity->UnInstallWeapon();
  shots.clear();
  FramesUntilEnd(leap);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_TRUE(shots.empty());
}

TEST_F(LeapsAndGlidesTest, NothingAdvancesWhileTheClockStands) {
  hero->SetPosition(Vector3(3, 0, 0));
  const Make makes[] = {[](EntityBase* e) { return std::make_shared<AIMove1081>(e); },
                        [](EntityBase* e) { return std::make_shared<AIMove1055>(e); },
                        [](EntityBase* e) { return std::make_shared<AIMove1049>(e); }};
  for (const Make& make : makes) {
    SetUp();
    hero->SetPosition(Vector3(3, 0, 0));
    Walker w = Leaper({0, 0, 0});
    auto move = make(w.entity);
    list.Add(move);
    Frames(25);
    const Vector3 before = w.entity->position();
    EXPECT_GT(Ground(before, Vector3()), 0);
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(w.entity->position(), before);
    EXPECT_EQ(list.Ends(move), 0);
    engine::Time::SetTimeScale(1);
    TearDown();
  }
  SetUp();
}

TEST_F(LeapsAndGlidesTest, TheCurveLeapLandsOnTheHeroAsATriggerAndEndsAfterItsStand) {
  hero->SetPosition(Vector3(2, 0, 1));
  Walker w = Leaper({0, 0, 0});
  auto leap = std::make_shared<AIMove1049>(w.entity);
  list.Add(leap);
  Frame();
  EXPECT_TRUE(w.entity->GetTrigger());
  EXPECT_EQ(events, std::vector<std::string>{"Skill"});
  // Waits 0.125 s, flies 0.6875 s, then stands until 1.375 s from its start.
  Frames(6);
  EXPECT_EQ(w.entity->position(), Vector3());
  Frames(43);
  EXPECT_LT(Ground(w.entity->position(), hero->position()), 1e-4f);
  EXPECT_TRUE(leap->bjumpend);
  const int frames = 50 + FramesUntilEnd(leap);
  EXPECT_NEAR(frames, 83, 1);
  EXPECT_FALSE(w.entity->GetTrigger());
}

// The landing effect comes from the effect pool, is registered while it
// stands and goes back when the move ends; a later run that ends before it
// lands leaves the pooled object alone, even in another owner's hands.
TEST_F(LeapsAndGlidesTest, TheCurveLeapHandsBackOnlyItsOwnLandingEffect) {
  EffectManager pool;
  const char* key = "Effect/Boss/BossJumpHit5028";
  engine::Ref<engine::GameObject> fx = engine::GameObject::Create(key);
  pool.Cache(fx.Get());
  auto registered = [&fx] {
    for (const auto& entry : SkillAloneAttrGoodBase::Registered())
      if (entry.o.Get() == fx.Get()) return true;
    return false;
  };
  hero->SetPosition(Vector3(2, 0, 0));
  Walker w = Leaper({0, 0, 0});
  auto leap = std::make_shared<AIMove1049>(w.entity);
  list.Add(leap);
  Frames(50);
  ASSERT_TRUE(leap->bjumpend);
  EXPECT_EQ(leap->obj.Get(), fx.Get());
  EXPECT_TRUE(registered());
  EXPECT_EQ(pool.mEffectList[key].size(), 0u);
  FramesUntilEnd(leap);
  EXPECT_FALSE(registered());
  EXPECT_EQ(pool.mEffectList[key].size(), 1u);

  // Another owner takes the object; the leap's next run is stunned in the air.
  engine::GameObject* taken = pool.Get(key).Get();
  ASSERT_EQ(taken, fx.Get());
  ASSERT_TRUE(SkillAloneAttrGoodBase::Add(hero, taken, true, {1}).has_value());
  while (list.Ends(leap) < 2 && w.entity->position().y == 0 && Ground(w.entity->position(), Vector3()) == 0) Frame();
  Frames(5);
  ASSERT_FALSE(leap->bjumpend);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(registered());
  EXPECT_EQ(pool.mEffectList[key].size(), 0u);
  EXPECT_EQ(w.entity->position().y, 0);
  EXPECT_FALSE(w.entity->GetTrigger());
  SkillAloneAttrGoodBase::Remove(taken);
}

}  // namespace
