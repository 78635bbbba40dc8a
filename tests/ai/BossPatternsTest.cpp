// The first bosses in a fixture room: moves recorded by name and lasting
// half a second, attacks recorded by the weapon they switch to, summons and
// bullets recorded through the AI link. The table gives each boss's first
// steps; the other cases follow its health phases, the difficulty flag and
// its drawn choices over many laps.
#include <algorithm>
#include <set>

#include "AIFixture.h"
#include "ai/AIMoveKind.h"
#include "ai/EntityAttackBase.h"
#include "ai/bosses/AIBosses5001To5006.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/startup/DDALogic.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

// A move that records its name when it starts and ends 0.5 s later.
class RecMove : public ActionBasic::ActionBase, public AIMoveKind {
 public:
  explicit RecMove(std::string n) { name = std::move(n); }

 protected:
  void OnInit() override {
    Record().push_back("move " + name);
    start_ = Updater::AliveTime();
  }
  void OnUpdate() override {
    if (Updater::AliveTime() - start_ >= 0.5f) End();
  }
  void OnForceEnd() override {}

 private:
  float start_ = 0;
};

std::string M(const char* n) { return std::string("move ") + n; }
std::string W(int32_t id) { return "weapon " + std::to_string(id); }

struct Shot {
  int32_t id;
  float heading;
};

// A boss whose list is one step made by one of its offered builders, as
// the AIs derived from it build theirs; it records its speed changes.
template <class Boss>
class Built : public Boss {
 public:
  std::function<AIBase::ActionPtr(Boss&)> make;
  void ChangeAttackSpeeds(float prev, float end) override {
    Record().push_back("speeds " + std::to_string(static_cast<int>(prev)) + " " +
                       std::to_string(static_cast<int>(end)));
  }

 protected:
  void OnInit() override { this->AddAction(make(*this)); }
};

class BossPatternsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    DDALogic::IsBossAI = false;
    ReplaceMoves([](const std::string& cls) { return std::make_shared<RecMove>(cls); });
    // The bosses' summons are made in an open room round the origin.
    map = &MakeOpenRoom();
    Summonable({3002});
  }
  void TearDown() override {
    DDALogic::IsBossAI = false;
    AITest::TearDown();
  }
  std::unique_ptr<AIBase> Run(const std::string& cls, EntityBase* m) {
    auto ai = AIBase::Registry::Instance().Create(cls);
    ai->SetEntity(m);
    ai->Init(false);
    return ai;
  }
  // Steps until the record holds n moves and weapon switches (or a bound).
  static std::vector<std::string> Until(size_t n, int maxSteps = 3000) {
    std::vector<std::string> steps;
    for (int i = 0; i < maxSteps && steps.size() < n; ++i) {
      Steps(1);
      steps = Acts();
    }
    return steps;
  }
  // The moves, weapon switches and lap marks of the record.
  static std::vector<std::string> Acts() {
    std::vector<std::string> out;
    for (const std::string& r : Record())
      if (r.rfind("move ", 0) == 0 || r.rfind("weapon ", 0) == 0 || r == "lap") out.push_back(r);
    return out;
  }
  // Marks the end of every lap of a list that is built once.
  static void MarkLaps(AIBase& ai) {
    ai.AddActionDelegate([] { Record().push_back("lap"); });
  }
  // The acts of each completed lap.
  static std::vector<std::vector<std::string>> Laps(const std::vector<std::string>& acts) {
    std::vector<std::vector<std::string>> laps(1);
    for (const std::string& a : acts) {
      if (a == "lap")
        laps.emplace_back();
      else
        laps.back().push_back(a);
    }
    laps.pop_back();  // the lap still running
    return laps;
  }
  // Starts a boss whose list is the one step of its builder.
  template <class Boss>
  std::function<AIBase*(EntityBase*)> Using(std::function<AIBase::ActionPtr(Boss&)> make) {
    return [this, make](EntityBase* m) -> AIBase* {
      return Start<Built<Boss>>(m, [make](Built<Boss>& ai) { ai.make = make; });
    };
  }
  void SetHP(EntityBase* m, int64_t hp) { m->m_EntityData->CurrentHP = hp; }
  int Rings() {
    Watch();
    return static_cast<int>(std::count_if(shots.begin(), shots.end(), [](const Fired& s) { return s.id == 1208; })) / 8;
  }

  MapCreator* map = nullptr;
  std::vector<Summoned>& summons = summoned;
  // The real bullets fired, read back from the battle's pool.
  std::vector<Fired>& shots = fired;
};

struct Pattern {
  const char* cls;
  float distance;  // from the hero
  std::vector<std::string> first;
};

TEST_F(BossPatternsTest, EachBossRunsItsListInOrder) {
  const std::vector<std::string> volley5004(6, W(1205));
  std::vector<std::string> lap5004 = volley5004;
  for (const std::string& s : {M("AIMove1070"), M("AIMove1070"), W(1207), W(1207), W(1207), M("AIMove1063")})
    lap5004.push_back(s);
  std::vector<std::string> lap5006{W(1215), W(1216)};
  lap5006.insert(lap5006.end(), 8, W(1214));
  lap5006.push_back(W(1215));
  const Pattern patterns[] = {
      // The first lap plays both pairs, the 1114 pair first.
      {"AI5001", 5, {W(5206), W(1114), M("AIMove1065"), W(5206), W(5437), M("AIMove1065"), W(5206)}},
      {"AI5002", 3, {W(5435), M("AIMove1063"), W(1202), M("AIMove1063"), W(5435)}},
      {"AI5002", 8, {W(5435), M("AIMove1063"), W(1220), M("AIMove1063"), W(5435)}},
      {"AI5003", 5, {M("AIMove1065"), M("AIMove1061"), M("AIMove1065"), M("AIMove1061")}},
      {"AI5004", 5, lap5004},
      {"AI5005", 5, {W(5434), M("AIMove1063"), M("AIMove1071"), W(1211), M("AIMove1063"), W(5434)}},
      {"AI5006", 5, lap5006},
  };
  for (const Pattern& p : patterns) {
    SCOPED_TRACE(std::string(p.cls) + " at " + std::to_string(p.distance));
    Record().clear();
    ASSERT_TRUE(AIBase::Registry::Instance().Contains(p.cls));
    EntityBase* m = MakeEntity(std::stoi(std::string(p.cls).substr(2)), 0, 5 - p.distance);
    auto ai = Run(p.cls, m);
    const std::vector<std::string> steps = Until(p.first.size());
    ai->DeInit();
    ASSERT_GE(steps.size(), p.first.size());
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + static_cast<long>(p.first.size())), p.first);
  }
}

TEST_F(BossPatternsTest, TheOfferedBuildersPlayTheirAttacks) {
  const std::string up = "speeds 0 1", down = "speeds 0 -1";
  struct Case {
    const char* name;
    std::function<AIBase*(EntityBase*)> start;
    std::vector<std::string> firstLap;  // in order, speed changes included
    std::set<std::string> overLaps;     // every weapon seen over 40 laps
  };
  const Case cases[] = {
      {"GetAttack1_2",
       Using<AI5001>([](AI5001& ai) { return ai.GetAttack1_2(); }),
       {up, W(5206), down, W(1114)},
       {W(5206), W(1114)}},
      {"GetAttack1_3",
       Using<AI5001>([](AI5001& ai) { return ai.GetAttack1_3(); }),
       {up, W(5206), down, W(5437)},
       {W(5206), W(5437)}},
      {"Attack01", Using<AI5002>([](AI5002& ai) { return ai.Attack01(); }), {W(5435)}, {W(5435)}},
      {"Attack2_3", Using<AI5002>([](AI5002& ai) { return ai.Attack2_3(); }), {}, {W(1202), W(1220)}},
      {"attack01", Using<AI5006>([](AI5006& ai) { return ai.attack01(); }), {W(1380)}, {W(1380)}},
      {"attack02", Using<AI5006>([](AI5006& ai) { return ai.attack02(); }), {W(1215)}, {W(1215)}},
      {"Attack1_2", Using<AI5006>([](AI5006& ai) { return ai.Attack1_2(); }), {}, {W(1380), W(1215)}},
      {"Attack4", Using<AI5006>([](AI5006& ai) { return ai.Attack4(); }), {W(5506)}, {W(5506)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopAll();
    Record().clear();
    AIBase* ai = c.start(MakeEntity(5006));
    MarkLaps(*ai);
    while (Laps(Acts()).size() < 40) Steps(1);
    std::vector<std::string> first;
    for (const std::string& r : Record()) {
      if (r == "lap") break;
      if (r.rfind("weapon ", 0) == 0 || r.rfind("speeds ", 0) == 0) first.push_back(r);
    }
    if (!c.firstLap.empty()) {
      EXPECT_EQ(first, c.firstLap);
    }
    std::set<std::string> seen;
    for (const auto& lap : Laps(Acts())) seen.insert(lap.begin(), lap.end());
    EXPECT_EQ(seen, c.overLaps);
  }
}

TEST_F(BossPatternsTest, TheChargerPicksOnePairPerLaterLapAboutHalfTheTime) {
  EntityBase* m = MakeEntity(5001);
  auto ai = Run("AI5001", m);
  MarkLaps(*ai);
  while (Laps(Acts()).size() < 61) Steps(1);
  auto laps = Laps(Acts());
  // The first lap: both pairs once in its life, then one picked pair.
  ASSERT_EQ(laps[0].size(), 9u);
  laps[0].erase(laps[0].begin(), laps[0].begin() + 6);
  int with1114 = 0;
  for (size_t i = 0; i < laps.size(); ++i) {
    SCOPED_TRACE("lap " + std::to_string(i));
    ASSERT_EQ(laps[i].size(), 3u);
    EXPECT_EQ(laps[i][0], W(5206));
    EXPECT_TRUE(laps[i][1] == W(1114) || laps[i][1] == W(5437));
    EXPECT_EQ(laps[i][2], M("AIMove1065"));
    with1114 += laps[i][1] == W(1114) ? 1 : 0;
  }
  EXPECT_GT(with1114, 15);  // 49 in 100 of 60 laps
  EXPECT_LT(with1114, 45);
  ai->DeInit();
}

TEST_F(BossPatternsTest, WithoutATargetTheSecondBossTakesTheFarAttack) {
  EntityBase* target = hero;
  hero = nullptr;  // made without a target
  EntityBase* m = MakeEntity(5002, 0, 4);
  hero = target;
  ASSERT_EQ(m->m_HatredTarget(), nullptr);
  auto ai = Run("AI5002", m);
  // Without a target no weapon is switched: the attack object tells the id.
  std::vector<int32_t> attacks;
  for (int i = 0; i < 600 && Acts().size() < 2; ++i) {
    Steps(1);
    const EntityAttackBase* a = ai->GetEntityAttack();
    if (a != nullptr && (attacks.empty() || attacks.back() != a->AttackID)) attacks.push_back(a->AttackID);
  }
  EXPECT_EQ(attacks, (std::vector<int32_t>{5435, 1220}));
  ai->DeInit();
}

TEST_F(BossPatternsTest, TheSummonerCallsOneWavePerThresholdAndOneWavePerLap) {
  EntityBase* m = MakeEntity(5003);
  m->m_EntityData->MaxHP = 1000;
  SetHP(m, 950);
  auto ai = Run("AI5003", m);
  MarkLaps(*ai);
  // Counted at the end of each lap, 0.5 s after the lap's wave began: its
  // first three are out, its last two follow 1 s after the start.
  const struct {
    int64_t hp;  // set at the lap's start; 0 keeps it
    size_t summoned;
  } laps[] = {{0, 0}, {0, 0}, {500, 3}, {0, 8}, {0, 10}, {250, 13}, {10, 15}, {0, 15}, {0, 15}};
  for (const auto& lap : laps) {
    SCOPED_TRACE("hp " + std::to_string(m->m_EntityData->CurrentHP));
    if (lap.hp != 0) SetHP(m, lap.hp);
    const size_t done = Laps(Acts()).size() + 1;
    while (Laps(Acts()).size() < done) Steps(1);
    EXPECT_EQ(summons.size(), lap.summoned);
  }
  for (const Summoned& s : summons) {
    EXPECT_EQ(s.id, 3002);
    EXPECT_EQ(s.spot, engine::Vector3());  // no hero in play: the origin
  }
  // Each wave: three at once, two a second later.
  ASSERT_EQ(summons.size(), 15u);
  EXPECT_FLOAT_EQ(summons[0].at, summons[2].at);
  EXPECT_NEAR(summons[3].at - summons[0].at, 1.0f, 0.02f);
  ai->DeInit();
}

TEST_F(BossPatternsTest, TheSummonWaveStopsWithTheAI) {
  EntityBase* m = MakeEntity(5003);
  m->m_EntityData->MaxHP = 1000;
  SetHP(m, 500);
  auto ai = Run("AI5003", m);
  while (summons.empty()) Steps(1);
  ai->DeInit();
  Steps(120);
  EXPECT_EQ(summons.size(), 3u);
}

TEST_F(BossPatternsTest, TheVolleyBossFiresOneRingPerThresholdOnItsHits) {
  struct Hit {
    int64_t hp;
    int rings;  // fired so far
  };
  const std::vector<Hit> hits = {{950, 0}, {200, 1}, {200, 2}, {200, 3}, {50, 3}, {10, 3}};
  EntityBase* m = MakeEntity(5004);
  m->m_EntityData->MaxHP = 1000;
  SetHP(m, 1000);
  auto ai = Run("AI5004", m);
  for (const Hit& h : hits) {
    SCOPED_TRACE("hit to " + std::to_string(h.hp));
    SetHP(m, h.hp);
    m->Event_OnHitted.Invoke();
    EXPECT_EQ(Rings(), h.rings);
  }
  std::vector<float> ring;
  Watch();
  for (const Fired& s : shots)
    if (s.id == 1208 && ring.size() < 8) ring.push_back(s.heading);
  EXPECT_EQ(ring, (std::vector<float>{45, 90, 135, 180, 225, 270, 315, 0}));
  ai->DeInit();
  SetHP(m, 100);
  m->Event_OnHitted.Invoke();  // unhooked with the AI
  EXPECT_EQ(Rings(), 3);
}

TEST_F(BossPatternsTest, TheDifficultyFlagLengthensTheVolleyBossBursts) {
  struct Case {
    bool flag;
    int shots1205, shots1207;
  };
  for (const Case c : {Case{false, 6, 3}, Case{true, 8, 5}}) {
    SCOPED_TRACE(c.flag ? "flag set" : "flag clear");
    Record().clear();
    DDALogic::IsBossAI = c.flag;
    EntityBase* m = MakeEntity(5004);
    auto ai = Run("AI5004", m);
    DDALogic::IsBossAI = !c.flag;  // read when the list is built only
    MarkLaps(*ai);
    while (Laps(Acts()).size() < 2) Steps(1);
    for (const auto& lap : Laps(Acts())) {
      EXPECT_EQ(std::count(lap.begin(), lap.end(), W(1205)), c.shots1205);
      EXPECT_EQ(std::count(lap.begin(), lap.end(), W(1207)), c.shots1207);
    }
    ai->DeInit();
  }
}

TEST_F(BossPatternsTest, TheLeaperLeapsOnceWhenHealthyAndSkipsSetsWhoseFreshDrawFails) {
  struct Case {
    int64_t hp;
    std::set<size_t> leapCounts;  // leaps of the laps that leapt or stood
  };
  for (const Case& c : {Case{1000, {1}}, Case{300, {0, 3, 4, 5}}}) {
    SCOPED_TRACE("hp " + std::to_string(c.hp));
    Record().clear();
    EntityBase* m = MakeEntity(5005);
    m->m_EntityData->MaxHP = 1000;
    SetHP(m, c.hp);
    auto ai = Run("AI5005_1", m);
    MarkLaps(*ai);
    while (Laps(Acts()).size() < 40) Steps(1);
    std::set<size_t> seen;
    int attacks = 0;
    for (const auto& lap : Laps(Acts())) {
      if (lap == std::vector<std::string>{W(5011)}) {
        ++attacks;
        continue;
      }
      for (const std::string& a : lap) EXPECT_EQ(a, M("AIMove1019"));
      seen.insert(lap.size());
    }
    EXPECT_GT(attacks, 0);
    EXPECT_EQ(seen, c.leapCounts);
    ai->DeInit();
  }
}

TEST_F(BossPatternsTest, TheAimedShotBossDrawsItsBurstAnewEveryLap) {
  EntityBase* m = MakeEntity(5006);
  auto ai = Run("AI5006_01", m);
  // Every lap ends with its one move: the shots before it are its burst.
  std::vector<std::vector<std::string>> bursts(1);
  std::set<std::string> kinds, moves;
  for (int i = 0; i < 20000 && bursts.size() <= 30; ++i) {
    Steps(1);
    bursts.assign(1, {});
    for (const std::string& a : Acts()) {
      if (a.rfind("move ", 0) == 0) {
        moves.insert(a);
        bursts.emplace_back();
      } else {
        bursts.back().push_back(a);
        kinds.insert(a);
      }
    }
  }
  bursts.pop_back();
  ASSERT_EQ(bursts.size(), 30u);
  std::set<size_t> sizes;
  for (const auto& b : bursts) sizes.insert(b.size());
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
  EXPECT_EQ(kinds, (std::set<std::string>{W(5012), W(5013), W(5014)}));
  EXPECT_EQ(moves, (std::set<std::string>{M("AIMove1023"), M("AIMove1024")}));
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
