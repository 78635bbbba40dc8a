// MainDownCtrl: the hub's bottom bar of five tabs: each tab's lock icon,
// image, button, label and badge, the locks handed to the main pager, and
// the bar's placement above the device's bottom inset.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "ui/widgets/RedNodeCtrl.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class ScrollRectBase;

class MainDownCtrl : public engine::Component {
 public:
  static constexpr int kTabs = 5;

  void Awake() override { init(); }
  void Start() override;
  void init();
  void SetScrollRect(ScrollRectBase* pager) { mScrollRect = pager; }
  void UpdateUI();
  void UpdateLock(int i, bool lock);
  void UpdateLock(int i);
  bool GetLock(int i) const { return Valid(i) && locks[static_cast<size_t>(i)]; }
  void SetRedNodeType(int i, RedNodeType kind);
  void SetRedCount(int i, int32_t count);
  void OnLanguageChange();

  std::array<engine::GameObject*, kTabs> locksimage{};
  std::array<engine::GameObject*, kTabs> images{};
  std::array<ButtonCtrl*, kTabs> buttons{};
  std::array<engine::Text*, kTabs> texts{};
  std::array<bool, kTabs> locks{};
  std::array<RedNodeCtrl*, kTabs> mReds{};
  ScrollRectBase* mScrollRect = nullptr;
  engine::GameObject* bottomline = nullptr;
  bool bInit = false;

 private:
  static bool Valid(int i) { return i >= 0 && i < kTabs; }
  void HandLocks();
};
