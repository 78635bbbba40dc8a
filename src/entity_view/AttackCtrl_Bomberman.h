// AttackCtrl_Bomberman: the bomb layer of the bomb-laying challenge. Whenever
// its entity stands still on a grid cell without a bomb for the challenge's
// bomb time, a bomb is laid on that cell; the hero's shows a ground marker
// and a wait bar.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

class AttackCtrl_Bomberman {
 public:
  // Weapon-table id of the bomb and the bomb's attack.
  static constexpr int kBombBulletId = 3033;
  static constexpr int kBombAttack = 20;

  AttackCtrl_Bomberman() = default;
  AttackCtrl_Bomberman(const AttackCtrl_Bomberman&) = delete;
  AttackCtrl_Bomberman& operator=(const AttackCtrl_Bomberman&) = delete;
  ~AttackCtrl_Bomberman();

  void Init(EntityBase* entity);
  void DeInit();
  // The entity's move notice: standing once it stops.
  void OnMove(bool moving);
  // Each turning step of the aim controller.
  void Update();
  void CreateBomb();
  void SetProgressShow(bool show);
  void SetProgressValue(float value);

  engine::Ref<engine::GameObject> groundlight;
  engine::Ref<engine::GameObject> progress;
  engine::Ref<engine::Image> mProgressCtrl;
  EntityBase* m_Entity = nullptr;
  float updatetime = 0;
  float starttime = 0;
  bool bStand = false;
  bool bProgressShow = true;
  engine::Vector3 bombpos;

 private:
  bool subscribed_ = false;
};
