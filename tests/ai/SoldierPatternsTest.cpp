// Each soldier AI's pattern in a fixture room: the monster 5 away from the
// hero (1 away where the table says so), moves recorded by name and lasting
// a quarter of a second, attacks recorded by the weapon they switch to. The
// table gives the first steps in order and when the first one happens.
#include "AIFixture.h"
#include "ai/AIMoveKind.h"
#include "framework/driver/Updater.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

// A move that records its name when it starts and ends 0.25 s later.
class SoldierRecMove : public ActionBasic::ActionBase, public AIMoveKind {
 public:
  // The name is the class name of the move it stands in for, so the record tells which move the AI
  // asked for.
  explicit SoldierRecMove(std::string n) { name = std::move(n); }

 protected:
  void OnInit() override {
    Record().push_back("move " + name);
    // Taken anew at every start, because a list that loops starts the same object again and each
    // start has to last its full quarter second.
    start_ = Updater::AliveTime();
  }
  void OnUpdate() override {
    // At 60 steps a second this is about 15 steps. The fixed length makes the time of the
    // following steps independent of the real moves.
    if (Updater::AliveTime() - start_ >= 0.25f) End();
  }
  void OnForceEnd() override {}

 private:
  float start_ = 0;
};

// Replaces every move by the recorder above before any AI is made, so that a pattern depends on
// the AI's list, its waits and the distance, and not on how a move travels.
class SoldierPatternsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    ReplaceMoves([](const std::string& cls) { return std::make_shared<SoldierRecMove>(cls); });
  }
};

struct SoldierPattern {
  int32_t id;
  float distance;                  // from the hero
  std::vector<std::string> first;  // the first steps, in order
  // Earliest and latest time, counted from Init. The runner allows a further 0.05 s on the late
  // side only.
  float firstAt, firstBy;          // when the first step happens (seconds)
};

// The moves and weapon switches of a record.
std::vector<std::string> MovesAndWeapons(const std::vector<std::string>& record) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Other entries of the record are left out and the order is kept.
  std::vector<std::string> out;
  for (const std::string& r : record)
    if (r.rfind("move ", 0) == 0 || r.rfind("weapon ", 0) == 0) out.push_back(r);
  return out;
}

// The prefix must be the one the recorder writes and the filter above looks for, or no step would
// ever match.
std::string SoldierM(const char* n) { return std::string("move ") + n; }
std::string SoldierW(int32_t id) { return "weapon " + std::to_string(id); }

TEST_F(SoldierPatternsTest, EachSoldierRunsItsListInOrder) {
  // An id stands twice where the distance changes the pattern: 3001 keeps moving from 5 away but
  // attacks with 1001 from 1 away, and 3025 uses 5317 from 5 away but 5316 from 7. A first time of
  // 0 means that the list opens with the step itself, later times that a wait comes before it.
  const SoldierPattern patterns[] = {
      {3001, 5, {SoldierM("AIMove1062"), SoldierM("AIMove1062")}, 0, 0.05f},
      {3001, 1, {SoldierW(1001), SoldierM("AIMove1058"), SoldierW(1001), SoldierM("AIMove1058")}, 0.1f, 0.22f},
      {3002, 5, {SoldierM("AIMove1059"), SoldierM("AIMove1061"), SoldierM("AIMove1059")}, 0, 0.05f},
      {3003, 5, {SoldierW(1003), SoldierM("AIMoveRandom"), SoldierW(1003), SoldierM("AIMoveRandom")}, 0.5f, 0.55f},
      {3004, 5, {SoldierM("AIMove1068"), SoldierW(1004), SoldierM("AIMove1068")}, 0, 0.05f},
      {3005, 5, {SoldierW(1005), SoldierW(1005)}, 0.8f, 1.02f},
      {3006, 5, {SoldierW(1006), SoldierW(1006)}, 1.5f, 1.62f},
      {3007, 5, {SoldierW(1048), SoldierM("AIMove1075"), SoldierW(1048)}, 0, 0.05f},
      {3008,
       5,
       {SoldierM("AIMove1065"), SoldierM("AIMove1065"), SoldierM("AIMove1065"), SoldierM("AIMove1065")},
       0,
       0.05f},
      {3009, 5, {SoldierM("AIMove1065"), SoldierM("AIMove1065")}, 0, 0.05f},
      {3010, 5, {SoldierM("AIMove1063"), SoldierM("AIMove1077"), SoldierM("AIMove1063")}, 0, 0.05f},
      {3011,
       5,
       {SoldierW(1011), SoldierW(1011), SoldierW(1011), SoldierW(1011), SoldierW(1011), SoldierW(1011)},
       1.5f,
       1.62f},
      {3012,
       5,
       {SoldierM("AIMove1065"), SoldierM("AIMove1065"), SoldierM("AIMove1065"), SoldierM("AIMove1065")},
       0,
       0.05f},
      {3013, 5, {SoldierM("AIMove1065"), SoldierW(1013), SoldierM("AIMove1065")}, 1.0f, 1.05f},
      {3014, 5, {SoldierM("AIMove1062"), SoldierW(1222), SoldierM("AIMove1062")}, 0, 0.05f},
      {3015, 5, {SoldierM("AIMove1019"), SoldierM("AIMove1019"), SoldierM("AIMove1019")}, 0.3f, 0.82f},
      {3016, 5, {SoldierW(1016), SoldierM("AIMove1073"), SoldierW(1016)}, 0, 0.05f},
      {3017, 5, {SoldierM("AIMove1084"), SoldierM("AIMove1084")}, 0, 0.05f},
      {3017, 9, {SoldierM("AIMove1004"), SoldierM("AIMove1004")}, 0, 0.05f},
      {3018, 5, {SoldierW(1007), SoldierM("AIMove1059"), SoldierW(1007)}, 0, 0.05f},
      {3019, 5, {SoldierM("AIMove1013"), SoldierM("AIMove1013")}, 0, 0.05f},
      {3020, 5, {SoldierM("AIMove1081"), SoldierM("AIMove1081")}, 0, 0.05f},
      {3021, 5, {SoldierM("AIMove1062")}, 0, 0.05f},
      {3022,
       5,
       {SoldierM("AIMove1059"), SoldierM("AIMove1083"), SoldierM("AIMove1083"), SoldierM("AIMove1059")},
       0,
       0.05f},
      {3023, 5, {SoldierW(1023), SoldierM("AIMoveRandom")}, 0.5f, 0.55f},
      {3024, 5, {SoldierW(1024), SoldierW(1024)}, 1.7f, 2.12f},
      {3025, 5, {SoldierW(5317), SoldierM("AIMoveRandom"), SoldierW(5317)}, 0.5f, 0.55f},
      {3025, 7, {SoldierW(5316), SoldierM("AIMoveRandom"), SoldierW(5316)}, 0.5f, 0.55f},
      {3026, 5, {SoldierW(5318), SoldierW(5318)}, 0, 0.05f},
      {3026, 9, {SoldierM("AIMove1062"), SoldierM("AIMove1062")}, 0, 0.05f},
      {3027,
       5,
       {SoldierM("AIMove3027Attack02"), SoldierM("AIMoveRandom"), SoldierW(5321), SoldierM("AIMoveRandom")},
       0.5f,
       0.55f},
      {3028, 5, {SoldierM("AIMove1084"), SoldierM("AIMove1084")}, 0, 0.05f},
      {3029, 5, {SoldierW(1049), SoldierM("AIMove1075"), SoldierW(1049)}, 0, 0.05f},
      {3030, 5, {SoldierM("AIMove1317"), SoldierM("AIMove1317"), SoldierM("AIMove1317")}, 0.3f, 0.82f},
      {3031, 5, {SoldierM("AIMove1073"), SoldierW(1330), SoldierM("AIMove1073")}, 0.5f, 0.55f},
      {3032, 5, {SoldierW(5304), SoldierM("AIMoveRandom"), SoldierW(5304), SoldierM("AIMoveRandom")}, 0.5f, 0.55f},
      {3033, 5, {SoldierW(5305), SoldierM("AIMoveRandom"), SoldierW(5305)}, 0.5f, 0.55f},
      {3034, 5, {SoldierM("AIMove1302"), SoldierM("AIMove1302")}, 0, 0.05f},
      {3035, 5, {SoldierM("AIMove1062"), SoldierM("AIMove1312"), SoldierM("AIMove1315")}, 0, 0.05f},
      {3036, 5, {SoldierM("AIMove1306"), SoldierW(5312), SoldierM("AIMove1306")}, 0.5f, 0.55f},
      {3037, 5, {SoldierM("AIMoveRandom"), SoldierW(5313), SoldierM("AIMoveRandom")}, 0.5f, 0.55f},
      {3038, 5, {SoldierW(1038), SoldierM("AIMove1065"), SoldierW(1038)}, 0.5f, 0.55f},
      {3039, 5, {SoldierW(1311), SoldierM("AIMove1065"), SoldierW(1311)}, 0.5f, 0.55f},
      {3040, 5, {SoldierM("AIMoveRandom"), SoldierW(5327), SoldierM("AIMoveRandom")}, 0, 0.05f},
      {3041,
       5,
       {SoldierM("AIMove3041Attack02"), SoldierW(5493), SoldierM("AIMoveRandom"), SoldierW(5493)},
       0.5f,
       0.55f},
      {3042, 5, {SoldierM("AIMoveRandom"), SoldierW(5327)}, 0, 0.05f},
      {3043, 5, {SoldierM("AIMoveRandom"), SoldierW(5394), SoldierM("AIMoveRandom"), SoldierW(5394)}, 0.5f, 0.55f},
      {3043, 3, {SoldierM("AIMoveRandom"), SoldierW(5391)}, 0.5f, 0.55f},
      {3044, 5, {SoldierM("AIMove1004"), SoldierW(1234), SoldierW(1235)}, 0.3f, 0.55f},
      {3045, 5, {SoldierM("AIMove3045"), SoldierM("AIMove3045")}, 0, 0.05f},
      {3046, 5, {SoldierW(5331), SoldierW(5331)}, 0, 0.05f},
      {3047, 5, {SoldierM("AIMoveRandom"), SoldierW(5358), SoldierM("AIMoveRandom")}, 1.0f, 1.05f},
      // The second B is the same, already ended object: the loop steps past it.
      {3048,
       5,
       {SoldierM("AIMoveFollowWithDistanceOrTime"), SoldierW(5346), SoldierW(5346),
        SoldierM("AIMoveFollowWithDistanceOrTime")},
       0.5f,
       0.55f},
      {3048, 1, {SoldierW(5347), SoldierW(5347)}, 0, 0.05f},
      {3049, 5, {SoldierW(5349), SoldierM("AIMoveRandom"), SoldierW(5349)}, 0.5f, 0.55f},
      {3050, 5, {SoldierW(5343), SoldierW(5342), SoldierW(5343)}, 0.5f, 0.55f},
      {3051, 5, {SoldierW(5343), SoldierW(5344), SoldierW(5343)}, 0.5f, 0.55f},
      {3052, 5, {SoldierM("AIMoveRandom"), SoldierW(5360), SoldierM("AIMoveRandom")}, 1.0f, 1.05f},
      {3053,
       5,
       {SoldierM("AIMoveRandom"), SoldierM("AIMoveFollowWithDistance"), SoldierW(5363), SoldierM("AIMoveRandom")},
       0.5f,
       0.55f},
      {3054, 5, {SoldierM("AIMove1052"), SoldierW(1054), SoldierM("AIMove1052")}, 0, 0.05f},
      {3055, 5, {SoldierM("AIMove1073"), SoldierW(5367), SoldierM("AIMove1073")}, 0.5f, 0.55f},
      {3056, 5, {SoldierW(5368), SoldierM("AIMoveRandomWithDistance"), SoldierW(5368)}, 0, 0.05f},
      {3057, 5, {SoldierW(5368), SoldierM("AIMoveRandomWithDistance")}, 0, 0.05f},
      {3058, 5, {SoldierM("AIMove1318"), SoldierM("AIMove1318")}, 0.26f, 0.32f},
      {3059, 5, {SoldierM("AIMove1007"), SoldierM("AIMove1007")}, 0, 0.05f},
      {3060, 5, {SoldierM("AIMove1007")}, 0, 0.05f},
      {3061,
       5,
       {SoldierM("AIMove1034"), SoldierM("AIMove1034"), SoldierM("AIMove1034"), SoldierM("AIMove1034"), SoldierW(5038),
        SoldierM("AIMove1034")},
       1.0f,
       1.05f},
      {3062,
       5,
       {SoldierM("AIMove1034"), SoldierM("AIMove1034"), SoldierM("AIMove1034"), SoldierM("AIMove1034"), SoldierW(1040)},
       1.0f,
       1.05f},
      {3063, 5, {SoldierM("AIMove1052"), SoldierM("AIMove1052")}, 0, 0.05f},
  };
  for (const SoldierPattern& p : patterns) {
    const std::string cls = "AI" + std::to_string(p.id);
    SCOPED_TRACE(cls + " at " + std::to_string(p.distance));
    StopAll();
    Record().clear();
    // Checked before the AI is created, so an unknown name ends the test with the class in the
    // trace instead of a null pointer below.
    ASSERT_TRUE(AIBase::Registry::Instance().Contains(cls));
    // The hero stands at z = 5, so a distance of 9 puts the monster at z = -4 and a distance of 1
    // at z = 4.
    EntityBase* m = MakeEntity(p.id, 0, 5 - p.distance);
    auto made = AIBase::Registry::Instance().Create(cls);
    ScriptAI* holder = Script(m, {});  // keeps the fixture's bookkeeping of live AIs
    // The holder is ended at once; otherwise two AIs would drive the same monster.
    holder->DeInit();
    made->SetEntity(m);
    // Read directly before Init, since the table's times count from there.
    const float start = Updater::AliveTime();
    made->Init(false);
    float firstAt = -1;
    std::vector<std::string> steps;
    // Stops as soon as enough steps are recorded, and after 600 steps, about 10 s, in any case, so
    // an AI that stands still fails the length check instead of hanging.
    for (int i = 0; i < 600 && steps.size() < p.first.size(); ++i) {
      Steps(1);
      steps = MovesAndWeapons(Record());
      // The -1 marks that nothing has happened yet, so the time is taken once, at the first step
      // that leaves a move or a weapon in the record.
      if (firstAt < 0 && !steps.empty()) firstAt = Updater::AliveTime() - start;
    }
    // Ended before the checks, because a failed ASSERT leaves the test at once and would skip it.
    made->DeInit();
    // Has to be an ASSERT: the next check builds a range of this length from the recorded steps
    // and would run past their end if there were fewer.
    ASSERT_GE(steps.size(), p.first.size());
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + p.first.size()), p.first);
    EXPECT_GE(firstAt, p.firstAt);
    EXPECT_LE(firstAt, p.firstBy + 0.05f);
  }
}

TEST_F(SoldierPatternsTest, AMonsterWithoutItsRowStandsWithOneReportAndTheRoomGoesOn) {
  EntityBase* lost = MakeEntity(3999);  // no character row
  // Makes sure the case is the intended one, a monster whose data pointer is null.
  ASSERT_EQ(lost->m_Data, nullptr);
  auto stands = AIBase::Registry::Instance().Create("AI3001");
  stands->SetEntity(lost);
  stands->Init(false);
  // A second, complete monster in the same room shows that the first one's trouble does not stop
  // the others.
  EntityBase* other = MakeEntity(3009);
  auto acts = AIBase::Registry::Instance().Create("AI3009");
  acts->SetEntity(other);
  acts->Init(false);
  Steps(120);
  EXPECT_TRUE(stands->GetActionList().empty());
  // One report in 120 steps: the lack of a row is told once and not again with every step.
  EXPECT_EQ(Reports("has no character row"), 1);
  // 120 steps are 2 s, while the second move would start only after 0.25 + 2 = 2.25 s, so exactly
  // one is expected.
  EXPECT_EQ(Count(SoldierM("AIMove1065")), 1);  // a 0.25 s move, then a 2 s wait
  stands->DeInit();
  acts->DeInit();
}

TEST_F(SoldierPatternsTest, TheTestAIWithAnEmptyListNeverActs) {
  EntityBase* m = MakeEntity(3060);
  auto ai = AIBase::Registry::Instance().Create("AI3999");
  ai->SetEntity(m);
  ai->Init(false);
  // Two seconds are longer than most openings in the table above, so a list with steps in it would
  // probably have shown one.
  Steps(120);
  EXPECT_TRUE(MovesAndWeapons(Record()).empty());
  ai->DeInit();
}

TEST_F(SoldierPatternsTest, TheFarTargetDashStopsForGoodOnceTheTargetCameNear) {
  EntityBase* m = MakeEntity(3017, 0, -4);  // 9 away
  auto ai = AIBase::Registry::Instance().Create("AI3017");
  ai->SetEntity(m);
  ai->Init(false);
  Steps(30);
  EXPECT_GE(Count(SoldierM("AIMove1004")), 1);
  // The hero is at z = 5, so this is 3 away. Thirty steps, half a second, give the AI time to
  // notice and let a dash already begun run out.
  m->SetPosition(engine::Vector3(0, 0, 2));  // 3 away
  Steps(30);
  // Counted only after the time spent near, so a dash started before the change is part of the
  // number and not taken for a new one.
  const int dashes = Count(SoldierM("AIMove1004"));
  m->SetPosition(engine::Vector3(0, 0, -4));  // far again
  Steps(60);
  // A whole second at 9 away, the range that made it dash at first, brings no further dash: having
  // been near once is remembered.
  EXPECT_EQ(Count(SoldierM("AIMove1004")), dashes);
  ai->DeInit();
}

TEST_F(SoldierPatternsTest, SkillTwoFollowsTwoInstallsOfSkillOneAtMediumRange) {
  EntityBase* m = MakeEntity(3026, 0, 1);  // 4 away: skill one
  auto ai = AIBase::Registry::Instance().Create("AI3026");
  ai->SetEntity(m);
  ai->Init(false);
  while (Count(SoldierW(5318)) < 2) Steps(1);
  // The move comes after two uses of skill one from 4 away, which is what skill two asks for
  // besides the range.
  m->SetPosition(engine::Vector3(0, 0, -1));  // 6 away, clear line
  // Gives up after 60 steps, one second, so a skill that never comes fails the check below instead
  // of hanging the test.
  for (int i = 0; i < 60 && Count(SoldierW(5319)) == 0; ++i) Steps(1);
  EXPECT_EQ(Count(SoldierW(5319)), 1);
  Steps(30);
  // Half a second later, still at the same range, there is no second use. The two installs were
  // spent by the first, so range alone is not enough.
  EXPECT_EQ(Count(SoldierW(5319)), 1);  // the counts started again
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
