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

// A bound class whose face also lists the names of its bound base, two
// floors down.
struct FaceProbeRoot {
  int level = 0;
  void Grow() { ++level; }
  static int Roots() { return 1; }
};
struct FaceProbeBase : FaceProbeRoot {
  void Rest() {}
};
struct FaceProbeChild : FaceProbeBase {
  void Jump() {}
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

// An object reaches the methods and fields of its bound bases, so its face
// counts them; a base's class function stays on the base's own table.
TEST(ScriptBindingsTest, AFaceCountsTheNamesItsClassTakesFromItsBases) {
  engine::LuaBinding::Class<FaceProbeRoot>("FaceProbeRoot")
      .Method("Grow", &FaceProbeRoot::Grow)
      .Field("level", &FaceProbeRoot::level)
      .Static("Roots", &FaceProbeRoot::Roots);
  engine::LuaBinding::Class<FaceProbeBase>("FaceProbeBase").Base<FaceProbeRoot>().Method("Rest", &FaceProbeBase::Rest);
  engine::LuaBinding::Class<FaceProbeChild>("FaceProbeChild")
      .Base<FaceProbeBase>()
      .Method("Jump", &FaceProbeChild::Jump);
  ScriptBindings::Face("FaceProbeChild", "Jump Rest Grow level Roots Fly");
  EXPECT_EQ(ScriptBindings::Unbound("FaceProbeChild"), (std::vector<std::string>{"Roots", "Fly"}));
}

}  // namespace
