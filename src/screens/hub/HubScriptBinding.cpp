// The scripts' face of the hub: whether the game starts at the hub or in
// the chapter, the note of a chapter run's end that the hub shows when it
// comes back, the announcement of a chapter newly reached, and the hub's
// five page records (MainModuleMediator.mPageDatas) with their tabs and page
// objects. A record goes as a handle that reads nil
// once the hub's panel is built again; a page query's answer goes as a
// number, a text or a flag (nil for anything else). Scripts may also make
// page objects of the five page classes (MainUIPageBattle.New(parent)) and
// page records of their own (PageData.New(page, tab, pageObject)), which
// they own: a record takes its page object over, and the page object's
// handle then follows the record; each goes when nothing holds it.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/ReleaseModeManager.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "platform/widgets/RectTransform.h"
#include "screens/active/ActivityRunStart.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "screens/hub/UnlockStageUICtrl.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {

using Page = MainModuleMediator::PageData;

struct MainHubScript {
  static bool StartAtHub() { return MainModuleMediator::StartAtHub(); }
  static int ChallengeToStart() { return MainModuleMediator::ChallengeToStart(); }
  // Starts a challenge as the challenges window's button does; false (and
  // the game told so) when the id is no challenge of the content.
  static bool StartChallenge(int id) {
    // An activity of a game mode's own rooms (the material mode's, the gold
    // mode's) starts as the activities window does.
    const TableTool::Stage_Level_activity* row = TableTool::StageTables::Instance().Activities().GetBeanById(id);
    if (row != nullptr && row->ID < ChallengeUICtrl::kFirstID && ReleaseModeManager::HasSequencer(row->Type))
      return ActivityRunStart::Start(*row);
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
  Page self PageCtrl buttonrect animation buttonctrl redctrl bInit
  -- a record of the script's own
  New
)");
const bool kHubPagerFace = ScriptBindings::Face("MainModuleMediator", "mScrollRect");
// The five page classes' constructors; their page objects' operations are
// those of UIBase.
const bool kPageShopFace = ScriptBindings::Face("MainUIPageShop", "New");
const bool kPageCharFace = ScriptBindings::Face("MainUIPageChar", "New");
const bool kPageBattleFace = ScriptBindings::Face("MainUIPageBattle", "New");
const bool kPage3Face = ScriptBindings::Face("MainUIPage3", "New");
const bool kPage4Face = ScriptBindings::Face("MainUIPage4", "New");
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

// A page record the script made and owns.
struct OwnedPage {
  std::shared_ptr<Page> page;
};
// A page object the script made: its own until a record takes it over, then
// the record's while the record lives and keeps it.
struct MadePageObject {
  std::unique_ptr<UIBase> own;
  UIBase* object = nullptr;
  std::weak_ptr<Page> takenBy;
  UIBase* Get() const {
    if (own) return own.get();
    const std::shared_ptr<Page> record = takenBy.lock();
    return record != nullptr && record->PageCtrl.get() == object ? object : nullptr;
  }
};
// The script-made page objects by address, to find one handed back.
std::map<const UIBase*, std::weak_ptr<MadePageObject>>& MadePageObjects() {
  static std::map<const UIBase*, std::weak_ptr<MadePageObject>> made;
  return made;
}
template <typename T>
struct MadePageOf {
  std::shared_ptr<MadePageObject> made;
};
// A page object handed to a new record.
struct PageObjectArgument {
  std::shared_ptr<MadePageObject> made;
};
// The record's tab animation: none on this build's tabs.
struct AbsentAnimation {};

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
    // A page object the script made follows the record it went to.
    if (auto it = MadePageObjects().find(r.page->PageCtrl.get()); it != MadePageObjects().end()) {
      if (std::shared_ptr<MadePageObject> made = it->second.lock()) {
        LuaBinding::PushHandle<UIBase>(L, [made]() -> UIBase* { return made->Get(); });
        return;
      }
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
struct LuaValue<OwnedPage> {
  static void Push(lua_State* L, const OwnedPage& owned) {
    std::shared_ptr<Page> page = owned.page;
    LuaObjects::Push(L, LuaObjects::Find(typeid(Page)), nullptr, [page]() -> void* { return page.get(); });
  }
};

template <typename T>
struct LuaValue<MadePageOf<T>> {
  static void Push(lua_State* L, const MadePageOf<T>& page) {
    std::shared_ptr<MadePageObject> made = page.made;
    LuaBinding::PushHandle<T>(L, [made]() -> T* { return static_cast<T*>(made->Get()); });
  }
};

template <>
struct LuaValue<PageObjectArgument> {
  static bool Read(lua_State* L, int index, PageObjectArgument& out, std::string& problem) {
    auto* object = static_cast<UIBase*>(LuaObjects::To(L, index, LuaObjects::Find(typeid(UIBase)), problem));
    if (object == nullptr) return false;
    auto it = MadePageObjects().find(object);
    std::shared_ptr<MadePageObject> made = it != MadePageObjects().end() ? it->second.lock() : nullptr;
    if (made == nullptr || !made->own) {
      problem = "a page object of the script's own, not yet in a record, expected";
      return false;
    }
    out.made = std::move(made);
    return true;
  }
};

template <>
struct LuaValue<AbsentAnimation> {
  static void Push(lua_State* L, const AbsentAnimation&) { lua_pushnil(L); }
  static bool Read(lua_State*, int, AbsentAnimation&, std::string& problem) {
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

template <typename T>
MadePageOf<T> MakePageObject(std::unique_ptr<T> object) {
  auto made = std::make_shared<MadePageObject>();
  made->object = object.get();
  made->own = std::move(object);
  auto& all = MadePageObjects();
  for (auto it = all.begin(); it != all.end();) it = it->second.expired() ? all.erase(it) : std::next(it);
  all[made->object] = made;
  return {made};
}
MadePageOf<MainUIPageShop> NewPageShop(engine::GameObject* parent, engine::Ref<ScrollRectBase> pager) {
  return MakePageObject(std::make_unique<MainUIPageShop>(parent, pager.Get()));
}
MadePageOf<MainUIPageChar> NewPageChar(engine::GameObject* parent, engine::Ref<ScrollRectBase> pager) {
  return MakePageObject(std::make_unique<MainUIPageChar>(parent, pager.Get()));
}
template <typename T>
MadePageOf<T> NewPlainPage(engine::GameObject* parent) {
  return MakePageObject(std::make_unique<T>(parent));
}

// A record of page `page` on the tab `tab` (nil for none), taking the page
// object over.
OwnedPage NewPage(int32_t page, engine::Ref<engine::Transform> tab, PageObjectArgument object) {
  if (page < 0 || page >= MainModuleMediator::kPages) throw std::invalid_argument("the page is 0 to 4");
  auto record = std::make_shared<Page>(page, tab.Get(), std::move(object.made->own));
  object.made->takenBy = record;
  return {record};
}

template <typename T>
void BindPageClass(const char* name) {
  engine::LuaBinding::Class<T>(name).template Base<UIBase>().Static("New", &NewPlainPage<T>);
}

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
  LuaBinding::Class<MainModuleMediator>("MainModuleMediator")
      .Static("mPageDatas", &PageDatas)
      .Static(
          "mScrollRect", +[] { return MainModuleMediator::mScrollRect(); });
  LuaBinding::Class<MainUIPageShop>("MainUIPageShop").Base<UIBase>().Static("New", &NewPageShop);
  LuaBinding::Class<MainUIPageChar>("MainUIPageChar").Base<UIBase>().Static("New", &NewPageChar);
  BindPageClass<MainUIPageBattle>("MainUIPageBattle");
  BindPageClass<MainUIPage3>("MainUIPage3");
  BindPageClass<MainUIPage4>("MainUIPage4");
  LuaBinding::Class<Page>("PageData")
      .Static("New", &NewPage)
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
      .Property<AbsentAnimation>(
          "animation", +[](Page&) { return AbsentAnimation{}; })
      .Property<ButtonCtrl*>(
          "buttonctrl", +[](Page& page) { return page.buttonctrl; })
      .Property<RedNodeCtrl*>(
          "redctrl", +[](Page& page) { return page.redctrl; });
});

}  // namespace
