// The chapter unlock window (window 21): a newly opened chapter's title,
// art, description and the skills it adds, each sliding and fading in 0.3 s
// after the other, then the tap-to-close text and the close button.
// UnlockStageSkillCtrl lays the skill icons out five to a row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class ButtonCtrl;

class UnlockStageProxy : public Proxy {
 public:
  static constexpr const char* NAME = "UnlockStageProxy";
  struct Transfer {
    int32_t StageID = 0;
  };
  explicit UnlockStageProxy(Transfer t) : Proxy(NAME, t) {}
};

class UnlockStageMediator : public MediatorBase {
 public:
  UnlockStageMediator() : MediatorBase("UnlockStageUIPanel") {}
};

class UnlockStageSkillCtrl : public engine::Component {
 public:
  static constexpr float kCell = 145;
  static constexpr float kIconStep = 0.05f;
  static constexpr float kRise = 0.2f;
  static constexpr const char* kIconTemplate = "UIPanel/MainUI/UnlockSkillOne";

  void Awake() override;
  // Appends one step per skill icon to `seq`.
  void Init(const engine::SequencePtr& seq, int32_t chapter);
  void DeInit();
  static std::vector<int32_t> Skills(int32_t chapter);
  static int GetUnlockSkillCount(int32_t chapter) { return static_cast<int>(Skills(chapter).size()); }
  // Where icon i of n stands when it has risen.
  static engine::Vector2 IconPosition(int n, int i);

  engine::GameObject* child = nullptr;
  engine::Text* Text_SkillContent = nullptr;
  std::vector<engine::Ref<engine::GameObject>> mIcons;
};

class UnlockStageUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kStep = 0.3f;
  static constexpr float kAfterSkills = 0.5f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();

  ButtonCtrl* Button_Close = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::CanvasGroup* titlecanvas = nullptr;
  engine::CanvasGroup* levelcanvas = nullptr;
  engine::CanvasGroup* infocanvas = nullptr;
  engine::CanvasGroup* skillcanvas = nullptr;
  engine::Text* Text_Close = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::GameObject* stageparent = nullptr;
  engine::Ref<engine::GameObject> stageitem;
  UnlockStageSkillCtrl* mSkillCtrl = nullptr;
  UnlockStageProxy::Transfer mTransfer;
  Zek::Util::SequencePool mSeqPool;
};
