// The hub's five page objects (shop, hero, battle, talent, settings): each
// makes its holder node, loads its page panel on the first visit, finds the
// page's controller and hands it openings, closings, notifications,
// language changes and queries. Also the two small page controllers of the
// talent page (a coming-soon text) and the settings page.
#pragma once

#include <any>
#include <string>

#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/UIBase.h"

namespace engine {
class Text;
}
class ScrollRectBase;

class MainUIPageBase : public UIBase {
 public:
  MainUIPageBase(engine::GameObject* parent, std::string holder, std::string panel, bool onOffset,
                 ScrollRectBase* pager);

  void OnInitBefore() override;
  void OnInit() override;
  void OnDeInit() override {}
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string& query) override;

  MediatorCtrlBase* Ctrl() const { return ctrl_.Get(); }
  engine::GameObject* Holder() const { return holder_.Get(); }
  const std::string& HolderName() const { return holderName_; }

 protected:
  std::string holderName_;
  std::string panel_;
  bool onOffset_;
  ScrollRectBase* pager_;
  engine::Ref<engine::GameObject> holder_;
  engine::Ref<MediatorCtrlBase> ctrl_;
};

class MainUIPageShop : public MainUIPageBase {
 public:
  MainUIPageShop(engine::GameObject* parent, ScrollRectBase* pager)
      : MainUIPageBase(parent, "0_shop", "UIPanel/MainUI/0Shop", false, pager) {}
  // The shop page passes no queries on.
  std::any OnGetEvent(const std::string&) override { return {}; }
};

class MainUIPageChar : public MainUIPageBase {
 public:
  MainUIPageChar(engine::GameObject* parent, ScrollRectBase* pager)
      : MainUIPageBase(parent, "1_char", "UIPanel/MainUI/1Char", false, pager) {}
};

class MainUIPageBattle : public MainUIPageBase {
 public:
  explicit MainUIPageBattle(engine::GameObject* parent)
      : MainUIPageBase(parent, "2_battle", "UIPanel/MainUI/2Battle", true, nullptr) {}
};

class MainUIPage3 : public MainUIPageBase {
 public:
  explicit MainUIPage3(engine::GameObject* parent)
      : MainUIPageBase(parent, "3_card", "UIPanel/MainUI/3Card", false, nullptr) {}
};

class MainUIPage4 : public MainUIPageBase {
 public:
  explicit MainUIPage4(engine::GameObject* parent)
      : MainUIPageBase(parent, "4_setting", "UIPanel/MainUI/4", false, nullptr) {}
};

// The talent page: a coming-soon text.
class MainUIPage3Ctrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;
  engine::Text* Text_Soon = nullptr;
};

// The settings page: its title, the player's id and the app's version.
class MainUIPage4Ctrl : public MediatorCtrlBase {
 public:
  // The plain preference of the developer setting.
  static constexpr const char* kDevTools = "DevTools";
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override { bOpened = false; }
  void OnLanguageChange() override;
  void InitUI() { OnLanguageChange(); }

  engine::GameObject* window = nullptr;
  engine::Text* Text_Setting = nullptr;
  engine::Text* Text_UserID = nullptr;
  engine::Text* Text_Version = nullptr;
  bool bOpened = false;
};
