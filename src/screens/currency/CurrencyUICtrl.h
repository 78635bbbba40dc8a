// The currency bar along the top of the screens between runs: keys with the
// countdown to the next one, gold, diamonds and the account level. It runs
// the key recovery while open, answers where its icons are for the fly
// animations and runs its own icon flights. One controller for the bar's
// three variants (windows 26, 28 and 32), all known by the name
// "CurrencyModuleMediator".
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/sprites/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class LegacyAnimation;
class Text;
}  // namespace engine
class ButtonCtrl;
class ProgressCtrl;
class ProgressTextCtrl;

// The account level and its experience fill.
class CurrencyLevelCtrl : public engine::Component {
 public:
  void Awake() override;
  void UpdateUI();
  engine::Text* Text_Level = nullptr;
  ProgressCtrl* mProgressCtrl = nullptr;
};

class CurrencyModuleMediator : public MediatorBase {
 public:
  static constexpr const char* kName = "CurrencyModuleMediator";

  CurrencyModuleMediator() : MediatorBase("CurrencyUIPanel") {}
  explicit CurrencyModuleMediator(std::string panel) : MediatorBase(std::move(panel)) {}
  // The open bar, whichever of the three variants it is; null without one.
  // The window system knows each variant by its own class name, so the
  // bar remembers which one is open.
  static std::shared_ptr<MediatorBase> Open();
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/Button_Key", "offset/Button_Gold", "offset/Button_Diamond", "offset/mProgressCtrl",
            "offset/mLevelCtrl"};
  }

 protected:
  std::vector<std::string> OnListNotificationInterests() override {
    return {"PUB_UI_UPDATE_CURRENCY", "UseCurrency", "GetCurrency", "UseCurrencyKey", "CurrencyKeyRotate"};
  }
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;

 private:
  static inline std::string openName_;
};

class CurrencyEquipMediator : public CurrencyModuleMediator {
 public:
  CurrencyEquipMediator() : CurrencyModuleMediator("CurrencyEquipUIPanel") {}
};

class CurrencyBattleKeyMediator : public CurrencyModuleMediator {
 public:
  CurrencyBattleKeyMediator() : CurrencyModuleMediator("CurrencyBattleKeyUIPanel") {}
};

class CurrencyUICtrl : public MediatorCtrlBase {
 public:
  static const std::map<CurrencyType, std::string>& mCurrencyPathList();

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  std::any OnGetEvent(const std::string& query) override;
  void Update() override;

  void InitUI() { UpdateCurrency(); }
  void UpdateCurrency();
  // One frame of the key recovery.
  void KeyRecover();
  void PlayUseKey();
  // The world position of the bar's icon of `type`; false (reported) when
  // the bar has no such icon.
  bool GetUseStartPos(CurrencyType type, engine::Vector3& out);
  CurrencyFlyCtrl* FlyCtrl();

  ButtonCtrl* Button_Key = nullptr;
  ButtonCtrl* Button_Gold = nullptr;
  ButtonCtrl* Button_Diamond = nullptr;
  ProgressTextCtrl* mProgressCtrl = nullptr;
  CurrencyLevelCtrl* mLevelCtrl = nullptr;
  engine::GameObject* Image_Key = nullptr;
  engine::GameObject* Image_Gold = nullptr;
  engine::GameObject* Image_Diamond = nullptr;
  engine::Text* Text_Gold = nullptr;
  engine::Text* Text_Diamond = nullptr;
  engine::Text* Text_Time = nullptr;
  engine::Text* Text_UseKey = nullptr;
  engine::GameObject* mUseKey = nullptr;
  engine::LegacyAnimation* keyrotate = nullptr;
  int64_t mKeyStartTime = 0;
  int32_t PerKeyTime = 0;

 private:
  void Fly(CurrencyType type, int64_t count, engine::Vector3 from, engine::Vector3 to, std::function<void()> callback);
  bool bound_ = false;
  std::unique_ptr<CurrencyFlyCtrl> mFlyCtrl;
  // What the bar last showed, written to the log when it changes.
  std::string shown_;
};
