// The challenges window (window 42): the ladder of numbered challenges as a
// row of stops and, over it, the card of the player's current challenge with
// its goal, extra conditions and reward and the button that starts it. Right
// after a win the window opens on the beaten challenge and moves on to the
// new one. ChallengeOneCtrl is one stop, ChallengeInfoCtrl the card.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace TableTool {
class Stage_Level_activity;
}
class ButtonCtrl;
class ChallengeConditionUICtrl;
class ScrollRectBase;

class ChallengeMediator : public MediatorBase {
 public:
  ChallengeMediator() : MediatorBase("ChallengeUIPanel") {}
};

class ChallengeOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int32_t index, const TableTool::Stage_Level_activity& data, int32_t count);

  engine::Text* Text_ID = nullptr;
  engine::GameObject* dots = nullptr;
  int32_t mIndex = 0;
  int32_t mData = 0;  // the row's id
};

class ChallengeInfoCtrl : public engine::Component {
 public:
  static constexpr int32_t kStartSound = 1000003;

  void Awake() override;
  void Init(int32_t id);
  void OnClickChallenge();
  // The start of a challenge: the window closes, the run record prepares
  // the challenge and takes its game mode, and the battle window opens.
  // False (reported) when `id` is no challenge of the content.
  static bool StartChallenge(int32_t id);

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_SuccessContent = nullptr;
  engine::Text* Text_Success = nullptr;
  engine::Text* Text_RewardContent = nullptr;
  engine::Text* Text_RewardCount = nullptr;
  engine::Image* Image_RewardIcon = nullptr;
  engine::Text* Text_ChallengeButton = nullptr;
  ButtonCtrl* Button_Challenge = nullptr;
  ChallengeConditionUICtrl* mConditionUICtrl = nullptr;
  int32_t m_ID = 0;
};

class ChallengeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kFirstID = 2101;
  static constexpr float kInfoSeconds = 0.25f;
  static constexpr float kEntryDelay = 0.5f;
  static constexpr float kStopWidth = 220;
  static constexpr const char* kStopTemplate = "UIPanel/ChallengeUI/ChallengeOne";
  // Asks the scripts to put up the battle screen of a run started here.
  static constexpr const char* kBattleScreenMessage = "{\"funcid\":62}";

  void OnInit() override;
  void OnOpen() override { InitUI(); }
  void OnClose() override;
  void InitUI();
  void PlayInfo(bool show);
  void MoveToNext();
  // The challenge the window shows for a saved id: past the last row (every
  // challenge beaten) the last one stays on show.
  int32_t ShownID(int32_t id) const;
  std::vector<ChallengeOneCtrl*> Stops() const;

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  ChallengeInfoCtrl* mInfoCtrl = nullptr;
  ScrollRectBase* mScrollRect = nullptr;
  engine::GameObject* copyitems = nullptr;
  std::vector<engine::Ref<engine::GameObject>> mPool;
  std::vector<const TableTool::Stage_Level_activity*> mList;
  int32_t mCurrentID = 0;

 private:
  void Page(int32_t id, bool animated, std::function<void()> finish = nullptr);
  void Mask(bool show);
  bool built_ = false;
  bool masked_ = false;
  size_t used_ = 0;
  Zek::Util::SequencePool mSeqPool;
};
