// The scripts' face of the hub: whether the game starts at the hub or in
// the chapter, the note of a chapter run's end that the hub shows when it
// comes back, the announcement of a chapter newly reached, and the hub's
// five page records (MainModuleMediator.mPageDatas) with their tabs and page
// objects. A record goes as a handle that reads nil
// once the hub's panel is built again; a page query's answer goes as a
// number, a text or a flag (nil for anything else).
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "platform/widgets/RectTransform.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/UnlockStageUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

using Page = MainModuleMediator::PageData;

struct MainHubScript {
  static bool StartAtHub() { return MainModuleMediator::StartAtHub(); }
  static int ChallengeToStart() { return MainModuleMediator::ChallengeToStart(); }
  // Starts a challenge as the challenges window's button does; false (and
  // the game told so) when the id is no challenge of the content.
  static bool StartChallenge(int id) {
    const bool started = ChallengeInfoCtrl::StartChallenge(id);
    if (!started) MainModuleMediator::SetChallengeRefused(true);
    return started;
  }
  static void NoteRunEnd() { HubRunReward::NoteCurrentRun(); }
  static int TakeUnlockedChapter() { return HubRunReward::TakeUnlockedChapter(); }
  // Opens the chapter unlock window on a chapter.
  static void ShowUnlockStage(int chapter) {
    Facade::Instance()->RegisterProxy(std::make_shared<UnlockStageProxy>(UnlockStageProxy::Transfer{chapter}));
    WindowUI::ShowWindow(WindowID::WindowID_UnlockStage);
  }
};

const bool kHubFace = ScriptBindings::Face(
    "MainHub", "StartAtHub ChallengeToStart StartChallenge NoteRunEnd TakeUnlockedChapter ShowUnlockStage");
const bool kHubPagesFace = ScriptBindings::Face("MainModuleMediator", "mPageDatas");
const bool kPageDataFace = ScriptBindings::Face("PageData", R"(
  init AddButtonClick In Out Play
  -- fields
  Page self PageCtrl buttonrect buttonctrl redctrl bInit
)");
const bool kPageObjectFace = ScriptBindings::Face("UIBase", "OnLanguageChange OnGetEvent");

// One of the hub's records, found again at each use.
struct PageRef {
  Page* page = nullptr;
};
Page* StillHeld(Page* page) {
  for (const auto& held : MainModuleMediator::mPageDatas())
    if (held.get() == page) return page;
  return nullptr;
}
std::vector<PageRef> PageDatas() {
  std::vector<PageRef> out;
  for (const auto& held : MainModuleMediator::mPageDatas()) out.push_back({held.get()});
  return out;
}
// The record's page object, while the record holds it.
struct PageObjectRef {
  Page* page = nullptr;
};

struct QueryAnswer {
  std::any value;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<PageRef> {
  static void Push(lua_State* L, const PageRef& r) {
    if (r.page == nullptr) {
      lua_pushnil(L);
      return;
    }
    LuaBinding::PushHandle<Page>(L, [page = r.page]() -> Page* { return StillHeld(page); });
  }
};

template <>
struct LuaValue<PageObjectRef> {
  static void Push(lua_State* L, const PageObjectRef& r) {
    if (r.page == nullptr || !r.page->PageCtrl) {
      lua_pushnil(L);
      return;
    }
    LuaBinding::PushHandle<UIBase>(L, [page = r.page, object = r.page->PageCtrl.get()]() -> UIBase* {
      Page* held = StillHeld(page);
      return held != nullptr && held->PageCtrl.get() == object ? object : nullptr;
    });
  }
  static bool Read(lua_State*, int, PageObjectRef&, std::string& problem) {
    problem = "the field is read-only";
    return false;
  }
};

template <>
struct LuaValue<QueryAnswer> {
  static void Push(lua_State* L, const QueryAnswer& a) {
    if (const auto* i = std::any_cast<int32_t>(&a.value)) {
      lua_pushnumber(L, *i);
    } else if (const auto* f = std::any_cast<float>(&a.value)) {
      lua_pushnumber(L, *f);
    } else if (const auto* s = std::any_cast<std::string>(&a.value)) {
      lua_pushlstring(L, s->data(), s->size());
    } else if (const auto* b = std::any_cast<bool>(&a.value)) {
      lua_pushboolean(L, *b ? 1 : 0);
    } else {
      lua_pushnil(L);
    }
  }
};

}  // namespace engine

namespace {

const bool kHubBindings = ScriptBindings::Add("MainHub", [] {
  using engine::LuaBinding;
  LuaBinding::Class<MainHubScript>("MainHub")
      .Static("StartAtHub", &MainHubScript::StartAtHub)
      .Static("ChallengeToStart", &MainHubScript::ChallengeToStart)
      .Static("StartChallenge", &MainHubScript::StartChallenge)
      .Static("NoteRunEnd", &MainHubScript::NoteRunEnd)
      .Static("TakeUnlockedChapter", &MainHubScript::TakeUnlockedChapter)
      .Static("ShowUnlockStage", &MainHubScript::ShowUnlockStage);
  // What a record's fields hand over.
  LuaBinding::Class<engine::RectTransform>("RectTransform");
  LuaBinding::Class<RedNodeCtrl>("RedNodeCtrl");
  LuaBinding::Class<UIBase>("UIBase")
      .Method("OnLanguageChange", &UIBase::OnLanguageChange)
      .Function(
          "OnGetEvent", +[](UIBase& page, std::string query) { return QueryAnswer{page.OnGetEvent(query)}; });
  LuaBinding::Class<MainModuleMediator>("MainModuleMediator").Static("mPageDatas", &PageDatas);
  LuaBinding::Class<Page>("PageData")
      .Method("init", &Page::init)
      .Function(
          "AddButtonClick",
          +[](Page& page, engine::LuaRef action) {
            if (!action.isFunction()) {
              page.AddButtonClick({});
              return;
            }
            page.AddButtonClick([action] {
              if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(action);
            });
          })
      .Method("In", &Page::In)
      .Method("Out", &Page::Out)
      .Method("Play", &Page::Play)
      .Field("Page", &Page::Page)
      .Field("bInit", &Page::bInit)
      .Property<engine::Transform*>(
          "self", +[](Page& page) { return page.self.Get(); })
      .Property<PageObjectRef>(
          "PageCtrl", +[](Page& page) { return PageObjectRef{&page}; })
      .Property<engine::RectTransform*>(
          "buttonrect", +[](Page& page) { return page.buttonrect; })
      .Property<ButtonCtrl*>(
          "buttonctrl", +[](Page& page) { return page.buttonctrl; })
      .Property<RedNodeCtrl*>(
          "redctrl", +[](Page& page) { return page.redctrl; });
});

}  // namespace
