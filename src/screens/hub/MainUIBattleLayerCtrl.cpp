/*
 * Shows where the next chapter chest lies and moves the chest picture in two independent ways. The
 * owner passes two level totals to SetLayer, which stores the threshold, feeds the badge and sets
 * turning_, the flag Update reads each frame. The bob is a tween made once in Awake that writes
 * the anchored position, while Update writes the rotation, so the two don't overwrite each other.
 * The stage text is rebuilt from the stored threshold, so a language change needs no new numbers.
 */
#include "screens/hub/MainUIBattleLayerCtrl.h"

#include "screens/hub/HubParts.h"

#include <cmath>
#include <string>

#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/stages/Stage.h"
#include "tables/Box_ChapterBoxModel.h"
#include "tables/generated/LocalModelManager.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"

namespace {
using hubparts::Part;
}  // namespace

void MainUIBattleLayerCtrl::Awake() {
  Text_Stage = Part<engine::Text>(transform(), "Text_Stage");
  Button_Layer = Part<ButtonCtrl>(transform(), "Button_Layer");
  mRedCtrl = Part<RedNodeCtrl>(transform(), "Button_Layer/RedNode");
  BoxTran = Part<engine::RectTransform>(transform(), "Button_Layer/Box");
  Text_StageCount = Part<engine::Text>(transform(), "Text_StageCount");
  if (Button_Layer != nullptr) {
    Button_Layer->SetDepondNet(true);
    engine::Ref<MainUIBattleLayerCtrl> self(this);
    // Holds a Ref instead of a bare this, so a click after the component is gone does nothing.
    // OnLayerClick is looked up at the click and may therefore be set after Awake.
    Button_Layer->onClick = [self] {
      if (MainUIBattleLayerCtrl* c = self.Get())
        if (c->OnLayerClick) c->OnLayerClick();
    };
  }
  if (BoxTran != nullptr) {
    const float delay = GameLogic::Random(0.0f, 1.0f);
    engine::RectTransform* box = BoxTran;
    engine::Ref<engine::GameObject> owner(gameObject());
    // The resting height is read before the tween moves the box: a box at 10 swings between 10 and
    // 17, 1.4 s each way, without end.
    const float y = box->anchoredPosition().y;
    auto bob = engine::Tweens::To([box, owner] { return owner ? box->anchoredPosition().y : 0.0f; },
                                  [box, owner](const float& v) {
                                    if (!owner) return;
                                    engine::Vector2 p = box->anchoredPosition();
                                    p.y = v;
                                    box->SetAnchoredPosition(p);
                                  },
                                  y + 7, 1.4f);
    bob->SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo).SetDelay(delay);
    bob->SetLink(engine::Ref<engine::Object>(gameObject()));
  }
}

void MainUIBattleLayerCtrl::Update() {
  // The chest turns while there is one to take.
  if (!turning_ || BoxTran == nullptr) return;
  // angle_ is a phase in degrees, not the tilt: at 90 a second a full swing takes 4 s, and phase
  // 90 tilts the chest by 12 degrees, phase 270 by -12. Taking off 360 keeps the number small
  // without a jump in the sine.
  angle_ += 90 * engine::Time::unscaledDeltaTime();
  if (angle_ > 360) angle_ -= 360;
  BoxTran->transform()->SetLocalEulerAngles({0, 0, 12 * std::sin(angle_ * 3.14159265f / 180)});
}

void MainUIBattleLayerCtrl::SetLayer(int32_t reached, int32_t next) {
  mMax = next;
  bEnable = reached >= next;
  UpdateStageCount();
  const int32_t taken =
      LocalSave::HasInstance() && LocalSave::Instance().mStage ? LocalSave::Instance().mStage->BoxLayerID : 0;
  openCount_ = TableTool::LocalModelManager::Instance().Box_ChapterBox()->GetOpenCount(reached, taken);
  if (mRedCtrl != nullptr) {
    mRedCtrl->SetType(RedNodeType::eRedCount);
    mRedCtrl->SetValue(openCount_);
  }
  turning_ = openCount_ > 0;
  // Update stops writing the rotation once turning_ is false, so the chest is set upright here, or
  // it would stay at its last tilt. Phase 0 lets the next swing start from upright.
  if (!turning_ && BoxTran != nullptr) {
    angle_ = 0;
    BoxTran->transform()->SetLocalEulerAngles({0, 0, 0});
    BoxTran->transform()->SetLocalScale({1, 1, 1});
  }
}

void MainUIBattleLayerCtrl::UpdateStageCount() {
  if (Text_StageCount == nullptr) return;
  int32_t c = 0, l = 0;
  LocalSaveParts::Stage::GetLayerBoxStageLayer(mMax, c, l);
  Text_StageCount->SetText(
      LanguageManager::Instance().GetLanguageByTID("Main_StageCount", {std::to_string(c) + "-" + std::to_string(l)}));
  // A threshold above kNoChest hides the line, and a later real one brings it back with its text
  // already set.
  Text_StageCount->gameObject()->SetActive(mMax <= kNoChest);
}

void MainUIBattleLayerCtrl::OnLanguageChange() {
  if (Text_Stage != nullptr) Text_Stage->SetText(LanguageManager::Instance().GetLanguageByTID("Main_StageChest"));
  UpdateStageCount();
}

namespace {
const bool kMainUIBattleLayerCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainUIBattleLayerCtrl>("MainUIBattleLayerCtrl");
  return true;
}();
}  // namespace
