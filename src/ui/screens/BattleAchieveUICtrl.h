// The battle achievements window (69): the challenges of the run's stage,
// unfinished ones first; tapping an unfinished one starts its challenge run.
// It pauses the battle while it is up.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
namespace TableTool {
class Achieve_Achieve;
}
class ButtonCtrl;
class LocalSceneObjectPool;

class BattleAchieveMediator : public MediatorBase {
 public:
  BattleAchieveMediator() : MediatorBase("BattleAchieveUIPanel") {}
};

// One row: the challenge's number and condition, green with a mark when done.
class BattleAchieveOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int32_t achieveid);

  ButtonCtrl* mButton = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Image* Image_BG = nullptr;
  engine::Image* Image_Finish = nullptr;
  const TableTool::Achieve_Achieve* mData = nullptr;
  std::function<void(int32_t)> OnButtonClick;

 private:
  int32_t id_ = 0;
};

class BattleAchieveUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kRow = "BattleAchieveOne";

  // The stage's ids in list order: unfinished before finished, then by id.
  static std::vector<int32_t> Order(std::vector<int32_t> ids, const std::function<bool(int32_t)>& finished);
  // Leaves the run for the challenge run of `achieveid`; an id that names
  // no activity row is reported and leaves the run as it is.
  static void StartChallenge(int32_t achieveid);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override {}

  engine::ScrollRect* mScrollRect = nullptr;
  engine::GameObject* mGrid = nullptr;
  engine::GameObject* copyitems = nullptr;
  engine::GameObject* copyachieve = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  std::vector<BattleAchieveOneCtrl*> mList;
  LocalSceneObjectPool* mPool = nullptr;

 private:
  void Fill();
  bool made_ = false;
};
