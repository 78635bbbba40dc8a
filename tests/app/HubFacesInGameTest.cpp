// The hub's page records as the scripts reach them, in a game started at the
// hub: the records in page order with their fields, a page's first
// initialisation, the tab's widening and narrowing with its page opened and
// closed, clips, a script's tab click, the page object's language change and
// query, and handles that read nil once the hub's panel is built again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "framework/startup/LuaClient.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/RectTransform.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {

MainModuleMediator::PageData& Record(int i) { return *MainModuleMediator::mPageDatas()[static_cast<size_t>(i)]; }

class HubFacesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    MainModuleMediator::ResetShared();  // the hub's parts outlive a game
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub"}));
    ASSERT_TRUE(StepUntil(
        [] { return MainModuleMediator::mPageDatas()[2] != nullptr && LuaClient::GetMainState() != nullptr; }, 600))
        << "the game does not show the hub";
    lua = LuaClient::GetMainState();
    ASSERT_NE(lua, nullptr);
    ASSERT_TRUE(lua->DoString("p = MainModuleMediator.mPageDatas()").ok());
  }
  std::string Answer(const std::string& code) {
    auto result = lua->DoString("answer = nil\n" + code + "\nanswer = tostring(answer)", "=face");
    EXPECT_TRUE(result.ok()) << code << ": " << result.error;
    lua_getglobal(lua->L(), "answer");
    std::string text = lua_isstring(lua->L(), -1) ? lua_tostring(lua->L(), -1) : "?";
    lua_pop(lua->L(), 1);
    return text;
  }
  static float TabWidth(int i) { return Record(i).buttonrect->sizeDelta().x; }
  engine::LuaState* lua = nullptr;
};

TEST_F(HubFacesInGameTest, TheScriptDrivesTheHubsPageRecords) {
  struct Case {
    const char* what;
    const char* code;
    std::function<void(const std::string&)> check;
  };
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  const std::vector<Case> cases = {
      {"five records in page order, the battle page's loaded",
       "answer = #p .. ':' .. p[3].Page .. ':' .. tostring(p[3].bInit) .. ':' .. tostring(p[1].bInit)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "5:2:true:" + flag(Record(0).bInit));
         EXPECT_TRUE(Record(2).bInit);
       }},
      {"a record's parts as handles",
       "local r = p[4]\n"
       "answer = tostring(r.self ~= nil) .. ':' .. tostring(r.buttonrect ~= nil) .. ':' .. "
       "tostring(r.buttonctrl ~= nil) .. ':' .. tostring(r.PageCtrl ~= nil)",
       [&](const std::string& a) {
         const auto& r = Record(3);
         EXPECT_EQ(a, flag(bool(r.self)) + ":" + flag(r.buttonrect != nullptr) + ":" + flag(r.buttonctrl != nullptr) +
                          ":" + flag(r.PageCtrl != nullptr));
         EXPECT_NE(r.PageCtrl, nullptr);
       }},
      {"init loads the page's panel once", "p[2]:init(); p[2]:init(); answer = tostring(p[2].bInit)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true");
         auto* page = dynamic_cast<MainUIPageBase*>(Record(1).PageCtrl.get());
         ASSERT_NE(page, nullptr);
         EXPECT_NE(page->Holder(), nullptr);
       }},
      {"In widens the tab", "p[5]:In()", [&](const std::string&) { EXPECT_FLOAT_EQ(TabWidth(4), 240); }},
      {"Out narrows it again", "p[5]:Out()", [&](const std::string&) { EXPECT_FLOAT_EQ(TabWidth(4), 120); }},
      {"a clip played by name", "p[2]:Play('Button_Scripted')",
       [&](const std::string&) {
         ASSERT_FALSE(MainModuleMediator::ClipLog().empty());
         EXPECT_EQ(MainModuleMediator::ClipLog().back(), "Button_Scripted");
       }},
      {"a written field", "p[2].Page = 7; answer = p[2].Page",
       [&](const std::string& a) {
         EXPECT_EQ(a, "7");
         EXPECT_EQ(Record(1).Page, 7);
       }},
      {"the page object's language change and a query it does not answer",
       "p[3].PageCtrl:OnLanguageChange(); answer = p[3].PageCtrl:OnGetEvent('nothing')",
       [&](const std::string& a) { EXPECT_EQ(a, "nil"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(Answer(c.code));
  }
  Record(1).Page = 1;

  // The tab's tap runs the script's action.
  Answer("clicks = 0; p[4]:AddButtonClick(function() clicks = clicks + 1 end)");
  ASSERT_NE(Record(3).buttonctrl, nullptr);
  ASSERT_TRUE(Record(3).buttonctrl->onClick);
  Record(3).buttonctrl->onClick();
  EXPECT_EQ(Answer("answer = clicks"), "1");
}

TEST_F(HubFacesInGameTest, BadWritesFailAndOldRecordsReadNil) {
  struct Bad {
    const char* code;
    const char* error;
  };
  for (const Bad& c : std::vector<Bad>{
           {"p[1].Page = 'shop'", "bad value for field 'Page' of 'PageData' (number expected, got string)"},
           {"p[1].PageCtrl = 1", "bad value for field 'PageCtrl' of 'PageData' (the field is read-only)"},
           {"p[1]:Play(3)", "bad argument #1 to 'Play' (string expected, got number)"},
           {"p[1].PageCtrl:OnGetEvent()", "bad argument #1 to 'OnGetEvent' (string expected, got no value)"},
       }) {
    SCOPED_TRACE(c.code);
    auto result = lua->DoString(c.code, "=face");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_NE(result.traceback.find("stack traceback"), std::string::npos) << result.traceback;
  }
  Answer("old, oldPage = p[1], p[1].PageCtrl");
  MainModuleMediator::ResetShared();
  EXPECT_EQ(Answer("answer = tostring(IsNull(old)) .. ':' .. tostring(IsNull(oldPage)) .. ':' .. tostring(old.Page)"),
            "true:true:nil");
  auto result = lua->DoString("old:In()", "=face");
  EXPECT_NE(result.error.find("calling 'In' on bad self (PageData expected, got destroyed PageData)"),
            std::string::npos)
      << result.error;
}

}  // namespace
