// The challenge HUD's condition panel: the view of the run's achievement
// condition, made from the template of the condition's type under the
// panel's visible part and rebuilt every frame while shown. The views of
// condition types 1001 (hits taken) and 1002 (run time) write one line each,
// green once the condition is met and red until then.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "save/LocalSave.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class AchieveConditionBase;

class BattleConditionUIBase : public engine::Component {
 public:
  static constexpr engine::Color kMetColor{0.3f, 0.85f, 0.35f, 1};
  static constexpr engine::Color kUnmetColor{0.9f, 0.25f, 0.2f, 1};

  void Init(const LocalSave::AchieveDataOne& record);
  void Refresh() { OnRefresh(); }

  int32_t mData = 0;  // the achievement record's id (the save's list may move its records)
  engine::Text* Text_Content = nullptr;

 protected:
  virtual void OnInit() {}
  virtual void OnRefresh() {}
  // The condition of the record, or null when it has none.
  AchieveConditionBase* Condition() const;
  // Writes `text` in the colour of whether the condition is met.
  void Write(const std::string& text);
};

class BattleConditionUI1001 : public BattleConditionUIBase {
 protected:
  void OnRefresh() override;
};

class BattleConditionUI1002 : public BattleConditionUIBase {
 protected:
  void OnRefresh() override;
};

class BattleLevelAchieveCtrl : public engine::Component {
 public:
  static constexpr const char* kConditionTemplate = "UIPanel/BattleUI/condition/condition{0}";

  void Awake() override;
  void Update() override;
  void Show(bool show);

  engine::GameObject* child = nullptr;
  BattleConditionUIBase* mCondition = nullptr;
  bool bShow = true;
};
