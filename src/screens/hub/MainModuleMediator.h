// MainModuleMediator: the hub (window 1), the root screen between runs. Five
// pages side by side in one pager with a bottom bar of five tabs; tapping a
// tab or dragging the pager changes page. It keeps three tabs' badges,
// starts on the battle page at every show and hands every notification,
// query and language change on to its page objects.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Ref.h"
#include "ui/window/UIBase.h"
#include "ui/window/WindowMediator.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class ButtonCtrl;
class MainDownCtrl;
class RedNodeCtrl;
class ScrollRectBase;

class MainModuleMediator : public WindowMediator {
 public:
  static constexpr int kPages = 5;
  static constexpr int kStartPage = 2;
  static constexpr float kTabWide = 240;
  static constexpr float kTabNarrow = 120;
  static constexpr float kMusicDelay = 0.3f;

  // One page of the hub: its tab in the bottom bar and its page object.
  struct PageData {
    PageData(int page, engine::Transform* tab, std::unique_ptr<UIBase> pageCtrl);
    void init();
    void AddButtonClick(std::function<void()> action);
    void In();
    void Out();
    void Play(const std::string& clip);

    int Page = 0;
    engine::Ref<engine::Transform> self;
    std::unique_ptr<UIBase> PageCtrl;
    engine::RectTransform* buttonrect = nullptr;
    // The tab's clips; absent on this desktop build's tabs, so the names
    // played are kept in ClipLog only.
    void* animation = nullptr;
    ButtonCtrl* buttonctrl = nullptr;
    RedNodeCtrl* redctrl = nullptr;
    bool bInit = false;
  };

  MainModuleMediator() : WindowMediator("MainUIPanel") {}

  void TouchPage(int next);
  void EndDragItem(int page) { TouchPage(page); }
  void OnValueChanged(float x, float y);
  void OnOnlyMain();
  void update_page();
  void UpdateShopRedCount();
  void UpdateEquipRedCount();
  void UpdateCardRedCount();
  void GoldUpdate(int64_t total, int64_t change);
  void MiddleShow(bool show);
  void Guide();
  std::any GetEvent(const std::string& query) override;
  int CurrentPage() const { return currentPage; }

  // ---- Class-wide: built once with the panel, kept across shows ----
  static ScrollRectBase* mScrollRect();
  static engine::RectTransform* mButtonFront();
  static std::array<std::unique_ptr<PageData>, kPages>& mPageDatas();
  static MainDownCtrl* mDownCtrl();
  static ButtonCtrl* Button_Start();
  // The clips the tabs played, oldest first.
  static std::vector<std::string>& ClipLog();
  // Forgets the class-wide parts (a new panel builds them again).
  static void ResetShared();
  // The game starts at the hub (the desktop game) rather than straight in
  // the chapter (the auto-pilot and scripted runs).
  static bool StartAtHub() { return startAtHub_; }
  static void SetStartAtHub(bool hub) { startAtHub_ = hub; }
  // The challenge a run outside the hub starts in instead of the chapter
  // (0: the chapter), and whether the game refused to start it.
  static int32_t ChallengeToStart() { return challengeToStart_; }
  static void SetChallengeToStart(int32_t id) { challengeToStart_ = id; }
  static bool ChallengeRefused() { return challengeRefused_; }
  static void SetChallengeRefused(bool refused) { challengeRefused_ = refused; }

 protected:
  std::vector<std::string> OnListNotificationInterests() override;
  void OnRegisterBefore() override;
  void OnRegisterOnce() override {}
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

 private:
  static void BuildShared(engine::GameObject* panel);
  int currentPage = kStartPage;
  // The show's music delay, killed when the hub closes.
  Zek::Util::SequencePool music_;
  static inline bool startAtHub_ = false;
  static inline int32_t challengeToStart_ = 0;
  static inline bool challengeRefused_ = false;
};
