// The script client: the order of the start, the message channel in its
// forms, the scene hook taken from the main script, failing scripts, and the
// script-driven component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "framework/startup/LuaBehaviour.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/LuaHelper.h"
#include "platform/core/GameObject.h"

namespace {

// Runs the script client on small scripts written for each test and checks it from both sides. C++
// sends messages, loads scenes or drives components, the scripts note what reached them in the
// global list seen, and Seen() brings that list back for comparison. Whole lists are compared, so
// an extra or misplaced call fails just as a missing one does. Scripts have to be written before
// StartGame, because the start already runs them.
enum class Colour : int { eRed = 4 };

// The script global `seen` as a list of texts.
std::vector<std::string> Seen() {
  std::vector<std::string> out;
  engine::LuaState* state = LuaClient::GetMainState();
  // Without a running client the list is empty, so a test that expects entries fails on the
  // comparison instead of crashing here.
  if (state == nullptr) return out;
  for (int i = 1;; ++i) {
    // Lua lists count from 1. The first index that gives no text ends the loop, so a freshly
    // cleared list reads as empty.
    engine::LuaResult<std::string> item = state->Call<std::string>("seenAt", i);
    if (!item.value) break;
    out.push_back(*item.value);
  }
  return out;
}

}  // namespace

class LuaClientTest : public StartupTest {
 protected:
  void WriteScripts() { WriteRecordingScripts(); }
  // One frame is stepped after the request, so what the callers check next has been through the
  // frame loop.
  static void Load(int index) {
    engine::SceneManager::LoadScene(index);
    Steps(1);
  }
};

TEST_F(LuaClientTest, StartRunsTheScriptsInOrderAndMainSwapsTheSceneHook) {
  WriteScripts();
  WriteScript("StartScene.lua", R"(
    function OnLevelWasLoaded(i) note("start-hook " .. i) end
    function StartMain() note("StartMain") end)");
  const int room = engine::SceneManager::RegisterScene("Room", [] {});
  StartGame(1);
  EXPECT_EQ(Seen(), (std::vector<std::string>{"StartMain"}));
  EXPECT_TRUE(LuaClient::Instance()->luaFuncLoader().isFunction());

  // Before the main script: the start scene's hook.
  Load(room);
  Load(StartupScenes::kMainScene);  // its launcher runs "Main.lua" before its first frame
  Steps(1);
  Load(room);
  // Traced: the room load reaches the start scene's hook, and so does the load of scene 1, because
  // Main.lua has not run yet at that moment. Its launcher then runs the script, which notes "Main"
  // and brings its own hook, and the second room load goes to that one.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"StartMain", "start-hook " + std::to_string(room), "start-hook 1", "Main",
                                              "main-hook " + std::to_string(room)}));
}

TEST_F(LuaClientTest, MessagesReachTheEntryInEveryForm) {
  WriteScripts();
  WriteScript("StartScene.lua", R"(
    function StartMain() end)");
  StartGame(1);
  engine::LuaState* state = LuaClient::GetMainState();
  ASSERT_NE(state, nullptr);

  LuaClient::loadLuaFunc("{\"funcid\":4}");
  LuaClient::loadLuaFunc("{\"funcid\":20}", true);
  LuaClient::loadLuaFunc("{\"funcid\":21}", 3);
  // The recorded text holds the argument's Lua type and not its value, so an enum shows as
  // "number" just as the plain 3 does.
  LuaClient::loadLuaFunc("{\"funcid\":9}", Colour::eRed);
  LuaClient::loadLuaFunc("{\"funcid\":999}", state->NewTable());
  EXPECT_EQ(Seen(), (std::vector<std::string>{"msg {\"funcid\":4} nil", "msg {\"funcid\":20} boolean",
                                              "msg {\"funcid\":21} number", "msg {\"funcid\":9} number",
                                              "msg {\"funcid\":999} table"}));

  // Replies: the first result as the asked type, else the empty value.
  state->DoString("replyValue = 42");
  // Starts at -1 so that a reply never written can be told from the expected 42.
  int number = -1;
  LuaClient::loadLuaFunc("{\"funcid\":14}", 1, number);
  EXPECT_EQ(number, 42);
  {
    LogCapture log;
    std::string text = "stale";
    LuaClient::loadLuaFunc("{\"funcid\":14}", 1, text);
    // The script still answers 42, and a number is not accepted where text is asked for, although
    // Lua itself would convert it. The old "stale" must not survive, or the caller would take it
    // for the answer.
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log.Contains("bad result"));
  }
  StickTouchCallback touch;
  LuaClient::loadLuaFunc("{\"funcid\":30}", touch);
  // The reply is still the number 42, which is no function, so the callback stays unset. The same
  // call succeeds below once replyValue is a function.
  EXPECT_FALSE(touch.valid());
  state->DoString("replyValue = function() end");
  LuaClient::loadLuaFunc("{\"funcid\":30}", touch);
  EXPECT_TRUE(touch.valid());

  // The entry kept at start answers, whatever the global is now.
  state->DoString("function luaFuncLoader() error('replaced entry') end");
  // Clears the list so that the comparison below shows only the message sent after the global was
  // replaced.
  state->DoString("seen = {}; replyValue = nil");
  LuaClient::loadLuaFunc("{\"funcid\":5}");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"msg {\"funcid\":5} nil"}));

  // A failing entry is reported with its traceback; the caller goes on.
  LogCapture log;
  number = -1;
  LuaClient::loadLuaFunc("boom", 1, number);
  // A failed call sets the reply to zero and does not leave the -1 from before.
  EXPECT_EQ(number, 0);
  ASSERT_EQ(log.Count(engine::LogKind::Exception), 1);
  EXPECT_TRUE(log.Contains("entry broke"));
  EXPECT_NE(log.lines.back().stack.find("stack traceback"), std::string::npos);
}

TEST_F(LuaClientTest, EntryMissingFromUtilsDropsMessagesWithOneReport) {
  WriteScript("Tool/utils.lua", "count = 0");
  // Defined too late: the entry is looked up right after Tool/utils.lua.
  WriteScript("StartScene.lua", R"(
    function luaFuncLoader() count = count + 1 return 7 end
    function StartMain() end)");
  StartGame(1);
  // Capturing begins after the start, so the single warning counted below belongs to the four
  // messages: the first one reports and the others are dropped quietly.
  LogCapture log;
  LuaClient::loadLuaFunc("{\"funcid\":4}");
  LuaClient::loadLuaFunc("{\"funcid\":20}", true);
  int reply = -1;
  LuaClient::loadLuaFunc("{\"funcid\":14}", 1, reply);
  StickTouchCallback touch;
  LuaClient::loadLuaFunc("{\"funcid\":30}", touch);

  EXPECT_EQ(reply, 0);
  EXPECT_FALSE(touch.valid());
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
  EXPECT_TRUE(log.Contains("luaFuncLoader"));
  // The late luaFuncLoader would raise count on each call, so a count still at 0 proves that no
  // message reached it.
  ASSERT_TRUE(LuaClient::GetMainState()->DoString("assert(count == 0)").ok());
}

TEST_F(LuaClientTest, MissingOrFailingScriptsAreReportedAndTheGameGoesOn) {
  struct Case {
    const char* what;
    const char* utils;  // nullptr: no file
    const char* start;  // nullptr: no file
    bool startMainFails;
    const char* report;  // part of the reported line
  };
  // A failing Tool/utils.lua is reported but does not count as a failed StartMain. A start scene
  // that does not parse does count, since StartMain is then never defined.
  const Case cases[] = {
      {"no utils", nullptr, "function StartMain() end", false, "no file 'Tool/utils.lua'"},
      {"utils raises", "error('utils broke')", "function StartMain() end", false, "utils broke"},
      {"start scene does not parse", "x = 1", "function StartMain(", true, "StartScene.lua"},
      {"StartMain raises", "x = 1", "function StartMain() error('start broke') end", true, "start broke"},
      {"no StartMain", "x = 1", "y = 2", true, "StartMain"},
      {"all well", "x = 1", "function StartMain() end", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine::Instance().Reset();
    // The previous case's scripts are removed, or a case with no file would find the one left
    // behind and pass for the wrong reason.
    std::filesystem::remove_all(root / "scripts");
    if (c.utils) WriteScript("Tool/utils.lua", c.utils);
    if (c.start) WriteScript("StartScene.lua", c.start);
    // Has to exist before StartGame, as the reports are made during the start.
    LogCapture log;
    StartGame(2);
    EXPECT_EQ(LuaClient::startMainFailed(), c.startMainFails);
    ASSERT_NE(LuaClient::Instance(), nullptr);
    if (c.report) {
      EXPECT_TRUE(log.Contains(c.report));
    } else {
      EXPECT_EQ(log.Count(engine::LogKind::Exception), 0);
    }
    // A raising script is reported with its traceback.
    for (const auto& line : log.lines) {
      // Only the scripts that raise an error themselves carry "broke" in their message. Missing
      // files and parse errors are not held to a traceback.
      if (line.text.find("broke") != std::string::npos) {
        EXPECT_NE(line.stack.find("stack traceback"), std::string::npos);
      }
    }
    Steps(3);  // the frame loop keeps going
  }
}

TEST_F(LuaClientTest, StackTraceLeavesTheStackAsItWas) {
  WriteScripts();
  StartGame(1);
  engine::LuaState* state = LuaClient::GetMainState();
  ASSERT_NE(state, nullptr);
  int top = lua_gettop(state->L());
  // A search from the end limited to position 0 is a starts-with test: it gives 0 only when the
  // text begins with the heading.
  EXPECT_EQ(LuaHelper::GetLuaStackTrace(*state).rfind("stack traceback:", 0), 0u);
  LogCapture log;
  LuaHelper::PrintLuaStackTrace(*state);
  EXPECT_TRUE(log.Contains("Lua Stack Trace: stack traceback:"));
  // Both helpers must pop whatever they push, or each trace would leave the shared state's stack a
  // little higher.
  EXPECT_EQ(lua_gettop(state->L()), top);
}

TEST_F(LuaClientTest, GameMainWithoutAClientIsReported) {
  LogCapture log;
  LuaClient::GameMain();
  EXPECT_EQ(LuaClient::GetMainState(), nullptr);
  // The count covers both calls above, made with no game started.
  EXPECT_EQ(log.Count(engine::LogKind::Error), 2);
}

TEST_F(LuaClientTest, ScriptDrivenComponentsFollowTheEngineMoments) {
  WriteScripts();
  WriteScript("UI/Probe.lua", R"(
    local M = {}
    function M.New()
      local self = {}
      local function hook(name) return function() note(self.label .. " " .. name) end end
      self.Awake = function()
        note(self.label .. " Awake " .. self.gameObject:name() .. " " .. tostring(self.speed) .. " " ..
             tostring(self.transform ~= nil) .. " " .. tostring(self.behaviour ~= nil) .. " " .. tostring(self[""]))
      end
      self.Enable, self.Disable, self.Start = hook("Enable"), hook("Disable"), hook("Start")
      self.Update, self.OnDestroy = hook("Update"), hook("OnDestroy")
      return self
    end
    return M)");
  WriteScript("UI/NotTable.lua", "return 5");
  WriteScript("UI/NoNew.lua", "return {}");
  StartGame(1);
  engine::LuaState* state = LuaClient::GetMainState();
  // Drops whatever the start itself noted, so the list below holds component calls only.
  state->DoString("seen = {}");

  using V = LuaBehaviour::Variable;
  engine::Ref<engine::GameObject> a = engine::GameObject::Create("A");
  // Names are trimmed before they are set on the script's table: " label " arrives as label, while
  // the blank one is left out, which is why self[""] is nil in Awake. Speed is given to the first
  // component only, so the second notes nil for it.
  a->AddComponent<LuaBehaviour>("UI/Probe",
                                std::vector<V>{{" label ", std::string("a")}, {"speed", 2.5}, {"  ", true}});
  engine::Ref<engine::GameObject> b = engine::GameObject::Create("B");
  b->AddComponent<LuaBehaviour>("UI/Probe", std::vector<V>{{"label", std::string("b")}});
  Steps(1);
  a->SetActive(false);
  engine::DestroyImmediate(a.Get());
  Steps(1);
  // Awake and Enable run as each component is added, so A is done with both before B begins. The
  // first step then runs Start for both before Update for either. Switching A off gives one
  // Disable, destroying it adds only OnDestroy, and the last step updates B alone.
  EXPECT_EQ(Seen(), (std::vector<std::string>{"a Awake A 2.5 true true nil", "a Enable", "b Awake B nil true true nil",
                                              "b Enable", "a Start", "b Start", "a Update", "b Update", "a Disable",
                                              "a OnDestroy", "b Update"}));
  EXPECT_NE(LuaClient::GetMainState(), nullptr);

  // Binding errors leave the component inert, with the reported text.
  struct Bad {
    const char* script;
    const char* report;
  };
  // The cases fail at successive points: no script name, a script that returns 5, a file that is
  // not there, and a table without New. The second and third share one wording, so the report
  // alone does not tell them apart.
  for (const Bad& bad : {Bad{"", "The script must set"},
                         Bad{"UI/NotTable", "rnvalid script file 'UI/NotTable', metatable needed as a result."},
                         Bad{"UI/Missing", "rnvalid script file 'UI/Missing', metatable needed as a result."},
                         Bad{"UI/NoNew", "Invalid metatable of script 'UI/NoNew', function 'New' needed."}}) {
    LogCapture log;
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Bad");
    LuaBehaviour* behaviour = o->AddComponent<LuaBehaviour>(bad.script);
    EXPECT_TRUE(log.Contains(bad.report)) << bad.script;
    EXPECT_FALSE(behaviour->bound());
    // Steps a frame and then destroys the object, so that an unbound component also goes through
    // the engine moments with no script table behind it.
    Steps(1);
    engine::DestroyImmediate(o.Get());
  }
}
