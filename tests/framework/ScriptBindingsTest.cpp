// A script face names what a class must show the scripts: the names of its
// text (comments left out), checked against the class as bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"

namespace {

struct FaceProbe {
  int hp = 0;
  void Heal(int n) { hp += n; }
  static int Count() { return 1; }
};

TEST(ScriptBindingsTest, AFaceListsItsNamesAndTheUnboundOnes) {
  ScriptBindings::Face("FaceProbe", R"(
    -- operations
    Heal Kick
    hp Count  -- a field and a class function
    mana)");
  EXPECT_EQ(ScriptBindings::Faces().at("FaceProbe"), (std::vector<std::string>{"Heal", "Kick", "hp", "Count", "mana"}));
  // Not bound yet: every name is missing.
  EXPECT_EQ(ScriptBindings::Unbound("FaceProbe").size(), 5u);
  engine::LuaBinding::Class<FaceProbe>("FaceProbe")
      .Method("Heal", &FaceProbe::Heal)
      .Field("hp", &FaceProbe::hp)
      .Static("Count", &FaceProbe::Count);
  EXPECT_EQ(ScriptBindings::Unbound("FaceProbe"), (std::vector<std::string>{"Kick", "mana"}));
  EXPECT_TRUE(ScriptBindings::Unbound("NoSuchFace").empty());
}

}  // namespace
