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
class RecMove : public ActionBasic::ActionBase, public AIMoveKind {
 public:
  explicit RecMove(std::string n) { name = std::move(n); }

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

class SoldierPatternsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    ReplaceMoves([](const std::string& cls) { return std::make_shared<RecMove>(cls); });
  }
};

struct Pattern {
  int32_t id;
  float distance;                  // from the hero
  std::vector<std::string> first;  // the first steps, in order
  float firstAt, firstBy;          // when the first step happens (seconds)
};

// The moves and weapon switches of a record.
std::vector<std::string> MovesAndWeapons(const std::vector<std::string>& record) {
  std::vector<std::string> out;
  for (const std::string& r : record)
    if (r.rfind("move ", 0) == 0 || r.rfind("weapon ", 0) == 0) out.push_back(r);
  return out;
}

std::string M(const char* n) { return std::string("move ") + n; }
std::string W(int32_t id) { return "weapon " + std::to_string(id); }

TEST_F(SoldierPatternsTest, EachSoldierRunsItsListInOrder) {
  const Pattern patterns[] = {
      {3001, 5, {M("AIMove1062"), M("AIMove1062")}, 0, 0.05f},
      {3001, 1, {W(1001), M("AIMove1058"), W(1001), M("AIMove1058")}, 0.1f, 0.22f},
      {3002, 5, {M("AIMove1059"), M("AIMove1061"), M("AIMove1059")}, 0, 0.05f},
      {3003, 5, {W(1003), M("AIMoveRandom"), W(1003), M("AIMoveRandom")}, 0.5f, 0.55f},
      {3004, 5, {M("AIMove1068"), W(1004), M("AIMove1068")}, 0, 0.05f},
      {3005, 5, {W(1005), W(1005)}, 0.8f, 1.02f},
      {3006, 5, {W(1006), W(1006)}, 1.5f, 1.62f},
      {3007, 5, {W(1048), M("AIMove1075"), W(1048)}, 0, 0.05f},
      {3008, 5, {M("AIMove1065"), M("AIMove1065"), M("AIMove1065"), M("AIMove1065")}, 0, 0.05f},
      {3009, 5, {M("AIMove1065"), M("AIMove1065")}, 0, 0.05f},
      {3010, 5, {M("AIMove1063"), M("AIMove1077"), M("AIMove1063")}, 0, 0.05f},
      {3011, 5, {W(1011), W(1011), W(1011), W(1011), W(1011), W(1011)}, 1.5f, 1.62f},
      {3012, 5, {M("AIMove1065"), M("AIMove1065"), M("AIMove1065"), M("AIMove1065")}, 0, 0.05f},
      {3013, 5, {M("AIMove1065"), W(1013), M("AIMove1065")}, 1.0f, 1.05f},
      {3014, 5, {M("AIMove1062"), W(1222), M("AIMove1062")}, 0, 0.05f},
      {3015, 5, {M("AIMove1019"), M("AIMove1019"), M("AIMove1019")}, 0.3f, 0.82f},
      {3016, 5, {W(1016), M("AIMove1073"), W(1016)}, 0, 0.05f},
      {3017, 5, {M("AIMove1084"), M("AIMove1084")}, 0, 0.05f},
      {3017, 9, {M("AIMove1004"), M("AIMove1004")}, 0, 0.05f},
      {3018, 5, {W(1007), M("AIMove1059"), W(1007)}, 0, 0.05f},
      {3019, 5, {M("AIMove1013"), M("AIMove1013")}, 0, 0.05f},
      {3020, 5, {M("AIMove1081"), M("AIMove1081")}, 0, 0.05f},
      {3021, 5, {M("AIMove1062")}, 0, 0.05f},
      {3022, 5, {M("AIMove1059"), M("AIMove1083"), M("AIMove1083"), M("AIMove1059")}, 0, 0.05f},
      {3023, 5, {W(1023), M("AIMoveRandom")}, 0.5f, 0.55f},
      {3024, 5, {W(1024), W(1024)}, 1.7f, 2.12f},
      {3025, 5, {W(5317), M("AIMoveRandom"), W(5317)}, 0.5f, 0.55f},
      {3025, 7, {W(5316), M("AIMoveRandom"), W(5316)}, 0.5f, 0.55f},
      {3026, 5, {W(5318), W(5318)}, 0, 0.05f},
      {3026, 9, {M("AIMove1062"), M("AIMove1062")}, 0, 0.05f},
      {3027, 5, {M("AIMove3027Attack02"), M("AIMoveRandom"), W(5321), M("AIMoveRandom")}, 0.5f, 0.55f},
      {3028, 5, {M("AIMove1084"), M("AIMove1084")}, 0, 0.05f},
      {3029, 5, {W(1049), M("AIMove1075"), W(1049)}, 0, 0.05f},
      {3030, 5, {M("AIMove1317"), M("AIMove1317"), M("AIMove1317")}, 0.3f, 0.82f},
      {3031, 5, {M("AIMove1073"), W(1330), M("AIMove1073")}, 0.5f, 0.55f},
      {3032, 5, {W(5304), M("AIMoveRandom"), W(5304), M("AIMoveRandom")}, 0.5f, 0.55f},
      {3033, 5, {W(5305), M("AIMoveRandom"), W(5305)}, 0.5f, 0.55f},
      {3034, 5, {M("AIMove1302"), M("AIMove1302")}, 0, 0.05f},
      {3035, 5, {M("AIMove1062"), M("AIMove1312"), M("AIMove1315")}, 0, 0.05f},
      {3036, 5, {M("AIMove1306"), W(5312), M("AIMove1306")}, 0.5f, 0.55f},
      {3037, 5, {M("AIMoveRandom"), W(5313), M("AIMoveRandom")}, 0.5f, 0.55f},
      {3038, 5, {W(1038), M("AIMove1065"), W(1038)}, 0.5f, 0.55f},
      {3039, 5, {W(1311), M("AIMove1065"), W(1311)}, 0.5f, 0.55f},
      {3040, 5, {M("AIMoveRandom"), W(5327), M("AIMoveRandom")}, 0, 0.05f},
      {3041, 5, {M("AIMove3041Attack02"), W(5493), M("AIMoveRandom"), W(5493)}, 0.5f, 0.55f},
      {3042, 5, {M("AIMoveRandom"), W(5327)}, 0, 0.05f},
      {3043, 5, {M("AIMoveRandom"), W(5394), M("AIMoveRandom"), W(5394)}, 0.5f, 0.55f},
      {3043, 3, {M("AIMoveRandom"), W(5391)}, 0.5f, 0.55f},
      {3044, 5, {M("AIMove1004"), W(1234), W(1235)}, 0.3f, 0.55f},
      {3045, 5, {M("AIMove3045"), M("AIMove3045")}, 0, 0.05f},
      {3046, 5, {W(5331), W(5331)}, 0, 0.05f},
      {3047, 5, {M("AIMoveRandom"), W(5358), M("AIMoveRandom")}, 1.0f, 1.05f},
      // The second B is the same, already ended object: the loop steps past it.
      {3048,
       5,
       {M("AIMoveFollowWithDistanceOrTime"), W(5346), W(5346), M("AIMoveFollowWithDistanceOrTime")},
       0.5f,
       0.55f},
      {3048, 1, {W(5347), W(5347)}, 0, 0.05f},
      {3049, 5, {W(5349), M("AIMoveRandom"), W(5349)}, 0.5f, 0.55f},
      {3050, 5, {W(5343), W(5342), W(5343)}, 0.5f, 0.55f},
      {3051, 5, {W(5343), W(5344), W(5343)}, 0.5f, 0.55f},
      {3052, 5, {M("AIMoveRandom"), W(5360), M("AIMoveRandom")}, 1.0f, 1.05f},
      {3053, 5, {M("AIMoveRandom"), M("AIMoveFollowWithDistance"), W(5363), M("AIMoveRandom")}, 0.5f, 0.55f},
      {3054, 5, {M("AIMove1052"), W(1054), M("AIMove1052")}, 0, 0.05f},
      {3055, 5, {M("AIMove1073"), W(5367), M("AIMove1073")}, 0.5f, 0.55f},
      {3056, 5, {W(5368), M("AIMoveRandomWithDistance"), W(5368)}, 0, 0.05f},
      {3057, 5, {W(5368), M("AIMoveRandomWithDistance")}, 0, 0.05f},
      {3058, 5, {M("AIMove1318"), M("AIMove1318")}, 0.26f, 0.32f},
      {3059, 5, {M("AIMove1007"), M("AIMove1007")}, 0, 0.05f},
      {3060, 5, {M("AIMove1007")}, 0, 0.05f},
      {3061,
       5,
       {M("AIMove1034"), M("AIMove1034"), M("AIMove1034"), M("AIMove1034"), W(5038), M("AIMove1034")},
       1.0f,
       1.05f},
      {3062, 5, {M("AIMove1034"), M("AIMove1034"), M("AIMove1034"), M("AIMove1034"), W(1040)}, 1.0f, 1.05f},
      {3063, 5, {M("AIMove1052"), M("AIMove1052")}, 0, 0.05f},
  };
  for (const Pattern& p : patterns) {
    const std::string cls = "AI" + std::to_string(p.id);
    SCOPED_TRACE(cls + " at " + std::to_string(p.distance));
    StopAll();
    Record().clear();
    ASSERT_TRUE(AIBase::Registry::Instance().Contains(cls));
    EntityBase* m = MakeEntity(p.id, 0, 5 - p.distance);
    auto made = AIBase::Registry::Instance().Create(cls);
    ScriptAI* holder = Script(m, {});  // keeps the fixture's bookkeeping of live AIs
    holder->DeInit();
    made->SetEntity(m);
    const float start = Updater::AliveTime();
    made->Init(false);
    float firstAt = -1;
    std::vector<std::string> steps;
    for (int i = 0; i < 600 && steps.size() < p.first.size(); ++i) {
      Steps(1);
      steps = MovesAndWeapons(Record());
      if (firstAt < 0 && !steps.empty()) firstAt = Updater::AliveTime() - start;
    }
    made->DeInit();
    ASSERT_GE(steps.size(), p.first.size());
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + p.first.size()), p.first);
    EXPECT_GE(firstAt, p.firstAt);
    EXPECT_LE(firstAt, p.firstBy + 0.05f);
  }
}

TEST_F(SoldierPatternsTest, AMonsterWithoutItsRowStandsWithOneReportAndTheRoomGoesOn) {
  EntityBase* lost = MakeEntity(3999);  // no character row
  ASSERT_EQ(lost->m_Data, nullptr);
  auto stands = AIBase::Registry::Instance().Create("AI3001");
  stands->SetEntity(lost);
  stands->Init(false);
  EntityBase* other = MakeEntity(3009);
  auto acts = AIBase::Registry::Instance().Create("AI3009");
  acts->SetEntity(other);
  acts->Init(false);
  Steps(120);
  EXPECT_TRUE(stands->GetActionList().empty());
  EXPECT_EQ(Reports("has no character row"), 1);
  EXPECT_EQ(Count(M("AIMove1065")), 1);  // a 0.25 s move, then a 2 s wait
  stands->DeInit();
  acts->DeInit();
}

TEST_F(SoldierPatternsTest, TheTestAIWithAnEmptyListNeverActs) {
  EntityBase* m = MakeEntity(3060);
  auto ai = AIBase::Registry::Instance().Create("AI3999");
  ai->SetEntity(m);
  ai->Init(false);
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
  EXPECT_GE(Count(M("AIMove1004")), 1);
  m->SetPosition(engine::Vector3(0, 0, 2));  // 3 away
  Steps(30);
  const int dashes = Count(M("AIMove1004"));
  m->SetPosition(engine::Vector3(0, 0, -4));  // far again
  Steps(60);
  EXPECT_EQ(Count(M("AIMove1004")), dashes);
  ai->DeInit();
}

TEST_F(SoldierPatternsTest, SkillTwoFollowsTwoInstallsOfSkillOneAtMediumRange) {
  EntityBase* m = MakeEntity(3026, 0, 1);  // 4 away: skill one
  auto ai = AIBase::Registry::Instance().Create("AI3026");
  ai->SetEntity(m);
  ai->Init(false);
  while (Count(W(5318)) < 2) Steps(1);
  m->SetPosition(engine::Vector3(0, 0, -1));  // 6 away, clear line
  for (int i = 0; i < 60 && Count(W(5319)) == 0; ++i) Steps(1);
  EXPECT_EQ(Count(W(5319)), 1);
  Steps(30);
  EXPECT_EQ(Count(W(5319)), 1);  // the counts started again
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
