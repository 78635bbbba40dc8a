// The numbered moves are made by name with the values the AIs' lists pass:
// each gives a move of its own name and number, so no AI's move falls back
// to the one-report stand-in, and a fraction does not bind to a time in
// whole milliseconds.
#include <string>

#include "MovesFixture.h"
#include "ai_moves/AIMoveBase.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

TEST_F(MovesTest, EveryNumberedMoveIsMadeByNameFromTheValuesItsAIsPass) {
  struct Case {
    const char* name;
    AIMoveRegistry::Args args;
  };
  const Case cases[] = {
      {"AIMove1001", {}},           {"AIMove1003", {}},           {"AIMove1004", {}},
      {"AIMove1005", {}},           {"AIMove1006", {1000, 3000}}, {"AIMove1007", {}},
      {"AIMove1008", {0.5f, 1000}}, {"AIMove1008", {1, 1000}},  // a whole chance widens to a float
      {"AIMove1009", {}},           {"AIMove1012", {}},           {"AIMove1013", {}},
      {"AIMove1015", {}},           {"AIMove1016", {}},           {"AIMove1017", {600, 1000}},
      {"AIMove1020", {}},           {"AIMove1025", {3}},          {"AIMove1028", {}},
      {"AIMove1029", {2}},          {"AIMove1030", {2}},          {"AIMove1031", {2.5f}},
      {"AIMove1032", {0.5f, 1000}}, {"AIMove1034", {}},           {"AIMove1035", {2, 4.0f, 0.5f}},
      {"AIMove1036", {0.5f, 1000}}, {"AIMove1039", {3}},          {"AIMove1040", {2}},
      {"AIMove1042", {3}},          {"AIMove1043", {1000}},       {"AIMove1045", {3.5f}},
  };
  Walker w = MakeWalker({0, 0, 0});
  for (const Case& c : cases) {
    auto made = AIMoveRegistry::Instance().Create(w.entity, c.name, c.args);
    ASSERT_NE(made, nullptr) << c.name;
    auto* move = dynamic_cast<AIMoveBase*>(made.get());
    ASSERT_NE(move, nullptr) << c.name;
    EXPECT_EQ(move->ClassName, c.name);
    EXPECT_EQ(move->ClassID, std::stoi(std::string(c.name).substr(6)));
  }
  // A time in whole milliseconds takes no fraction.
  EXPECT_EQ(AIMoveRegistry::Instance().Create(w.entity, "AIMove1043", {1.5f}), nullptr);
}

}  // namespace
