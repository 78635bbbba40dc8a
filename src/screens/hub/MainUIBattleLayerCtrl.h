// MainUIBattleLayerCtrl: the battle page's chapter chest: where the next
// chest lies, a badge with the number of chests that can be taken now and
// a chest that turns while there is one.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class ButtonCtrl;
class RedNodeCtrl;

class MainUIBattleLayerCtrl : public engine::Component {
 public:
  // Thresholds above this mean there is no further chest.
  static constexpr int32_t kNoChest = 999999;

  void Awake() override;
  void Update() override;
  // `reached`: the total level count reached; `next`: the next chest's.
  void SetLayer(int32_t reached, int32_t next);
  void UpdateStageCount();
  void OnLanguageChange();
  // The chests that can be taken now.
  int32_t OpenCount() const { return openCount_; }
  bool Turning() const { return turning_; }

  engine::Text* Text_Stage = nullptr;
  ButtonCtrl* Button_Layer = nullptr;
  RedNodeCtrl* mRedCtrl = nullptr;
  engine::RectTransform* BoxTran = nullptr;
  engine::Text* Text_StageCount = nullptr;
  std::function<void()> OnLayerClick;
  bool bEnable = false;
  int32_t mMax = 0;

 private:
  int32_t openCount_ = 0;
  bool turning_ = false;
  float angle_ = 0;
};
