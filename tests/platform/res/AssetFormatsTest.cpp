// Materials and animator controllers read from their content files into the
// engine's types, and the files each is refused for, with the cause.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "TestComponents.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/anim/AnimatorStateMachine.h"
#include "platform/render/MaterialAsset.h"

using Json = nlohmann::json;

namespace {

// Loads one controller and follows it from the parsed data to a running state machine, so both the
// reading and the meaning of the fields are covered.
TEST_F(ResTest, AnimatorControllerComesWhollyFromData) {
  auto asset = engine::Resources::Load<engine::AnimatorControllerAsset>("Anim/Hero");
  ASSERT_TRUE(asset);
  const engine::AnimatorController& c = *asset->controller();
  EXPECT_EQ(c.name(), "Hero");
  ASSERT_EQ(c.clips().size(), 3u);
  // Clips and states are found by name but referred to by index, and the finders return a signed
  // number, hence the casts.
  const engine::AnimationClip& run = c.clips()[static_cast<size_t>(c.FindClip("Run"))];
  EXPECT_FLOAT_EQ(run.length(), 0.5f);
  EXPECT_TRUE(run.isLooping());
  ASSERT_EQ(run.events().size(), 1u);
  EXPECT_EQ(run.events()[0].functionName, "Step");
  ASSERT_EQ(run.channels().size(), 1u);
  // Sampled at 0.25 s, halfway through the 0.5 s clip.
  EXPECT_FLOAT_EQ(run.channels()[0].curve.Evaluate(0.25f), 0.5f);
  ASSERT_EQ(c.parameters().size(), 4u);
  EXPECT_EQ(c.parameters()[1].type, engine::AnimatorParameterType::Trigger);
  EXPECT_EQ(c.parameters()[3].defaultInt, 3);
  ASSERT_EQ(c.layers().size(), 1u);
  const auto& layer = c.layers()[0];
  EXPECT_EQ(layer.states.size(), 3u);
  // The default state is an index into the layer's own states, not a name.
  EXPECT_EQ(layer.states[static_cast<size_t>(layer.defaultState)].name, "Idle");
  EXPECT_EQ(layer.anyStateTransitions.size(), 1u);
  const auto& hit = layer.states[static_cast<size_t>(c.FindState(0, "Hit"))];
  ASSERT_EQ(hit.transitions.size(), 1u);
  EXPECT_TRUE(hit.transitions[0].hasExitTime);

  // The state machine runs it: exit time brings Hit back to Idle.
  engine::AnimatorStateMachine machine;
  machine.SetController(asset->controller());
  // Setting the trigger changes no state by itself; the next Advance takes the transition, and a
  // step of 0.01 s is enough for that.
  machine.SetTrigger("Hurt");
  machine.Advance(0.01f);
  EXPECT_EQ(machine.GetCurrentStateInfo().name, "Hit");
  // Thirty steps of 1/60 s make half a second, enough for Hit to reach its exit time. Ending in
  // Idle also shows that the trigger was used up, as it would otherwise lead to Hit again.
  for (int i = 0; i < 30; ++i) machine.Advance(1 / 60.0f);
  EXPECT_EQ(machine.GetCurrentStateInfo().name, "Idle");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ResTest, BadControllerAndMaterialFilesAreRefusedWithTheirCause) {
  struct Case {
    const char* json;
    const char* cause;
  };
  // Each text is meant to fail for one reason, so whatever else it needs is in place: the case
  // with the unknown condition mode declares the parameter Go, while the case before it leaves Go
  // out to provoke the missing parameter.
  const Case controllers[] = {
      {R"([])", "the top level is not an object"},
      {R"({"states": []})", "unknown key \"states\""},
      {R"({"parameters": [{"name": "X", "type": "Vector"}]})", "unknown parameter type \"Vector\""},
      {R"({"parameters": [{"type": "Float"}]})", "a parameter without a name"},
      {R"({"layers": [{"states": [{"name": "A", "clip": "Nope"}]}]})", "no clip \"Nope\""},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})", "no state \"B\""},
      {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions":
          [{"mode": "If", "parameter": "Go"}]}]}]}]})",
       "no parameter \"Go\""},
      {R"({"parameters": [{"name": "Go", "type": "Bool"}], "layers": [{"states": [{"name": "A", "transitions":
          [{"to": "A", "conditions": [{"mode": "Sometimes", "parameter": "Go"}]}]}]}]})",
       "unknown condition mode \"Sometimes\""},
      {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "no default state \"Z\""},
      {R"({"clips": [{"name": "A", "length": -1}]})", "a negative length"},
      {R"({"clips": [{"name": "A", "channels": [{"property": "x", "keys": [[0]]}]}]})", "a key is [time, value]"},
  };
  for (const Case& c : controllers) {
    SCOPED_TRACE(c.json);
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    // Json::parse throws on malformed text, so the cases have to be well-formed JSON with wrong
    // content. FromJson reports a refusal by an empty result and the error string.
    EXPECT_FALSE(engine::AnimatorControllerAsset::FromJson("Anim/Bad", Json::parse(c.json), &error));
    // The cause is searched for as a part of the message, which leaves room for more context
    // around it.
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
  }
  // Materials follow the same pattern. The colour case checks only that the message names the
  // property, not what it says about the value.
  const Case materials[] = {
      {R"({"color": [1, 0, 0, 1]})", "unknown key \"color\""},
      {R"({"floats": {"_X": "high"}})", "float \"_X\": expected a number"},
      {R"({"colors": {"_Color": "#12"}})", "colour \"_Color\""},
      {R"({"textures": {"_MainTex": {"texture": "Sprites/None"}}})", "no sprite \"Sprites/None\""},
      {R"({"textures": {"_MainTex": {"tiling": [1, 1]}}})", "unknown key \"tiling\""},
      {R"({"renderQueue": 1.5})", "renderQueue: expected a whole number"},
  };
  for (const Case& c : materials) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(engine::MaterialAsset::FromJson("Materials/Bad", Json::parse(c.json), &error));
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
  }
  // Through Resources a refused file is one error line naming it.
  EXPECT_FALSE(engine::Resources::Load<engine::MaterialAsset>("Broken/NotAnObject"));
  // Load has no error parameter, so the cause is looked for in the log, together with the file
  // name including its extension.
  EXPECT_TRUE(ErrorMentions("NotAnObject.json", "the top level is not an object"));
}

}  // namespace
