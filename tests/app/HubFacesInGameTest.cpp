// The hub's page records as the scripts reach them, in a game started at the
// hub: the records in page order with their fields, a page's first
// initialisation, the tab's widening and narrowing with its page opened and
// closed, clips, a script's tab click, the page object's language change and
// query, and handles that read nil once the hub's panel is built again; a
// record and a page object the script makes itself; the first-chest guide's
// pointer, the chapter carousel and its title of the hero chapter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "battle/GameNode.h"
#include "framework/startup/LuaClient.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "screens/guide/GuideMaskView.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "screens/hub/StageListUICtrl.h"
#include "stage_tables/ChapterList.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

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

// A record of the script's own: it takes the page object over, finds its
// tab's parts, makes the page's holder at once, loads the panel on init and
// goes (with its page object) when the script drops it.
TEST_F(HubFacesInGameTest, AScriptMakesAPageRecordOfItsOwn) {
  const std::vector<std::pair<const char*, std::string>> steps = {
      {"a page object", "obj = MainUIPage4.New(p[5].self:gameObject()); answer = tostring(obj ~= nil)"},
      {"a record on page 4's tab",
       "rec = PageData.New(4, p[5].self, obj)\n"
       "answer = rec.Page .. ':' .. tostring(rec.buttonctrl ~= nil) .. ':' .. "
       "tostring(rec.animation) .. ':' .. tostring(rec.PageCtrl == nil) .. ':' .. "
       "tostring(IsNull(obj))"},
      {"init", "rec:init(); answer = tostring(rec.bInit)"},
  };
  EXPECT_EQ(Answer(steps[0].second), "true");
  EXPECT_EQ(Answer(steps[1].second),
            "4:" + std::string(Record(4).buttonctrl != nullptr ? "true" : "false") + ":nil:false:false");
  EXPECT_EQ(Answer(steps[2].second), "true");
  // The holder node went under the parent the script gave.
  EXPECT_NE(Record(4).self->Find("4_setting"), nullptr);

  // A page object already in a record, a hub page, a bad page index.
  struct Bad {
    const char* code;
    const char* error;
  };
  for (const Bad& c : std::vector<Bad>{
           {"PageData.New(4, p[5].self, obj)",
            "bad argument #3 to 'New' (a page object of the script's own, not yet in a record, expected)"},
           {"PageData.New(4, p[5].self, p[5].PageCtrl)",
            "bad argument #3 to 'New' (a page object of the script's own, not yet in a record, expected)"},
           {"PageData.New(9, nil, MainUIPage3.New(p[5].self:gameObject()))", "'New' failed: the page is 0 to 4"},
           {"MainUIPageShop.New(p[5].self:gameObject(), 3)",
            "bad argument #2 to 'New' (ScrollRectBase expected, got number)"},
           {"rec.animation = 1", "bad value for field 'animation' of 'PageData' (the field is read-only)"},
       }) {
    SCOPED_TRACE(c.code);
    auto result = lua->DoString(c.code, "=face");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
  // The shop page is made with the hub's pager.
  EXPECT_EQ(Answer("shop = MainUIPageShop.New(p[1].self:gameObject(), MainModuleMediator.mScrollRect())\n"
                   "answer = tostring(shop ~= nil) .. ':' .. tostring(MainModuleMediator.mScrollRect() ~= nil)"),
            std::string("true:") + (MainModuleMediator::mScrollRect() != nullptr ? "true" : "false"));

  // Dropped by the script, the record and its page object go.
  Answer("held = rec.PageCtrl; rec = nil; obj = nil; collectgarbage(); collectgarbage()");
  EXPECT_EQ(Answer("answer = tostring(IsNull(held))"), "true");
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

// The save's first-chest guide points at a rectangle with the maskless
// pointer of the UI object supply, on the front layer, and takes it away at
// the next step.
TEST_F(HubFacesInGameTest, TheFirstChestGuidePointsWithoutAMaskAndGoesAtTheNextStep) {
  LocalSaveParts::GuideData* guide = LocalSave::Instance().mGuideData.get();
  ASSERT_NE(guide, nullptr);
  GuideMaskView::Remove();
  guide->create_mask({100, 200, 80, 60});
  engine::GameObject* shown = GuideMaskView::Current();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->GetComponent<GuideNoMaskCtrl>(), nullptr);
  EXPECT_EQ(shown->transform()->parent()->gameObject(), GameNode::m_Front());
  engine::Vector3 c[4];
  shown->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 100, 1);
  EXPECT_NEAR(c[2].y, 260, 1);
  guide->remove();
  EXPECT_EQ(GuideMaskView::Current(), nullptr);
}

// The chapter list opened from the hub is the carousel: the chosen chapter's
// card in the centre, the largest; a move to another chapter names it.
TEST_F(HubFacesInGameTest, TheChapterListIsACarouselOfTheChapters) {
  WindowUI::ShowWindow(WindowID::WindowID_StageList);
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("StageListMediator"));
  auto* list = m ? dynamic_cast<StageListUICtrl*>(m->ctrl()) : nullptr;
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->mScrollInt, nullptr);
  const int32_t chosen = list->mCurrentStage;
  EXPECT_EQ(list->mScrollInt->mCurrentIndex, chosen - 1);
  ASSERT_NE(list->mScrollInt->Current(), nullptr);
  EXPECT_NEAR(list->mScrollInt->Current()->transform()->localScale().x, 1.75f, 1e-4);
  list->mScrollInt->GotoInt(1, true);
  Step(40);
  EXPECT_EQ(list->mCurrentStage, 2);
  WindowUI::CloseWindow(WindowID::WindowID_StageList);
}

// The chapter list titles the hero chapter (chapter 5) apart from the plain
// ones: the hero word before its number, the red title band instead of the
// plain one, and the red colour of its name.
TEST_F(HubFacesInGameTest, TheChapterListTitlesTheHeroChapterApart) {
  struct Case {
    int32_t chapter;
    const char* title;
    bool hero;
  };
  const Case cases[] = {
      {1, "1.The Outer Halls", false},
      {5, "Hero 5.The Sunken Vaults", true},
      {3, "3.The Shrine", false},
  };
  WindowUI::ShowWindow(WindowID::WindowID_StageList);
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("StageListMediator"));
  auto* list = m ? dynamic_cast<StageListUICtrl*>(m->ctrl()) : nullptr;
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->mScrollInt, nullptr);
  ASSERT_NE(list->Text_Title, nullptr);
  ASSERT_NE(list->title_hero, nullptr);
  ASSERT_NE(list->title_normal, nullptr);
  const TableTool::ChapterList& chapters = TableTool::StageTables::Instance().Chapters();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    list->mScrollInt->GotoInt(c.chapter - 1, true);
    Step(40);
    ASSERT_EQ(list->mCurrentStage, c.chapter);
    EXPECT_EQ(list->Text_Title->text(), c.title);
    EXPECT_EQ(list->title_hero->activeSelf(), c.hero);
    EXPECT_EQ(list->title_normal->activeSelf(), !c.hero);
    const engine::Color red{1.0f, 0.23137255f, 0.3254902f, 1.0f};
    EXPECT_EQ(chapters.GetChapterColor(c.chapter), c.hero ? red : engine::Color::White());
  }
  WindowUI::CloseWindow(WindowID::WindowID_StageList);
}

}  // namespace
