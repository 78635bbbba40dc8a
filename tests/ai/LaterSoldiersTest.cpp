// The later soldiers and elites (3064 to 3122) in a fixture room: the monster
// 5 away from the hero, moves recorded by name and lasting a quarter of a
// second, attacks recorded by the weapon they switch to (row 30xx/31xx has
// weapon 10xx/11xx). Fixed lists are read in order; weighted forks must show
// every branch and nothing else; then the hooks and timers the lists do not
// show: lap waits, sweeps, leg counts, splits, rings, turret streams, thunder
// chains and the summoner's limit.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "AIFixture.h"
#include "ai/AIMoveKind.h"
#include "ai/AIProperties.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace aitest {
namespace {

using Zek::Util::Updater;
using namespace AIProperties::Comps;

class LaterRecMove : public ActionBasic::ActionBase, public AIMoveKind {
 public:
  // The name is the class name that ReplaceMoves hands over, so the expected lists can be written
  // with class names.
  explicit LaterRecMove(std::string n) { name = std::move(n); }

 protected:
  void OnInit() override {
    Record().push_back("move " + name);
    start_ = Updater::AliveTime();
  }
  void OnUpdate() override {
    if (Updater::AliveTime() - start_ >= 0.25f) End();
  }
  void OnForceEnd() override {}

 private:
  float start_ = 0;
};

std::string LaterM(const char* n) { return std::string("move ") + n; }
std::string LaterW(int32_t id) { return "weapon " + std::to_string(id); }

// A search from position 0 with rfind is a prefix test. It keeps other entries of the shared
// record out of the step lists.
bool IsStep(const std::string& r) { return r.rfind("move ", 0) == 0 || r.rfind("weapon ", 0) == 0; }

class LaterSoldiersTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    // Each move class the lists ask for becomes a recorder, so the lists advance at a fixed pace
    // whatever the real move would do.
    ReplaceMoves([](const std::string& cls) { return std::make_shared<LaterRecMove>(cls); });
  }
  // The AI of the class on a monster of that id (elite or not), started.
  std::unique_ptr<AIBase> Run(int32_t id, EntityBase* m) {
    // The class is found by its registered name. An unknown id fails the expectation and comes
    // back null, which callers have to check before they use the result.
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    EXPECT_TRUE(ai) << id;
    if (!ai) return ai;
    // The entity has to be set before Init, and its elite flag before that: the speed test below
    // finds the elite tuning done as soon as this method returns.
    ai->SetEntity(m);
    ai->Init(false);
    return ai;
  }
  EntityBase* Monster(int32_t id, bool elite, float z = 0) {
    EntityBase* m = MakeEntity(id, 0, z);
    m->SetElite(elite);
    // The property component must be on the object before the AI starts. Without it AI3064 is left
    // with an empty action list, as a test below checks.
    if (id == 3064) m->gameObject()->AddComponent<AIProperty3064>()->skillWait = 0.2f;
    if (id == 3065) m->gameObject()->AddComponent<AIProperty3065>();
    if (id == 3066) m->gameObject()->AddComponent<AIProperty3066>();
    return m;
  }
  // The moves and weapon switches recorded, with the time of each.
  struct Step {
    std::string what;
    float at;
  };
  // Advances the fixture for the given game time and collects the steps recorded meanwhile.
  // Entries already in the record, such as those made while Run was starting the AI, are not
  // returned.
  std::vector<Step> RunFor(AIBase& ai, float seconds, const std::function<void()>& each = {}) {
    (void)ai;
    std::vector<Step> out;
    size_t seen = Record().size();
    const float start = Updater::AliveTime();
    while (Updater::AliveTime() - start < seconds) {
      Steps(1);
      // One frame can record several steps. They all get the time at the end of that frame, so
      // times are exact only to a frame.
      for (; seen < Record().size(); ++seen)
        if (IsStep(Record()[seen])) {
          out.push_back({Record()[seen], Updater::AliveTime() - start});
          // The callback runs in the frame in which its step was recorded, so it can read state
          // that goes with that step, such as the monster's yaw.
          if (each) each();
        }
    }
    return out;
  }
};

TEST_F(LaterSoldiersTest, FixedListsRunInOrder) {
  struct Case {
    int32_t id;
    bool elite;
    std::vector<std::string> first;
    // Window in seconds from the AI's start to its first step. The check adds another 0.05 to the
    // upper bound, so 0 to 0.05 accepts a first step up to 0.1 s.
    float firstAt, firstBy;
  };
  // Where a row ends with the step it began with, the list has come round to its start: 3069
  // moves, attacks with 1069, and the second AIMove1044 already belongs to the next lap. Rows with
  // one entry check the opening step alone.
  const Case cases[] = {
      {3067, false, {LaterM("AIMove1002"), LaterM("AIMove1002")}, 0, 0.05f},
      {3068, false, {LaterM("AIMove1007"), LaterM("AIMove1007")}, 0, 0.05f},
      {3069, false, {LaterM("AIMove1044"), LaterW(1069), LaterM("AIMove1044")}, 0, 0.05f},
      {3070, false, {LaterM("AIMove1044"), LaterW(1070), LaterM("AIMove1044")}, 0, 0.05f},
      {3072, false, {LaterW(1072), LaterW(1072)}, 0.6f, 1.2f},
      {3072, true, {LaterW(1072), LaterW(1072)}, 0.3f, 0.7f},
      {3073, false, {LaterM("AIMove1013"), LaterM("AIMove1013")}, 0, 0.05f},
      {3074, false, {LaterM("AIMove1059"), LaterM("AIMove1061"), LaterM("AIMove1059")}, 0, 0.05f},
      {3075, false, {LaterM("AIMove1006"), LaterM("AIMove1006")}, 0, 0.05f},
      {3076, false, {LaterM("AIMove1056"), LaterM("AIMove1056")}, 0, 0.05f},
      {3077, false, {LaterW(1077), LaterW(1077)}, 1.5f, 1.62f},
      {3078, false, {LaterW(1078), LaterW(1078)}, 1.5f, 1.62f},
      {3079, false, {LaterM("AIMove1062"), LaterM("AIMove1062")}, 0, 0.05f},
      {3080, false, {LaterM("AIMove1059"), LaterM("AIMove1061"), LaterM("AIMove1059")}, 0, 0.05f},
      {3081, false, {LaterW(1081), LaterM("AIMove1018"), LaterW(1081)}, 0, 0.05f},
      {3083, false, {LaterW(1083), LaterM("AIMove1018"), LaterW(1083)}, 0, 0.05f},
      {3084, false, {LaterM("AIMove1035"), LaterM("AIMove1035")}, 0.8f, 1.6f},
      {3085, false, {LaterW(1085), LaterM("AIMove1018"), LaterW(1085)}, 0, 0.05f},
      {3086, false, {LaterM("AIMove1006"), LaterM("AIMove1006")}, 0, 0.05f},
      {3087, false, {LaterM("AIMove1006"), LaterW(1087), LaterM("AIMove1006")}, 0, 0.05f},
      {3088, false, {LaterM("AIMove1002"), LaterM("AIMove1002")}, 0, 0.05f},
      {3089, false, {LaterM("AIMove1007"), LaterM("AIMove1007")}, 0, 0.05f},
      {3093, false, {LaterM("AIMove1051"), LaterM("AIMove1052"), LaterM("AIMove1051")}, 0.2f, 0.6f},
      {3097, false, {LaterW(1097), LaterW(1097)}, 0.6f, 1.2f},
      {3097, true, {LaterW(1097), LaterW(1097)}, 0.4f, 0.8f},
      {3100, false, {LaterM("AIMove1002")}, 0, 0.05f},
      {3101, false, {LaterM("AIMove1022"), LaterW(1101), LaterM("AIMove1022")}, 0, 0.05f},
      {3103, false, {LaterM("AIMove1007"), LaterM("AIMove1007")}, 0, 0.05f},
      {3104,
       false,
       {LaterM("AIMove1034"), LaterM("AIMove1034"), LaterM("AIMove1034"), LaterM("AIMove1034"), LaterM("AIMove1034")},
       0,
       0.05f},
      {3105, false, {LaterM("AIMove1002"), LaterW(1105), LaterM("AIMove1002"), LaterM("AIMove1002")}, 0, 0.05f},
      {3106, false, {LaterM("AIMoveBomberman"), LaterM("AIMoveBomberman")}, 0, 0.05f},
      // Classes that lend an earlier AI's list to their own id.
      {3107, false, {LaterM("AIMove1062"), LaterM("AIMove1062")}, 0, 0.05f},
      {3109, false, {LaterW(1109), LaterW(1109)}, 0.8f, 1.02f},
      {3112, false, {LaterW(1048), LaterM("AIMove1075"), LaterW(1048)}, 0, 0.05f},
      {3113, false, {LaterW(5304), LaterM("AIMoveRandom"), LaterW(5304), LaterM("AIMoveRandom")}, 0.5f, 0.55f},
      {3115, false, {LaterM("AIMove1001")}, 0, 0.05f},
      {3116, false, {LaterM("AIMove1001")}, 0, 0.05f},
      {3117, false, {LaterM("AIMove1001")}, 0, 0.05f},
      {3118, false, {LaterW(1118), LaterM("AIMove1059"), LaterW(1118)}, 0, 0.05f},
      {3119, false, {LaterW(1119), LaterW(1119)}, 1.5f, 1.62f},
      {3120, false, {LaterW(1048), LaterM("AIMove1075"), LaterW(1048)}, 0, 0.05f},
      {3121, false, {LaterM("AIMove1065"), LaterW(1121), LaterM("AIMove1065")}, 1.0f, 1.05f},
      {3122, false, {LaterM("AIMove1059"), LaterM("AIMove1083"), LaterM("AIMove1083"), LaterM("AIMove1059")}, 0, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("AI" + std::to_string(c.id) + (c.elite ? " elite" : ""));
    StopAll();
    Record().clear();
    auto ai = Run(c.id, Monster(c.id, c.elite));
    ASSERT_TRUE(ai);
    std::vector<Step> steps;
    // Counting from 0 instead of the record's present size takes in steps recorded while Run was
    // starting the AI. This is why the record is emptied before Run.
    size_t seen = 0;
    const float start = Updater::AliveTime();
    // Stops as soon as enough steps are in, or after 600 frames, about ten seconds, when the list
    // stalls.
    for (int i = 0; i < 600 && steps.size() < c.first.size(); ++i) {
      Steps(1);
      for (; seen < Record().size(); ++seen)
        if (IsStep(Record()[seen])) steps.push_back({Record()[seen], Updater::AliveTime() - start});
    }
    // Comes before the assertion, because a failed ASSERT leaves the test at once and would skip
    // it.
    ai->DeInit();
    // Guards the indexing below, which reads as many steps as the row expects.
    ASSERT_GE(steps.size(), c.first.size());
    std::vector<std::string> got;
    // The last frame may have recorded more steps than the row lists, so only the expected length
    // is compared.
    for (size_t k = 0; k < c.first.size(); ++k) got.push_back(steps[k].what);
    EXPECT_EQ(got, c.first);
    EXPECT_GE(steps[0].at, c.firstAt);
    EXPECT_LE(steps[0].at, c.firstBy + 0.05f);
  }
}

TEST_F(LaterSoldiersTest, WeightedAndEliteForksShowEveryBranchAndNothingElse) {
  struct Case {
    int32_t id;
    bool elite;
    std::set<std::string> steps;
  };
  // The sets hold the steps without order or count. Elite rows differ where the elite attacks with
  // another weapon, as 3090 does with 1092 in place of 1090, or with one more, as 3096 does with
  // 1099.
  const Case cases[] = {
      {3064, false, {LaterW(5395), LaterW(5396), LaterW(5397)}},
      {3065, false, {LaterW(5398), LaterW(5399), LaterW(5397)}},
      {3066, false, {LaterW(5401), LaterW(5402), LaterW(5403), LaterM("AIMoveRandomMultipleWay")}},
      {3071, false, {LaterM("AIMove1045"), LaterW(1071)}},
      {3082, false, {LaterM("AIMove1052"), LaterW(1082)}},
      {3085, true, {LaterW(1091), LaterW(1085), LaterM("AIMove1018")}},
      {3090, false, {LaterM("AIMove1002"), LaterW(1090)}},
      {3090, true, {LaterM("AIMove1002"), LaterW(1092)}},
      {3091, false, {LaterM("AIMove1002"), LaterW(1091)}},
      {3091, true, {LaterM("AIMove1002"), LaterW(1097)}},
      {3092, false, {LaterM("AIMove1052"), LaterW(1092)}},
      {3094, false, {LaterM("AIMove1052"), LaterW(1094)}},
      {3095, false, {LaterM("AIMove1052"), LaterW(1095)}},
      {3095, true, {LaterM("AIMove1052"), LaterW(1093)}},
      {3096, false, {LaterM("AIMove1052"), LaterW(1096)}},
      {3096, true, {LaterM("AIMove1052"), LaterW(1096), LaterW(1099)}},
      {3111, false, {LaterM("AIMove1052"), LaterW(1111)}},
      {3114, false, {LaterM("AIMove1002"), LaterW(1114)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("AI" + std::to_string(c.id) + (c.elite ? " elite" : ""));
    StopAll();
    Record().clear();
    auto ai = Run(c.id, Monster(c.id, c.elite));
    ASSERT_TRUE(ai);
    std::set<std::string> seen;
    // The run must be long enough for each branch to be drawn at least once, so the first three
    // ids get 60 s and the others 25 s. Shortening it can make a rarely drawn branch fail the
    // case.
    for (const Step& s : RunFor(*ai, c.id <= 3066 ? 60.0f : 25.0f)) seen.insert(s.what);
    ai->DeInit();
    // Comparing whole sets fails both on a branch that never came and on a step that is not in the
    // row.
    EXPECT_EQ(seen, c.steps);
  }
}

TEST_F(LaterSoldiersTest, TunedCastersWaitLongerOnTheirFirstLapOnly) {
  struct Case {
    int32_t id;
    float firstLap, laterLaps;  // from the lap's start to its first attack
  };
  for (const Case c : {Case{3064, 1.0f, 0.5f}, Case{3065, 0.5f, 0.0f}}) {
    SCOPED_TRACE(c.id);
    StopAll();
    auto ai = Run(c.id, Monster(c.id, false));
    // The first lap counts from the moment Run returns. Later starts are added when the action
    // index falls.
    std::vector<float> lapStarts{Updater::AliveTime()};
    std::vector<float> firstAttacks;
    int32_t lastIndex = ai->GetActionIndex();
    size_t seen = Record().size();
    while (firstAttacks.size() < 4) {
      // The time before the frame is kept because a wrap is noticed only after the frame in which
      // it happened.
      const float before = Updater::AliveTime();
      Steps(1);
      // At most one attack is taken for each lap start. With one start and one attack noted,
      // further attacks are passed over until the index wraps and a second start is added.
      for (; seen < Record().size(); ++seen)
        if (Record()[seen].rfind("weapon ", 0) == 0 && firstAttacks.size() < lapStarts.size())
          firstAttacks.push_back(Updater::AliveTime());
      // The index rises through the list and drops when the list begins again, so a smaller value
      // than in the frame before marks a new lap.
      if (ai->GetActionIndex() < lastIndex) lapStarts.push_back(before);
      lastIndex = ai->GetActionIndex();
      // Ends the loop if attacks stop coming. The limit is on the clock itself, not on the time
      // this case has run.
      ASSERT_LT(Updater::AliveTime(), 120.0f);
    }
    // A few frames go to starting the composite steps.
    EXPECT_NEAR(firstAttacks[0] - lapStarts[0], c.firstLap + 0.05f, 0.05f);
    // The window is one-sided in effect: 0.05 added to the wait with a tolerance of 0.05 accepts
    // 0.5 to 0.6 s for the later laps of 3064, but nothing shorter than the wait.
    for (size_t k = 1; k < firstAttacks.size(); ++k)
      EXPECT_NEAR(firstAttacks[k] - lapStarts[k], c.laterLaps + 0.05f, 0.05f);
    ai->DeInit();
  }
}

TEST_F(LaterSoldiersTest, ATunedCasterWithoutItsComponentStandsWithOneReport) {
  // Made with MakeEntity and not Monster, since Monster would add the component whose absence is
  // tested.
  EntityBase* bare = MakeEntity(3064);
  EntityBase* wrong = MakeEntity(3064);
  wrong->gameObject()->AddComponent<AIProperty3065>();  // another class's component does not do
  auto a = Run(3064, bare);
  auto b = Run(3064, wrong);
  // A monster that needs no component runs beside the two, and its moves show that the fixture was
  // running while they stood still.
  auto other = Run(3075, MakeEntity(3075));
  Steps(120);
  EXPECT_TRUE(a->GetActionList().empty());
  EXPECT_TRUE(b->GetActionList().empty());
  // Two AIs lack the component, yet one report is expected, so the message must not be repeated
  // for each instance or frame.
  EXPECT_EQ(Reports("AI3064: the entity carries no AIProperty3064"), 1);
  EXPECT_GE(Count(LaterM("AIMove1006")), 1);
  a->DeInit();
  b->DeInit();
  other->DeInit();
}

TEST_F(LaterSoldiersTest, TheEliteSweepsItsShotsRoundInStepsOfThirtyDegrees) {
  EntityBase* m = Monster(3072, true);
  auto ai = Run(3072, m);
  std::vector<float> headings;
  RunFor(*ai, 16.0f, [&] {
    // fmod keeps the sign, so a yaw of -330 stays -330 and becomes 30 by adding 360. The small
    // threshold leaves a value such as -0.004 alone, which then rounds to zero instead of turning
    // into 360.
    float yaw = std::fmod(m->eulerAngles().y, 360.0f);
    if (yaw < -0.01f) yaw += 360;
    // Rounding to hundredths removes the error of the angle conversion, so that the headings can
    // be compared as plain floats.
    headings.push_back(std::round(yaw * 100) / 100);
  });
  ASSERT_GE(headings.size(), 14u);
  // Fourteen shots go past a full turn: shot 12 is back at 0 and shot 13 at 30, which shows that
  // the sweep carries on instead of stopping or turning back.
  for (size_t k = 0; k < 14; ++k) EXPECT_FLOAT_EQ(headings[k], static_cast<float>((30 * k) % 360)) << k;
  ai->DeInit();
}

TEST_F(LaterSoldiersTest, TheRingWandererRunsTwoToFourLegsALapAndItsRingMovesWithIt) {
  MakeBattle();
  EntityBase* m = Monster(3088, false);
  auto ai = Run(3088, m);
  std::map<int, int> laps;  // legs in a lap -> laps
  int legs = 0;
  size_t seen = Record().size();
  for (int i = 0; i < 60 * 60; ++i) {
    Steps(1);
    // Legs are counted before the frame's shots are read, so a leg recorded in the same frame as
    // the ring belongs to the lap that ring closes.
    for (; seen < Record().size(); ++seen)
      if (Record()[seen] == LaterM("AIMove1002")) ++legs;
    const size_t before = fired.size();
    Watch();
    if (fired.size() > before) {
      // The ring marks the end of a lap, and its four shots must appear within a single frame.
      // Spread over several frames they would be taken for several laps.
      ASSERT_EQ(fired.size() - before, 4u);
      ++laps[legs];
      legs = 0;
    }
  }
  // Three different leg counts with 2 as the smallest and 4 as the largest leave only 3 for the
  // middle one, so each of the three lengths was drawn.
  ASSERT_EQ(laps.size(), 3u);
  EXPECT_EQ(laps.begin()->first, 2);
  EXPECT_EQ(laps.rbegin()->first, 4);
  int children = 0;
  // Entries whose object is gone are skipped. The others must have the monster's transform as
  // parent, which is what carries the ring along.
  for (const auto& [serial, object] : BulletPools::Bullet().m_UseList) {
    if (object.Get() == nullptr) continue;
    EXPECT_EQ(object->transform()->parent(), m->transform());
    ++children;
  }
  // Keeps the loop above from passing with nothing to look at: at least one ring of four must
  // still be in use.
  EXPECT_GE(children, 4);
  ai->DeInit();
}

TEST_F(LaterSoldiersTest, SplittersLeaveTheirChildrenByEliteState) {
  struct Case {
    int32_t id;
    bool elite;
    int32_t child;
    size_t count;
  } cases[] = {{3089, true, 3103, 3},
               {3089, false, 3103, 2},
               {3076, true, 3006, 2},
               {3076, false, 3006, 0},
               {3073, false, 3074, 2}};
  MakeOpenRoom();
  Summonable({3103, 3006, 3074});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.elite ? " elite" : ""));
    // The list of made monsters grows over all the cases, so each case looks only at those added
    // after this count.
    const size_t before = Made().size();
    EntityBase* m = Monster(c.id, c.elite);
    m->SetPosition(engine::Vector3(2, 0, 2));
    auto ai = Run(c.id, m);
    // The death hook is called directly, so the children come from it alone and no damage or death
    // sequence is needed.
    ai->DeadBefore();
    const std::vector<EntityMonsterBase*> made = Made();
    ASSERT_EQ(made.size(), before + c.count);
    for (size_t k = before; k < made.size(); ++k) EXPECT_EQ(made[k]->ClassID, c.child);
    ai->DeInit();
  }
}

TEST_F(LaterSoldiersTest, RingsOnDeathAndEveryTwoSecondsAlsoWhileStunned) {
  MakeBattle();
  EntityBase* dying = Monster(3068, false);
  auto ring = Run(3068, dying);
  // Calling the hook without advancing a frame means the ring must be fired by the hook itself.
  ring->DeadBefore();
  Watch();
  std::vector<float> headings;
  for (const Fired& f : fired) headings.push_back(f.heading);
  // Six shots share the circle, 360 / 6 = 60 degrees apart, beginning at 0.
  EXPECT_EQ(headings, (std::vector<float>{0, 60, 120, 180, 240, 300}));
  EXPECT_FLOAT_EQ(fired[0].from.y, 1.0f);
  ring->DeInit();

  fired.clear();
  EntityBase* m = Monster(3067, false);
  m->m_EntityData->DizzyCount = 1;  // the list is held
  auto ai = Run(3067, m);
  StepsWatching(60 * 7);
  // No move may start while the monster is stunned. The rings that still come therefore do not
  // depend on the action list.
  EXPECT_EQ(Count(LaterM("AIMove1002")), 0);
  // Seven seconds hold three rings, at about 2, 4.05 and 6.1 s, with four shots each.
  ASSERT_EQ(fired.size(), 12u);
  for (size_t k = 0; k < fired.size(); ++k) {
    EXPECT_EQ(fired[k].id, 1067);
    // k % 4 is the place within the ring, giving 45, 135, 225 and 315 degrees, the same in each
    // ring.
    EXPECT_FLOAT_EQ(fired[k].heading, 45.0f + 90.0f * static_cast<float>(k % 4));
    // A ring every 2 s, and the queue's steps take a frame or so each.
    if (k % 4 != 0) {
      // Shots of one ring leave in the same frame, so their times must be equal and not merely
      // close.
      EXPECT_EQ(fired[k].at, fired[k - 1].at);
    } else if (k >= 4) {
      EXPECT_NEAR(fired[k].at - fired[k - 4].at, 2.05f, 0.05f);
    }
  }
  EXPECT_NEAR(fired[0].at, 2.0f, 0.05f);
  ai->DeInit();
  StepsWatching(60 * 3);
  EXPECT_EQ(fired.size(), 12u);  // the ring queue ends with the AI
}

TEST_F(LaterSoldiersTest, ElitesTuneThemselvesOnce) {
  EntityBase* normal = Monster(3085, false);
  EntityBase* elite = Monster(3085, true);
  EntityBase* elite89 = Monster(3089, true);
  EntityBase* elite101 = Monster(3101, true);
  // Read before any AI starts. All four monsters are measured against it, so the test relies on
  // the fixture giving each id the same starting speed.
  const int64_t base = normal->m_EntityData->attribute->MoveSpeed.ValueLong();
  // No frame passes between this and the checks, so the tuning has to happen while the AI is being
  // started.
  auto a = Run(3085, normal), b = Run(3085, elite), c = Run(3089, elite89), d = Run(3101, elite101);
  EXPECT_EQ(normal->m_EntityData->attribute->MoveSpeed.ValueLong(), base);
  EXPECT_EQ(elite->m_EntityData->attribute->MoveSpeed.ValueLong(), base * 2);
  // Multiplied before the division because these are whole numbers: 17 / 10 on its own would be 1
  // and the increase would be lost.
  EXPECT_EQ(elite89->m_EntityData->attribute->MoveSpeed.ValueLong(), base * 17 / 10);
  EXPECT_EQ(elite101->m_EntityData->attribute->MoveSpeed.ValueLong(), base * 17 / 10);
  for (auto* ai : {a.get(), b.get(), c.get(), d.get()}) ai->DeInit();
}

TEST_F(LaterSoldiersTest, TheDrawnListNeverComesUpThreeLapsRunning) {
  EntityBase* m = Monster(3094, false);
  auto ai = Run(3094, m);
  std::string last;
  int run = 0, longest = 0;
  std::set<std::string> kinds;
  for (const Step& s : RunFor(*ai, 120.0f)) {
    const std::string kind = s.what == LaterM("AIMove1052") ? "move" : "attack";
    // Length of the current run of one kind: move, move, attack gives 1, 2, 1.
    run = kind == last ? run + 1 : 1;
    longest = std::max(longest, run);
    last = kind;
    kinds.insert(kind);
  }
  EXPECT_EQ(kinds.size(), 2u);
  // Exactly 2, not at most 2: a longer run breaks the rule, and a longest run of 1 would mean
  // strict alternation instead of a draw.
  EXPECT_EQ(longest, 2);
  ai->DeInit();
}

TEST_F(LaterSoldiersTest, TheEliteWaitWithReversedBoundsStaysBetweenThem) {
  EntityBase* m = Monster(3091, true);
  auto ai = Run(3091, m);
  // An attack lap is the attack, then the wait; the next lap starts after it.
  std::vector<Step> steps = RunFor(*ai, 40.0f);
  int checked = 0;
  // The last step has no follower to measure a gap to, so the loop stops one short.
  for (size_t k = 0; k + 1 < steps.size(); ++k) {
    if (steps[k].what != LaterW(1097)) continue;
    const float gap = steps[k + 1].at - steps[k].at;
    EXPECT_GE(gap, 0.3f - 0.02f);
    EXPECT_LE(gap, 0.4f + 0.25f + 0.05f);  // the next step may be a 0.25 s move's start
    ++checked;
  }
  // Without enough attack laps the bounds above would hold for want of anything to check.
  EXPECT_GE(checked, 5);
  ai->DeInit();
}

TEST_F(LaterSoldiersTest, TheBlueTurretStreamsShotsTurning45DegreesEachHalfSecond) {
  MakeBattle();
  EntityBase* m = Monster(3098, false);
  auto ai = Run(3098, m);
  StepsWatching(60 * 7);
  // The shots come although the action list is empty, so they are driven by something other than
  // the list.
  EXPECT_TRUE(ai->GetActionList().empty());
  // Eight shots make a full turn at 45 degrees each, so the ninth shows the heading back at its
  // start.
  ASSERT_GE(fired.size(), 9u);
  EXPECT_GE(fired[0].at, 1.5f);
  EXPECT_LE(fired[0].at, 2.05f);
  const float start = fired[0].heading;
  // The first heading is not fixed, but it must be a multiple of 45.
  EXPECT_FLOAT_EQ(std::fmod(start, 45.0f), 0.0f);
  for (size_t k = 0; k < fired.size(); ++k) {
    EXPECT_FLOAT_EQ(fired[k].heading, std::fmod(start + 45.0f * static_cast<float>(k), 360.0f)) << k;
    // Measured from the first shot and not from the one before, so a small delay in each interval
    // would add up and fail: shot 8 must come 4 s after shot 0, within 0.05.
    EXPECT_NEAR(fired[k].at - fired[0].at, 0.5f * static_cast<float>(k), 0.05f);
    const float rad = fired[k].heading * 3.14159265f / 180.0f;
    // Heading 0 points along +z and 90 along +x, hence sine for x and cosine for z. The monster
    // stands at the origin, so a shot at 90 starts at x 0.5, z 0.
    EXPECT_NEAR(fired[k].from.x, 0.5f * std::sin(rad), 0.01f);
    EXPECT_NEAR(fired[k].from.z, 0.5f * std::cos(rad), 0.01f);
  }
  const size_t shots = fired.size();
  ai->DeInit();
  // Two seconds would hold about four more shots if the stream outlived the AI.
  StepsWatching(120);
  EXPECT_EQ(fired.size(), shots);
}

TEST_F(LaterSoldiersTest, TheYellowTurretDropsAChainOfEightEveryFourSeconds) {
  struct Case {
    bool elite;
    int32_t bullet;
    float scale;
  };
  MakeOpenRoom();
  for (const Case c : {Case{false, 1102, 1.0f}, Case{true, 1095, 1.5f}}) {
    SCOPED_TRACE(c.elite);
    StopAll();
    fired.clear();
    // Shots left over from the case before are read once and thrown away, so that they do not
    // count among the sixteen below.
    Watch();
    fired.clear();
    EntityBase* m = Monster(3102, c.elite);
    auto ai = Run(3102, m);
    float biggest = 0;
    int mostShown = 0;
    // Eight seconds and ten frames leave room for two whole chains, 2 x 8 = 16 strikes.
    for (int i = 0; i < 60 * 8 + 10; ++i) {
      StepsWatching(1);
      // The scale is followed through the whole run and its largest value kept, looking at
      // previews only while they are active.
      for (engine::GameObject* o : engine::GameObject::AllObjects())
        if (o->activeInHierarchy() && o->name() == "Game/PrevEffect/BulletPrev_1083")
          biggest = std::max(biggest, o->transform()->localScale().x);
      mostShown = std::max(mostShown, Shown("Game/PrevEffect/BulletPrev_1083"));
    }
    // A new chain gives the last one's previews back.
    EXPECT_EQ(mostShown, 8);
    ASSERT_EQ(fired.size(), 16u);
    for (const Fired& f : fired) EXPECT_EQ(f.id, c.bullet);
    // Strike 8 opens the second chain. The wide tolerance allows for a strike's varying delay
    // within its chain.
    EXPECT_NEAR(fired[8].at - fired[0].at, 4.0f, 1.0f + 0.05f);
    EXPECT_FLOAT_EQ(biggest, c.scale);
    ai->DeInit();
  }
  // Ended while a chain runs: no strike follows and the previews go back.
  fired.clear();
  auto ai = Run(3102, Monster(3102, false));
  // Waits up to three seconds for the first preview, so that DeInit falls in the middle of a
  // chain.
  for (int i = 0; i < 60 * 3 && Shown("Game/PrevEffect/BulletPrev_1083") == 0; ++i) StepsWatching(1);
  ASSERT_GT(Shown("Game/PrevEffect/BulletPrev_1083"), 0);
  const size_t before = fired.size();
  ai->DeInit();
  StepsWatching(60 * 3);
  EXPECT_EQ(fired.size(), before);
  EXPECT_EQ(Shown("Game/PrevEffect/BulletPrev_1083"), 0);
}

TEST_F(LaterSoldiersTest, TheSummonerOnlyWandersWhileThreeOfItsSummonsLive) {
  MakeOpenRoom();
  EntityBase* m = Monster(3100, false);
  auto ai = Run(3100, m);
  std::map<std::string, int> seen;
  for (const Step& s : RunFor(*ai, 60.0f)) ++seen[s.what];
  // Nothing in the test kills a summon, so the limit is reached once and no place becomes free
  // again.
  EXPECT_EQ(ai->GetAliveCount(3002), 3);
  EXPECT_EQ(seen[LaterW(1081)], 3);  // a summon is the attack 1081, then the monster
  // Shows that the summoner keeps moving after the limit is reached instead of waiting for a
  // place.
  EXPECT_GT(seen[LaterM("AIMove1002")], 20);
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
