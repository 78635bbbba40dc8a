// The level-up window (window 33): the level reached and the currency
// rewards it brought, each popping in 0.3 s after the other on unscaled
// time, then a tap closes it. It holds one count of the game's pause while
// open and runs its input record's close action when it closes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "screens/hub/MainUIBattleLevelCtrl.h"
#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class TapToCloseCtrl;

class LevelUpProxy : public Proxy {
 public:
  static constexpr const char* NAME = "LevelUpProxy";
  struct Transfer {
    int32_t level = 0;
    std::function<void()> onclose;
    // What reaching the level granted (shown, not granted again).
    std::vector<LevelReward> rewards;
  };
  explicit LevelUpProxy(Transfer t) : Proxy(NAME, std::move(t)) {}
};

class LevelUpMediator : public MediatorBase {
 public:
  LevelUpMediator() : MediatorBase("LevelUpUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/Text_LevelUp", "offset/LevelItem/Text_Level", "offset/rewardparent", "offset/TapToClose"};
  }
};

class LevelUpUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kStep = 0.3f;
  static constexpr float kPop = 0.225f;
  static constexpr float kRewardGap = 70;

  // Registers the input and opens window 33; false when it did not open.
  static bool Show(int32_t level, std::vector<LevelReward> rewards, std::function<void()> onclose);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();

  engine::Text* Text_LevelUp = nullptr;
  engine::GameObject* LevelUpItem = nullptr;
  engine::GameObject* LevelItem = nullptr;
  engine::Text* Text_Level = nullptr;
  engine::Text* mLineCtrl = nullptr;
  engine::GameObject* rewardparent = nullptr;
  TapToCloseCtrl* mCloseCtrl = nullptr;
  std::vector<engine::Ref<engine::GameObject>> mRewards;
  LevelUpProxy::Transfer mTransfer;
  bool mHasTransfer = false;
  bool mPaused = false;
  Zek::Util::SequencePool mSeqPool;
};
