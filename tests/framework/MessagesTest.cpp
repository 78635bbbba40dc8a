// The texts the game sends to the scripts and writes to the debug log, byte
// for byte, and the UI animation event component that sends one of them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "framework/startup/GameDebugger.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/LuaMessage.h"
#include "framework/startup/UIAniEventToLua.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"

using Id = LuaMessageId;

class MessagesTest : public StartupTest {};

TEST_F(MessagesTest, MessageTextsByteForByte) {
  struct Case {
    std::string text, expected;
  };
  // The texts are compared as strings because spacing counts: ShowJoy has a blank after the colon
  // and ShowHP has none. BossHP prints whole numbers without a decimal point and cuts a third to
  // seven digits.
  const Case cases[] = {
      {LuaMessage::GameOver(), R"({"funcid":1,"params":{"id":1,"bala":0}})"},
      {LuaMessage::ShowJoy(true), R"({"funcid":3,"show": true})"},
      {LuaMessage::ShowJoy(false), R"({"funcid":3,"show": false})"},
      {LuaMessage::Plain(Id::eRemoveJoy), R"({"funcid":4})"},
      {LuaMessage::Plain(Id::eCreateHP), R"({"funcid":5})"},
      {LuaMessage::BossHP(0.5f), R"({"funcid":6,"body":0.5})"},
      {LuaMessage::BossHP(1.0f), R"({"funcid":6,"body":1})"},
      {LuaMessage::BossHP(0.0f), R"({"funcid":6,"body":0})"},
      {LuaMessage::BossHP(1.0f / 3.0f), R"({"funcid":6,"body":0.3333333})"},
      {LuaMessage::Plain(Id::eResume), R"({"funcid":8})"},
      {LuaMessage::Plain(Id::eChooseSkill), R"({"funcid":9})"},
      {LuaMessage::Plain(Id::eRemoveHP), R"({"funcid":11})"},
      {LuaMessage::ShowHP(true), R"({"funcid":12,"show":true})"},
      {LuaMessage::ShowHP(false), R"({"funcid":12,"show":false})"},
      {LuaMessage::Plain(Id::eInitHP), R"({"funcid":13})"},
      {LuaMessage::Plain(Id::eHPNode), R"({"funcid":14})"},
      {LuaMessage::Plain(Id::eRefreshHP), R"({"funcid":15})"},
      {LuaMessage::Plain(Id::eRevive), R"({"funcid":17})"},
      {LuaMessage::Plain(Id::eBossBar), R"({"funcid":18})"},
      {LuaMessage::Plain(Id::eBlackShop), R"({"funcid":19})"},
      {LuaMessage::Plain(Id::eDoorPassage), R"({"funcid":20})"},
      {LuaMessage::Plain(Id::eGuide), R"({"funcid":21})"},
      {LuaMessage::Plain(Id::eWindow74), R"({"funcid":22})"},
      {LuaMessage::Plain(Id::eChallengeLanding), R"({"funcid":23})"},
      {LuaMessage::Plain(Id::eLineUpRevive), R"({"funcid":24})"},
      {LuaMessage::Plain(Id::eHeroSwitched), R"({"funcid":25})"},
      {LuaMessage::Plain(Id::eHeroLanded), R"({"funcid":27})"},
      {LuaMessage::Plain(Id::eWindow75), R"({"funcid":28})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, c.expected);
    // Checking the syntax as well catches an expected text that was itself typed wrongly, which
    // the comparison above would let through. accept reports bad input by returning false instead
    // of throwing.
    EXPECT_TRUE(nlohmann::json::accept(c.text)) << c.text;
  }
}

TEST_F(MessagesTest, UIAnimationEventMessage) {
  struct Case {
    const char* name;
    const char* param;
    const char* expected;
    // Whether the finished text parses as JSON, which depends on the caller's quoting.
    bool json;
  };
  // Name and parameter are pasted in as they come, so a string must bring its own quotes. The name
  // "open" with quotes gives valid JSON; without them the text is still built, but does not parse.
  const Case cases[] = {
      {"\"open\"", "3", R"({"funcid":998,"params":{"name":"open","param":3}})", true},
      {"\"open\"", "\"big\"", R"({"funcid":998,"params":{"name":"open","param":"big"}})", true},
      {"\"open\"", "", R"({"funcid":998,"params":{"name":"open","param":null}})", true},  // no parameter: null
      {"", "", R"({"funcid":998,"params":{"name":"end","param":null}})", true},           // no name: "end"
      {"open", "3", R"({"funcid":998,"params":{"name":open,"param":3}})", false},         // templates hold JSON values
  };
  for (const Case& c : cases) {
    std::string text = LuaMessage::UIAniEvent(c.name, c.param);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(nlohmann::json::accept(text), c.json) << text;
  }
  // Reading the text back shows that the quotes passed in became JSON delimiters: the name comes
  // out as open without them, and 3 comes out as a number.
  nlohmann::json parsed = nlohmann::json::parse(LuaMessage::UIAniEvent("\"open\"", "3"));
  EXPECT_EQ(parsed["funcid"], 998);
  EXPECT_EQ(parsed["params"]["name"], "open");
  EXPECT_EQ(parsed["params"]["param"], 3);
}

TEST_F(MessagesTest, AnimationEventsReachTheScriptsAndEndsCallBack) {
  WriteRecordingScripts();
  StartGame(1);
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("Panel");
  engine::ParticleSystem* particles = object->AddComponent<engine::ParticleSystem>();
  UIAniEventToLua* events = object->AddComponent<UIAniEventToLua>();
  // The quotes belong to the value, because the name goes into the message unchanged. The end
  // callback receives it with the quotes too.
  events->eventName = "\"open\"";
  // Set before the first step, since that is when the component changes the stop action of the
  // particle system it was given.
  events->ps = engine::Ref<engine::ParticleSystem>(particles);
  std::vector<std::string> ends;
  events->onEnd = [&] { ends.push_back("end"); };
  events->onEndWithParam = [&](const std::string& name) { ends.push_back("end " + name); };
  Steps(1);  // before its first frame it takes the particles' stop
  EXPECT_EQ(particles->main.stopAction, engine::ParticleSystemStopAction::Callback);

  events->callLuaFunc();
  // No parameter was set on the component, so the script sees null. A failed call turns into an
  // empty string here and shows up as a mismatch.
  engine::LuaResult<std::string> seen = LuaClient::GetMainState()->Call<std::string>("seenAt", 2);
  EXPECT_EQ(seen.value_or(""), R"(msg {"funcid":998,"params":{"name":"open","param":null}} nil)");

  // The end is reached in two ways, by the direct call and by the particles stopping. Each way
  // runs onEnd first and onEndWithParam second, which makes four entries in that order.
  events->callLuaEndEvent();
  particles->Play();
  // No frame is stepped between this stop and the check, so the callback has to arrive within the
  // Stop call itself.
  particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ends, (std::vector<std::string>{"end", "end \"open\"", "end", "end \"open\""}));

  // Unset callbacks are skipped.
  events->onEnd = nullptr;
  events->onEndWithParam = nullptr;
  events->callLuaEndEvent();
  EXPECT_EQ(ends.size(), 4u);
}

TEST_F(MessagesTest, DebugLogTexts) {
  struct Case {
    // The value GameDebugger::enable has while the row writes.
    bool enable;
    std::function<void()> write;
    const char* expected;  // nullptr: nothing written
  };
  // The flag silences the one-argument Log and LogFormat. The forms with a tag or a channel name
  // write even when it is false, and LogEquipGet stays silent even when it is true. The prefix
  // also differs from form to form.
  const Case cases[] = {
      {true, [] { GameDebugger::Log("x"); }, "haha2Pelmora:x"},
      {false, [] { GameDebugger::Log("x"); }, nullptr},
      {false, [] { GameDebugger::Log("net", "x"); }, "Pelmora net : x"},
      {false, [] { GameDebugger::Log(GameDebugger::Tag::eHTTP, "x"); }, "hehePelmora:eHTTP : x"},
      {true, [] { GameDebugger::Log(GameDebugger::Tag::ePurchase, "y"); }, "hehePelmora:ePurchase : y"},
      {true, [] { GameDebugger::LogFormat("{0}-{1}", 7, "a"); }, "hahaPelmora:7-a"},
      {false, [] { GameDebugger::LogFormat("{0}", 7); }, nullptr},
      {true, [] { GameDebugger::LogEquipGet("z"); }, nullptr},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so the count of one line below concerns this row's write alone.
    LogCapture log;
    GameDebugger::enable = c.enable;
    c.write();
    // The flag is static and has to be back on before the checks: a failing ASSERT leaves the test
    // at once and would otherwise hand a disabled log to later tests.
    GameDebugger::enable = true;
    if (c.expected) {
      ASSERT_EQ(log.lines.size(), 1u) << c.expected;
      EXPECT_EQ(log.lines[0].text, c.expected);
      EXPECT_EQ(log.lines[0].kind, engine::LogKind::Log);
    } else {
      // The streamed text is evaluated only when the check fails, so lines[0] is not touched while
      // the list is empty.
      EXPECT_TRUE(log.lines.empty()) << log.lines[0].text;
    }
  }
}
