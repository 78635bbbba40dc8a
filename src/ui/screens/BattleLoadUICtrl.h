// The battle loading screen (window 20): covers a scene change with a show
// animation, lets the caller work while the screen is covered, then hides
// and closes itself, calling back at three fixed points. Play is paused from
// the opening until the hide starts. Its sequences run on real time.
#pragma once

#include <string>

#include "platform/tween/Sequence.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace engine

class BattleLoadMediator : public MediatorBase {
 public:
  BattleLoadMediator() : MediatorBase("BattleLoadUIPanel") {}
};

class BattleLoadUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kBannerInterval = 60.0f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void Update() override;

  // True for a first-battle loading: the loading part shows and the cameras
  // are off while the screen is covered.
  bool showLoading() const { return loaded_ && loaddata.loadingType == BattleLoadProxy::LoadingType::eFirstBattle; }

  std::string ShowAnimationName = "LoadShow", MissAnimationName = "LoadMiss";
  engine::Animator* ani = nullptr;
  engine::CanvasGroup* ani_canvasgroup = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::GameObject* loadingparent = nullptr;
  float anitime = 0;
  BattleLoadProxy::BattleLoadData loaddata;

 private:
  void InitUI();
  void Opening();
  void Closing();
  static void SetCameras(bool enabled);

  bool loaded_ = false;
  bool found_ = false;
  float bannerElapsed_ = 0;
  engine::SequencePtr seq_;
};
