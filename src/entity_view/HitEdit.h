// HitEdit: the hit reaction on an entity's root object. It holds the white
// flash timing of a hit as a curve (rescaled to the flash length) and plays
// two small hit animations on the body: a squash ("jelly") on the body view's
// object and a push on its rotate node, restarted two frames after a
// "Normal" frame when a hit lands while the squash still plays.
#pragma once

#include <string>

#include "entities/HitEditBase.h"
#include "platform/anim/AnimationCurve.h"

namespace engine {
class Animator;
}

class HitEdit : public HitEditBase {
 public:
  enum class EHittedScaleAnimation : int {
    eNone = 0,
    jelly_likebat = 1,
    jelly_likeflower = 2,
    jelly_likestone = 3,
    jelly_likeghost = 4,
    jelly_likestonesmall1 = 5,
    jelly_likestonesmall2 = 6,
  };
  enum class EHittedPositionAnimation : int { eNone = 0, pos_likestone = 1 };
  static constexpr const char* kJellyController = "Ani/AnimatorControllers/Jelly";
  static constexpr const char* kPositionController = "Ani/AnimatorControllers/PosAni";
  // Updates between the "Normal" frame and the restarted animation.
  static constexpr int kRestartFrame = 2;

  static const char* Name(EHittedScaleAnimation a);
  static const char* Name(EHittedPositionAnimation a);

  void Init(EntityBase* entity) override;
  void DeInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DeInitHittedAnimation();
  float GetHittedWhiteByTime(float t) const;
  bool IsHittedWhiteEnd(float t) const { return t >= HittedWhiteTime; }
  void HittedAnimationCallBack();
  void HittedPosAni();
  void SprintJelly();
  void OnUpdate(float delta);
  void InitHittedWhiteCurve();
  void InitHittedAnimation();

  EntityBase* m_Entity = nullptr;
  float HittedWhiteTime = 0.3f;
  engine::AnimationCurve HittedWhiteCurve;
  float HittedWhiteMax = 1;
  engine::Animator* m_AnimatorJelly = nullptr;
  EHittedScaleAnimation HittedScaleAnimation = EHittedScaleAnimation::eNone;
  std::string mHittedScaleAnimation;
  engine::Animator* m_AnimatorPosition = nullptr;
  EHittedPositionAnimation HittedPositionAnimation = EHittedPositionAnimation::eNone;
  std::string mHittedPositionAnimation;
  bool bPlayJelly = false;
  int mPlayJellyFrame = 0;
  bool bPlayPosition = false;
  int mPlayPositionFrame = 0;
  bool isSurvivorMonster = false;

 private:
  engine::Animator* FindOrAdd(engine::GameObject* on, const char* controller);
  void Restart(engine::Animator* animator, const std::string& state);
  bool registered_ = false;
  bool madeJelly_ = false, madePosition_ = false;
};
