// Moves made by class name with the values the AIs' lists pass: each value
// binds to its constructor argument as a call by name would (whole numbers
// widen to floats; no fraction is dropped; a flag takes only a flag), the
// crowd moves take their unread extra value, and a list whose values fit no
// form gives no move and one report per class.
#include <algorithm>
#include <functional>
#include <string>

#include "MovesFixture.h"
#include "ai_moves/AIMove1014.h"
#include "ai_moves/AIMove1018.h"
#include "ai_moves/AIMove1022.h"
#include "ai_moves/AIMove1044.h"
#include "ai_moves/AIMove1047.h"
#include "ai_moves/AIMove1056.h"
#include "ai_moves/AIMove1057.h"
#include "ai_moves/AIMove1062.h"
#include "ai_moves/AIMove1065.h"
#include "ai_moves/AIMoveInSurvivorBase.h"
#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/BaseAIMoveRandom.h"
#include "ai_moves/BaseAIMoveSymmetric.h"

namespace {

class MoveRegistryTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    logId_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind != engine::LogKind::Log) reports.push_back(text);
    });
  }
  void TearDown() override {
    engine::Log::RemoveListener(logId_);
    MovesTest::TearDown();
  }
  std::vector<std::string> reports;

 private:
  int logId_ = 0;
};

TEST_F(MoveRegistryTest, TheAIsValuesBindToTheMovesArguments) {
  Walker w = MakeWalker({0, 0, -3});
  using Check = std::function<bool(ActionBasic::ActionBase*)>;
  struct Case {
    const char* name;
    AIMoveRegistry::Args args;
    Check check;
  };
  const Case cases[] = {
      {"AIMove1062",
       {1.5f, true},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1062*>(a);
         return m != nullptr && m->NearPos == 1.5f && m->isFly;
       }},
      {"AIMove1067", {2.0f, false}, [](ActionBasic::ActionBase* a) { return dynamic_cast<AIMove1067*>(a) != nullptr; }},
      {"AIMoveRandom",
       {2.0f, -1},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMoveRandom*>(a);
         return m != nullptr && m->min == 2.0f && m->max == 2.0f;  // -1: a fixed time
       }},
      {"AIMove1065",
       {1500, -1},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1065*>(a);
         return m != nullptr && m->min == 1500 && m->max == 1500 && dynamic_cast<AIMove1068*>(a) == nullptr;
       }},
      {"AIMove1068",
       {1500, int64_t{-1}},
       [](ActionBasic::ActionBase* a) { return dynamic_cast<AIMove1068*>(a) != nullptr; }},
      // The values of the AIs that run the path chases and the sprints.
      {"AIMove1018",
       {500, 1500},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1018*>(a);
         return m != nullptr && m->bUpdateTime && m->min == 500 && m->max == 1500;
       }},
      {"AIMove1018",
       {1000, 0},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1018*>(a);
         return m != nullptr && m->min == 1000 && m->max == 1000;  // 0: the least
       }},
      {"AIMove1022",
       {3.3f},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1022*>(a);
         return m != nullptr && m->NearPos == 3.3f && m->addspeed == 0.3f && m->maxspeed == 2;
       }},
      {"AIMove1021",
       {800},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1014*>(a);
         return m != nullptr && m->time == 0.8f && m->ClassName == "AIMove1021";
       }},
      {"AIMove1056",
       {1000, 0, 0.86f},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1056*>(a);
         return m != nullptr && m->time == 1 && m->move2playertatio == 0 && m->createdis == 0.86f;
       }},
      {"AIMove1044", {}, [](ActionBasic::ActionBase* a) { return dynamic_cast<AIMove1044*>(a) != nullptr; }},
      {"AIMove1047",
       {},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMove1047*>(a);
         return m != nullptr && m->Move_NextDurationTime == 1.6f && m->moveRatio() == 24;
       }},
      {"AIMove1057", {}, [](ActionBasic::ActionBase* a) { return dynamic_cast<AIMove1057*>(a) != nullptr; }},
      {"AIMoveSymmetric", {}, [](ActionBasic::ActionBase* a) { return dynamic_cast<AIMoveSymmetric*>(a) != nullptr; }},
      {"AIMoveInSurvivorBase",
       {5.0f, -1.0f},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMoveInSurvivorBase*>(a);
         return m != nullptr && m->duration == 5.0f && m->stopDistance == -1.0f;
       }},
      {"AIMoveInSurvivorBase",
       {-1, 12, 0.5f},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMoveInSurvivorBase*>(a);
         return m != nullptr && m->duration == -1.0f && m->stopDistance == 12.0f;
       }},
      {"AIMoveInSurvivorKeepAway",
       {-1.0f, 6.0f, -1.0f},
       [](ActionBasic::ActionBase* a) {
         auto* m = dynamic_cast<AIMoveInSurvivorKeepAway*>(a);
         return m != nullptr && m->keepDistance == 6.0f && m->isMoveTarget;
       }},
  };
  for (const Case& c : cases) {
    const AIMoveRegistry::Move made = AIMoveRegistry::Instance().Create(w.entity, c.name, c.args);
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_TRUE(c.check(made.get())) << c.name;
  }
  for (const std::string& r : reports) EXPECT_EQ(r.find("AI moves:"), std::string::npos) << r;
}

TEST_F(MoveRegistryTest, ValuesThatFitNoFormGiveNoMoveAndOneReportPerClass) {
  Walker w = MakeWalker({0, 0, -3});
  struct Case {
    const char* name;
    AIMoveRegistry::Args args;
  };
  const Case cases[] = {
      {"AIMove1065", {1.5f, -1}},               // a fraction for a whole number
      {"AIMove1062", {1.5f}},                   // too few
      {"AIMove1062", {1.5f, 1}},                // a number for a flag
      {"AIMoveRandom", {2.0f, std::string()}},  // no number at all
      {"AIMoveInSurvivorBase", {5.0f}},         // too few for a crowd move
      {"AIMove1065", {int64_t{1} << 40, -1}},   // out of a whole number's range
  };
  for (const Case& c : cases) EXPECT_EQ(AIMoveRegistry::Instance().Create(w.entity, c.name, c.args), nullptr) << c.name;
  auto reportsOf = [this](const std::string& name) {
    return std::count_if(reports.begin(), reports.end(),
                         [&](const std::string& r) { return r.find("AI moves: " + name + " ") != std::string::npos; });
  };
  EXPECT_EQ(reportsOf("AIMove1065"), 1);
  EXPECT_EQ(reportsOf("AIMove1062"), 1);
  EXPECT_EQ(reportsOf("AIMoveRandom"), 1);
  // An unknown class is the caller's to report.
  EXPECT_EQ(AIMoveRegistry::Instance().Create(w.entity, "AIMove9999", {}), nullptr);
  EXPECT_EQ(reportsOf("AIMove9999"), 0);
}

}  // namespace
