/*
 * Runs the hub window: a pager with five pages, the tab bar under it and the badges on the tabs.
 * BuildShared collects the panel's parts in one static record, which stays between shows as long
 * as the panel is the same. OnRegisterEvery attaches the handlers and opens the start page, and
 * OnRemoveAfter detaches them, because they point at this mediator. A tab tap goes through
 * TouchPage, which closes the pages it passes and opens the target. Notifications get the hub's
 * own reaction first and then go on to the pages.
 */
#include "screens/hub/MainModuleMediator.h"

#include <algorithm>
#include <utility>

#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "framework/data/SoundManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "screens/active/ActivityRunStart.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/hub/MainDownCtrl.h"
#include "screens/hub/MainUIBattlePageCtrl.h"
#include "screens/hub/MainUIPages.h"
#include "services/ApplicationEvent.h"
#include "services/SdkManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {

constexpr int32_t kDiamondLarge = 1023;
// One page of the pager: the UI's design width.
constexpr float kPageWidth = 1334;
constexpr int32_t kDiamondNormal = 1026;

// Only the pages are owned here. The raw pointers lead to parts of the panel and are good no
// longer than it is; the panel Ref lets OnRegisterEvery see whether they were built for the panel
// now in use.
struct Shared {
  engine::Ref<engine::GameObject> panel;
  ScrollRectBase* pager = nullptr;
  engine::RectTransform* marker = nullptr;
  std::array<std::unique_ptr<MainModuleMediator::PageData>, MainModuleMediator::kPages> pages;
  MainDownCtrl* bar = nullptr;
  ButtonCtrl* start = nullptr;
  std::vector<std::string> clips;
};

// One record for all mediators, made at first use, so the static accessors work without an
// instance.
Shared& MediatorShared() {
  static Shared shared;
  return shared;
}

template <class T>
T* PartAt(engine::Transform* root, const std::string& path) {
  if (root == nullptr) return nullptr;
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetWidth(engine::RectTransform* rect, float width) {
  if (rect == nullptr) return;
  engine::Vector2 size = rect->sizeDelta();
  size.x = width;
  rect->SetSizeDelta(size);
}

// Replaces the first "{0}" and, for b of zero or more, the first "{1}": "Button_{0}Out{1}" with
// "Left" and 3 becomes "Button_LeftOut3".
std::string Format(const char* pattern, const std::string& a, int b = -1) {
  std::string out = pattern;
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, a);
  if (b >= 0)
    if (auto at = out.find("{1}"); at != std::string::npos) out.replace(at, 3, std::to_string(b));
  return out;
}

// The screen guides of the equipment (tab 1) and card (tab 3) screens; null
// before the guide is made.
GuideManager::GuideUIBase* TabGuide(int tab) {
  GuideManager& guides = GuideManager::Instance();
  if (tab == 1) return guides.mEquip.get();
  if (tab == 3) return guides.mCard.get();
  return nullptr;
}

// 0 stands both for a guide not yet made and for one whose process is 0; the equipment and card
// badges show nothing in either case.
int GuideProcess(int tab) {
  GuideManager::GuideUIBase* guide = TabGuide(tab);
  return guide != nullptr ? guide->process : 0;
}

// The tabs side by side, centred on the bar, each as wide as it is now.
void LayoutTabs() {
  // Widths of 100, 100 and 200 add up to 400, so x starts at -200 and the middles land at -150,
  // -50 and 100. A missing tab is skipped and leaves no gap.
  float total = 0;
  std::array<engine::RectTransform*, MainModuleMediator::kPages> rects{};
  for (size_t i = 0; i < rects.size(); ++i) {
    auto* page = MediatorShared().pages[i].get();
    rects[i] =
        page != nullptr && page->self ? page->self->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rects[i] != nullptr) total += rects[i]->sizeDelta().x;
  }
  float x = -total / 2;
  for (engine::RectTransform* r : rects) {
    if (r == nullptr) continue;
    const float w = r->sizeDelta().x;
    r->SetAnchoredPosition({x + w / 2, r->anchoredPosition().y});
    x += w;
  }
}

}  // namespace

// ---- PageData ---------------------------------------------------------------------------------

MainModuleMediator::PageData::PageData(int page, engine::Transform* tab, std::unique_ptr<UIBase> pageCtrl)
    : Page(page), self(tab), PageCtrl(std::move(pageCtrl)) {
  // InitBefore runs at construction, even for a page without a tab, while Init waits for the first
  // In.
  if (PageCtrl) PageCtrl->InitBefore();
  if (tab == nullptr) return;
  buttonctrl = PartAt<ButtonCtrl>(tab, "child/child/Button");
  buttonrect = PartAt<engine::RectTransform>(tab, "child/child/Button");
  redctrl = tab->gameObject()->GetComponentInChildren<RedNodeCtrl>(true);
}

// In calls this at each opening; the flag keeps the page's Init to the first one.
void MainModuleMediator::PageData::init() {
  if (bInit) return;
  bInit = true;
  if (PageCtrl) PageCtrl->Init();
}

// Replaces the earlier handler; passing null takes it away, as OnRemoveAfter does.
void MainModuleMediator::PageData::AddButtonClick(std::function<void()> action) {
  if (buttonctrl != nullptr) buttonctrl->onClick = std::move(action);
}

// The order matters: the page is initialised before it is opened, and the new widths are set
// before LayoutTabs, which reads them to place the tabs.
void MainModuleMediator::PageData::In() {
  init();
  SetWidth(buttonrect, kTabWide);
  if (self) SetWidth(self->gameObject()->GetComponent<engine::RectTransform>(), kTabWide);
  LayoutTabs();
  if (PageCtrl) {
    PageCtrl->Open();
    PageCtrl->OnLanguageChange();
  }
}

void MainModuleMediator::PageData::Out() {
  SetWidth(buttonrect, kTabNarrow);
  if (self) SetWidth(self->gameObject()->GetComponent<engine::RectTransform>(), kTabNarrow);
  LayoutTabs();
  if (PageCtrl) PageCtrl->Close();
}

// Adds the name to the shared list that ClipLog returns, which ResetShared empties.
void MainModuleMediator::PageData::Play(const std::string& clip) { MediatorShared().clips.push_back(clip); }

// ---- Class-wide parts -------------------------------------------------------------------------

ScrollRectBase* MainModuleMediator::mScrollRect() { return MediatorShared().pager; }
engine::RectTransform* MainModuleMediator::mButtonFront() { return MediatorShared().marker; }
std::array<std::unique_ptr<MainModuleMediator::PageData>, MainModuleMediator::kPages>&
MainModuleMediator::mPageDatas() {
  return MediatorShared().pages;
}
MainDownCtrl* MainModuleMediator::mDownCtrl() { return MediatorShared().bar; }
ButtonCtrl* MainModuleMediator::Button_Start() { return MediatorShared().start; }
std::vector<std::string>& MainModuleMediator::ClipLog() { return MediatorShared().clips; }

void MainModuleMediator::ResetShared() {
  Shared& s = MediatorShared();
  s.panel = {};
  s.pager = nullptr;
  s.marker = nullptr;
  // Destroys the page controllers too, so a PageData pointer taken earlier must not be used after
  // this.
  for (auto& p : s.pages) p.reset();
  s.bar = nullptr;
  s.start = nullptr;
  s.clips.clear();
}

void MainModuleMediator::BuildShared(engine::GameObject* panel) {
  // The old pages and pointers belong to the previous panel and have to go before anything of the
  // new one is stored.
  ResetShared();
  Shared& s = MediatorShared();
  s.panel = engine::Ref<engine::GameObject>(panel);
  engine::Transform* root = panel->transform();
  s.pager = PartAt<ScrollRectBase>(root, "Pager");
  engine::Transform* content = root->Find("Pager/Content");
  if (s.pager != nullptr) {
    s.pager->m_Content = content != nullptr ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    s.pager->SetWhole(kPageWidth, kPages);
  }
  s.marker = PartAt<engine::RectTransform>(root, "Down/Front");
  s.bar = PartAt<MainDownCtrl>(root, "Down");
  if (s.bar != nullptr) s.bar->SetScrollRect(s.pager);
  // Without a pager content the page holders go straight under the panel.
  engine::GameObject* holders = content != nullptr ? content->gameObject() : panel;
  // Tab, page controller and pager page share one index. With pages 1334 wide, the holder of page
  // 2 stands at x 2668.
  for (int i = 0; i < kPages; ++i) {
    engine::Transform* tab = root->Find("Down/Button_" + std::to_string(i));
    std::unique_ptr<UIBase> page;
    switch (i) {
      case 0:
        page = std::make_unique<MainUIPageShop>(holders, s.pager);
        break;
      case 1:
        page = std::make_unique<MainUIPageChar>(holders, s.pager);
        break;
      case 2:
        page = std::make_unique<MainUIPageBattle>(holders);
        break;
      case 3:
        page = std::make_unique<MainUIPage3>(holders);
        break;
      default:
        page = std::make_unique<MainUIPage4>(holders);
        break;
    }
    s.pages[static_cast<size_t>(i)] = std::make_unique<PageData>(i, tab, std::move(page));
    // Each page's holder stands at its place in the pager's content.
    if (auto* base = dynamic_cast<MainUIPageBase*>(s.pages[static_cast<size_t>(i)]->PageCtrl.get()))
      if (engine::GameObject* h = base->Holder())
        if (auto* rect = h->GetComponent<engine::RectTransform>())
          rect->SetAnchoredPosition({static_cast<float>(i) * kPageWidth, 0});
  }
}

// ---- The window -------------------------------------------------------------------------------

std::vector<std::string> MainModuleMediator::OnListNotificationInterests() {
  // Names without a branch in OnHandleNotification, such as "MainUI_MailUpdate", are listed for
  // the pages, which are handed whatever this mediator receives.
  return {"PUB_UI_UPDATE_CURRENCY",
          "MainUI_GetGold",
          "MainUI_UpdateExp",
          "MainUI_GotoShop",
          "MainUI_MailUpdate",
          "MainUI_LayerUpdate",
          "MainUI_TimeBoxUpdate",
          "MainUI_ShopRedCountUpdate",
          "MainUI_EquipRedCountUpdate",
          "MainUI_CardRedCountUpdate",
          "MainUI_UpdatePage",
          "MainUI_HarvestUpdate",
          "ShopUI_Update"};
}

void MainModuleMediator::OnRegisterBefore() {}

void MainModuleMediator::OnRegisterEvery() {
  // Back from an activity's run: the battle page plays the chosen chapter again.
  ActivityRunStart::RestoreMainChapter();
  // The class-wide parts are built with the panel, before its first show's
  // steps (and again for a panel made anew).
  engine::GameObject* panel = Panel();
  // A panel kept from the last show keeps its pages and their state; another one leads to a full
  // rebuild.
  if (panel != nullptr && MediatorShared().panel.Get() != panel) BuildShared(panel);
  SdkManager::send_event_page_show(WindowID::WindowID_Main, "SHOW");
  // Each callback added in this method is removed in OnRemoveAfter by one built from the same
  // object and method, so the two lists must be kept in step.
  ApplicationEvent::OnOnlyMain.Add(engine::Callback<void()>(this, &MainModuleMediator::OnOnlyMain));
  GameLogic::ResetMaxResolution();
  // The main music comes in a moment after the hub.
  music_.Clear();
  engine::SequencePtr music = music_.Get();
  music->AppendInterval(kMusicDelay);
  // SoundManager::Instance is tested when the delay is over, not when the sequence is set up.
  music->AppendCallback([] {
    if (SoundManager::Instance != nullptr)
      SoundManager::Instance->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eMain);
  });
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  GameLogic::SetInGame(false);
  LocalSave::GoldUpdateEvent().Add(engine::Callback<void(int64_t, int64_t)>(this, &MainModuleMediator::GoldUpdate));
  // The card badge hangs on gold as well as on cards, which is why the gold event leads to it too.
  LocalSave::CardUpdateEvent().Add(engine::Callback<void()>(this, &MainModuleMediator::UpdateCardRedCount));
  Shared& s = MediatorShared();
  for (int i = 0; i < kPages; ++i) {
    PageData* page = s.pages[static_cast<size_t>(i)].get();
    if (page == nullptr) continue;
    // The mediator lives while its window is registered; the handler is
    // replaced at the next show.
    MainModuleMediator* self = this;
    // A tap on the tab already open still ends the guide's step 0 and, for tab 0, sets the guide
    // index; only the page change is left out.
    page->AddButtonClick([self, i] {
      if (GuideManager::GuideUIBase* guide = TabGuide(i)) guide->CurrentOver(0);
      if (i == 0 && LocalSave::HasInstance() && LocalSave::Instance().mGuideData)
        LocalSave::Instance().mGuideData->SetIndex(1);
      if (i != self->currentPage) self->TouchPage(i);
    });
  }
  // The first steps of the equipment and card guides point at their tabs.
  for (int tab : {1, 3}) {
    GuideManager::GuideUIBase* guide = TabGuide(tab);
    PageData* page = s.pages[static_cast<size_t>(tab)].get();
    if (guide != nullptr && page != nullptr && page->buttonrect != nullptr)
      guide->GoNext(0, page->buttonrect->gameObject());
  }
  if (s.pager != nullptr) {
    MainModuleMediator* self = this;
    // These lambdas hold a bare pointer to the mediator, so OnRemoveAfter must clear them.
    s.pager->ValueChanged = [self](engine::Vector2 p) { self->OnValueChanged(p.x, p.y); };
    s.pager->EndDragItem = [self](int page) { self->EndDragItem(page); };
  }
  // Set directly instead of through TouchPage, which returns early when the page is unchanged and
  // would otherwise close the pages on the way.
  currentPage = kStartPage;
  if (PageData* battle = s.pages[kStartPage].get()) {
    battle->In();
    // The start button is the battle page's, there once that page is loaded.
    if (s.start == nullptr)
      if (auto* base = dynamic_cast<MainUIPageBase*>(battle->PageCtrl.get()))
        if (auto* ctrl = dynamic_cast<MainUIBattlePageCtrl*>(base->Ctrl())) s.start = ctrl->Button_Start;
  }
  if (s.pager != nullptr) s.pager->SetPage(kStartPage, false);
  // Places the tabs even when there is no start page, whose In would have done so.
  LayoutTabs();
  for (int i = 0; i < kPages; ++i)
    if (PageData* page = s.pages[static_cast<size_t>(i)].get()) page->Play("Button_Init" + std::to_string(i));
  // Comes last because it needs the bar and reads the guides' state to choose the badges.
  update_page();
}

void MainModuleMediator::OnRemoveAfter() {
  // The delayed start of the music belongs to this show and is dropped with it.
  music_.Clear();
  // The diamond-chest guide points at the hub's own controls: it goes with
  // the hub (the step it stands at stays, and is offered again here).
  if (LocalSave::HasInstance() && LocalSave::Instance().mGuideData) LocalSave::Instance().mGuideData->remove();
  ApplicationEvent::OnOnlyMain.Remove(engine::Callback<void()>(this, &MainModuleMediator::OnOnlyMain));
  LocalSave::GoldUpdateEvent().Remove(engine::Callback<void(int64_t, int64_t)>(this, &MainModuleMediator::GoldUpdate));
  LocalSave::CardUpdateEvent().Remove(engine::Callback<void()>(this, &MainModuleMediator::UpdateCardRedCount));
  // The shared parts stay for the next show of the same panel; just the handlers are taken off.
  Shared& s = MediatorShared();
  // Handlers that point at this mediator go with it.
  if (s.pager != nullptr) {
    s.pager->ValueChanged = nullptr;
    s.pager->EndDragItem = nullptr;
  }
  for (auto& page : s.pages)
    if (page) page->AddButtonClick(nullptr);
  WindowUI::CloseCurrency();
}

// An index outside the pages, or the page already open, changes nothing.
void MainModuleMediator::TouchPage(int next) {
  if (next < 0 || next >= kPages) return;
  const int o = currentPage;
  const int n = next;
  // Changed before the pager and the pages are called, so code they run already sees the new page.
  currentPage = n;
  if (n == o) return;
  Shared& s = MediatorShared();
  if (s.pager != nullptr) s.pager->SetPage(n, true);
  const std::string dir = n < o ? "Left" : "Right";
  const int step = n < o ? -1 : 1;
  // Walks from the old page up to, but not including, the new one. Going from 0 to 3 closes 0, 1
  // and 2 and logs Button_RightOut0, Button_RightOutMove1 and Button_RightOutMove2; the step below
  // then adds Button_RightIn3.
  for (int p = o; p != n; p += step) {
    PageData* page = s.pages[static_cast<size_t>(p)].get();
    if (page == nullptr) continue;
    page->Out();
    page->Play(Format(p == o ? "Button_{0}Out{1}" : "Button_{0}OutMove{1}", dir, p));
  }
  // Opened after the others have been narrowed, so the last LayoutTabs works with the final
  // widths.
  if (PageData* page = s.pages[static_cast<size_t>(n)].get()) {
    page->In();
    page->Play(Format("Button_{0}In{1}", dir, n));
  }
}

void MainModuleMediator::OnValueChanged(float x, float /*y*/) {
  engine::RectTransform* marker = MediatorShared().marker;
  if (marker == nullptr) return;
  engine::Vector2 p = marker->anchoredPosition();
  // Maps 0 to -240, 0.5 to 0 and 1 to 240; the marker's height is left as it is.
  p.x = x * 480 - 240;
  marker->SetAnchoredPosition(p);
}

void MainModuleMediator::OnOnlyMain() {
  PageData* shop = MediatorShared().pages[0].get();
  if (shop == nullptr || shop->buttonrect == nullptr || !LocalSave::HasInstance() || !LocalSave::Instance().mGuideData)
    return;
  // Another tutorial's pointer is up (the first start's, at the start
  // button): one guide at a time, this one waits for the hub's next turn.
  for (GuideOneCtrl* pointer : engine::FindObjectsOfType<GuideOneCtrl>())
    if (pointer->gameObject()->activeInHierarchy()) return;
  engine::Vector3 c[4];
  shop->buttonrect->GetWorldCorners(c);
  // Corners 0 and 2 are taken as opposite ones: (10, 20) and (110, 70) give a rectangle at (10,
  // 20) that is 100 wide and 50 high.
  LocalSave::Instance().mGuideData->CheckDiamondBox(engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y}, 0);
}

// The bar goes first because its UpdateUI unlocks the tabs, and SetRedCount writes 0 for a locked
// tab.
void MainModuleMediator::update_page() {
  if (MainDownCtrl* bar = MediatorShared().bar) bar->UpdateUI();
  UpdateShopRedCount();
  UpdateEquipRedCount();
  UpdateCardRedCount();
}

void MainModuleMediator::UpdateShopRedCount() {
  MainDownCtrl* bar = MediatorShared().bar;
  if (bar == nullptr || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  bar->SetRedNodeType(0, RedNodeType::eRedCount);
  // The badge shows the sum of both counts: one free of the first kind and two of the second make
  // 3.
  bar->SetRedCount(0, save.GetDiamondBoxFreeCount(kDiamondLarge) + save.GetDiamondBoxFreeCount(kDiamondNormal));
}

// One badge serves three counts, tried in order: wearable, new, upgradable. With 2 wearable and 5
// new pieces it shows 2 as eRedWear, and the 5 are not added.
void MainModuleMediator::UpdateEquipRedCount() {
  MainDownCtrl* bar = MediatorShared().bar;
  if (bar == nullptr) return;
  // Has to precede SetRedCount, which would turn the count of a locked tab into 0.
  bar->UpdateLock(1);
  if (!LocalSave::HasInstance() || GuideProcess(1) == 0) {
    bar->SetRedCount(1, 0);
    return;
  }
  LocalSave& save = LocalSave::Instance();
  if (int32_t wear = save.Equip_GetCanWearCount(); wear >= 1) {
    bar->SetRedNodeType(1, RedNodeType::eRedWear);
    bar->SetRedCount(1, wear);
  } else if (int32_t fresh = save.Equip_GetNewCount(); fresh >= 1) {
    bar->SetRedNodeType(1, RedNodeType::eRedNew);
    bar->SetRedCount(1, fresh);
  } else {
    // Cleared before the kind changes, so the previous count does not stand under the new one.
    bar->SetRedCount(1, 0);
    bar->SetRedNodeType(1, RedNodeType::eGreenCount);
    bar->SetRedCount(1, save.Equip_GetCanUpCount());
  }
}

void MainModuleMediator::UpdateCardRedCount() {
  MainDownCtrl* bar = MediatorShared().bar;
  if (bar == nullptr) return;
  bar->UpdateLock(3);
  bar->SetRedNodeType(3, RedNodeType::eGreenUp);
  bool on = false;
  if (LocalSave::HasInstance() && GuideProcess(3) >= 1) {
    LocalSave& save = LocalSave::Instance();
    // The badge needs all of these at once: some card below its maximum, enough gold for the next
    // draw and a high enough level. Gold is compared in 64 bits.
    on = !save.Card_GetAllMax() && save.GetGold() >= static_cast<int64_t>(save.Card_GetRandomGold()) &&
         save.GetLevel() >= save.Card_GetNeedLevel();
  }
  // Here the count is a mere on or off, not a number of cards.
  bar->SetRedCount(3, on ? 1 : 0);
}

// Both arguments are ignored, as UpdateCardRedCount reads the gold from the save.
void MainModuleMediator::GoldUpdate(int64_t /*total*/, int64_t /*change*/) { UpdateCardRedCount(); }

void MainModuleMediator::MiddleShow(bool show) {
  // The start button is known once OnRegisterEvery has found the battle page's controller; until
  // then the call does nothing.
  if (ButtonCtrl* start = MediatorShared().start) start->gameObject()->SetActive(show);
}

void MainModuleMediator::Guide() { WindowUI::ShowWindow(WindowID::WindowID_Battle); }

void MainModuleMediator::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  if (name == "MainUI_UpdatePage") {
    update_page();
  } else if (name == "MainUI_GotoShop") {
    if (currentPage != 0) TouchPage(0);
  } else if (name == "MainUI_ShopRedCountUpdate") {
    UpdateShopRedCount();
  } else if (name == "MainUI_EquipRedCountUpdate") {
    UpdateEquipRedCount();
  } else if (name == "MainUI_CardRedCountUpdate") {
    UpdateCardRedCount();
  } else if (name == "MainUI_GetGold") {
    int64_t amount = 0;
    // The pointer form of any_cast matches the exact type and gives null otherwise, so both
    // integer types are tried. With any other body the amount stays 0 and no gold flies.
    if (const auto* v = std::any_cast<int64_t>(&notification.Body))
      amount = *v;
    else if (const auto* w = std::any_cast<int>(&notification.Body))
      amount = *w;
    if (amount > 0) CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, amount, nullptr, nullptr, true);
  }
  // Runs for the names handled above as well. After "MainUI_GotoShop", for instance, the shop page
  // is already open when it receives the notification.
  for (auto& page : MediatorShared().pages)
    if (page && page->PageCtrl) page->PageCtrl->HandleNotification(notification);
}

std::any MainModuleMediator::GetEvent(const std::string& query) {
  // Pages are asked in tab order and the first answer wins. An answer holding 0 or false still
  // counts, since only an empty one is passed over.
  for (auto& page : MediatorShared().pages) {
    if (!page || !page->PageCtrl) continue;
    std::any answer = page->PageCtrl->OnGetEvent(query);
    if (answer.has_value()) return answer;
  }
  return {};
}

void MainModuleMediator::OnLanguageChange() {
  // Pages not opened yet are told too; In repeats the call whenever a page opens.
  for (auto& page : MediatorShared().pages)
    if (page && page->PageCtrl) page->PageCtrl->OnLanguageChange();
  if (MainDownCtrl* bar = MediatorShared().bar) bar->OnLanguageChange();
}

UI_REGISTER_MEDIATOR(MainModuleMediator)
