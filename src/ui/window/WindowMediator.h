// WindowMediator: the mediator of one window. Registering it shows the
// window: its panel is made from "UIPanel/<name>" on first use (inside the
// shared pop-up frame for pop-up windows) or taken from the panel cache, put
// under its layer node and brought to the front. Removing it hides the panel
// and keeps it cached; the window manager's sweep destroys old cached panels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/mvc/Mediator.h"

class FrontEventCtrl;

class WindowMediator : public Mediator {
 public:
  enum class LayerType : int { eRoot = 0, eInGame, eFront, eFrontEvent, eFront2, eFront3, eFrontMask, eFrontNet };

  struct WindowCacheData {
    std::string name;
    engine::Ref<engine::GameObject> obj;
    float lasttime = 0;  // unscaled seconds since start-up at the last showing
  };

  static constexpr const char* kPanelFolder = "UIPanel/";
  static constexpr const char* kPopUpFrame = "UIPanel/ACommon/PopUpParent";
  static constexpr float kHideDelay = 0.15f;

  explicit WindowMediator(std::string uiPath);

  // The shared interests, then the window's own.
  std::vector<std::string> ListNotificationInterests() final;
  void HandleNotification(const Notification& notification) final;
  void OnRegister() final;
  void OnRemove() final;

  // Shows or hides the window without removing its mediator (the scripts).
  void WindowShowUI(bool show);
  // The panel, or null.
  engine::GameObject* Panel() const { return MonoView.Get(); }
  // The nodes the window's controller looks up, as paths below the panel's
  // root; the window manager opens no window whose template lacks one.
  virtual std::vector<std::string> RequiredNodes() const { return {}; }
  // False once the panel template could not be loaded at registration.
  bool HasPanel() const { return static_cast<bool>(MonoView); }

  // ---- Class-level: the panel cache -----------------------------------------------
  // Destroys the cached panel of a name (with its frame) and forgets it.
  static void RemoveCache(const std::string& name);
  // The layer node of a registered name.
  static engine::GameObject* GetParent(const std::string& name);
  static const std::vector<WindowCacheData>& CacheUIPanel() { return cache(); }
  // The pending delayed-hide sequence of a name, or null; ClearSeq kills it.
  static engine::SequencePtr GetSeq(const std::string& name);
  static void ClearSeq(const std::string& name);
  // Forgets every cached panel, frame and sequence (run tear-down, tests).
  static void ClearAll();
  // The clock of the cache.
  static float Now();

  const std::string UIPath;

 protected:
  virtual std::vector<std::string> OnListNotificationInterests() { return {}; }
  virtual void OnRemoveAfter() {}
  virtual void OnRegisterBefore() {}
  virtual void OnRegisterOnce() {}
  virtual void OnRegisterEvery() {}
  virtual void OnHandleNotification(const Notification& /*notification*/) {}
  virtual void OnShowWindow() {}
  virtual void OnLanguageChange() = 0;

  engine::Ref<engine::GameObject> popupparent;
  engine::Ref<FrontEventCtrl> mFrontEventCtrl;
  engine::Ref<engine::GameObject> MonoView;

 private:
  static std::vector<WindowCacheData>& cache();
  static WindowCacheData* FindCache(const std::string& name);
  void CreatePanel();
};

// The registry of window mediator kinds by class name.
#define UI_REGISTER_MEDIATOR(Derived) ENGINE_REGISTER_CLASS(Mediator, Derived)
