// The healing-string scaler and the multiplicative chance combiner: scaled
// and refused inputs, and parts added and taken out again.
#include <gtest/gtest.h>

#include <string>

#include "entities/AdditionAttribute.h"
#include "entities/HPRecoverCalculator.h"
#include "platform/core/Log.h"

namespace {

TEST(HPRecoverCalculatorTest, ScalesWellFormedStringsAndRefusesEveryOtherForm) {
  engine::Log::SetConsole(false);
  struct Case {
    const char* input;
    float factor;
    const char* result;
    int errors;
  };
  const Case cases[] = {
      {"HPRecover + 170", 1.5f, "HPRecover + 255", 0},
      {"  HPRecover   +  170 ", 1.0f, "HPRecover + 170", 0},
      {"HPRecover + 101", 0.5f, "HPRecover + 50", 0},  // truncated
      {"HPRecover + -30", 1.5f, "HPRecover + -45", 0},
      {"HPRecover + 17x", 1.0f, "", 1},
      {"HPRecover - 170", 1.0f, "", 1},
      {"HPRecover +", 1.0f, "", 1},
      {"Attack + 170", 1.0f, "", 1},
      {"HPRecover + 170 5", 1.0f, "", 1},  // a fourth word: no string at all
      {"", 1.0f, "", 1},
  };
  for (const Case& c : cases) {
    int errors = 0;
    const int id = engine::Log::AddListener([&](const std::string&, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) ++errors;
    });
    EXPECT_EQ(HPRecoverCalculator::CalculateHPRecover(c.input, c.factor), c.result) << c.input;
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, c.errors) << c.input;
  }
  engine::Log::SetConsole(true);
}

TEST(AdditionAttributeTest, PartsCombineAsIndependentChancesAndLeaveByTheirNegative) {
  AdditionAttribute none;
  EXPECT_FLOAT_EQ(none.Value(), 0);
  AdditionAttribute a(0.5f);
  EXPECT_FLOAT_EQ(a.Value(), 0.5f);
  a.UpdateAttribute(0.5f);
  EXPECT_FLOAT_EQ(a.Value(), 0.75f);
  a.UpdateAttribute(0.2f);
  EXPECT_FLOAT_EQ(a.Value(), 1 - 0.5f * 0.5f * 0.8f);
  a.UpdateAttribute(-0.3f);  // not a part: nothing leaves
  EXPECT_EQ(a.list.size(), 3u);
  a.UpdateAttribute(-0.5f);  // one of the two halves leaves
  EXPECT_FLOAT_EQ(a.Value(), 1 - 0.5f * 0.8f);
  a.UpdateAttribute(-0.5f);
  a.UpdateAttribute(-0.2f);
  EXPECT_TRUE(a.list.empty());
  EXPECT_FLOAT_EQ(a.Value(), 0);
  AdditionAttribute zero(0);  // zero is never a part
  EXPECT_TRUE(zero.list.empty());
}

}  // namespace
