// Boss 5012's leap onto where the hero is heading, its steering beam volley
// that turns after a running hero at most a set angle per beam, and the
// split pair of monster 3037 with a second aim line at a random side angle.
#pragma once

#include <memory>
#include <vector>

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/WeaponLife.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/RedLineCtrl.h"
#include "weapons/WeaponBase.h"

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

// Leaps over 0.4221 s onto the hero's position 0.5 s ahead, untouchable and
// flying over stones and water, and fires its landing shot 0.33 s later.
class Weapon5309 : public WeaponLife<> {
 public:
  ~Weapon5309() override;
  float totalRiseTime = 0.63f;
  int32_t fxs[3] = {6000007, 6000008, 6000009};
  std::vector<engine::Ref<engine::GameObject>> fxCache;
  bool Airborne() const { return airborne_.Airborne(); }
  void AttackAsync();
  void JumpAttack(engine::Vector3 landing, float riseTime);
  void CreateBullet(engine::Vector3 /*ignored*/);

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& /*args*/) override { AttackAsync(); }
  void OnUnInstall() override;

 private:
  void Fx(int32_t id);
  void Land();
  std::shared_ptr<engine::Tween> leap_;
  LeapAirborne airborne_;
};

// Six beams from bullet node 0, frameShoot[i] frames of 0.033 s apart; after
// each the shooter turns toward the hero's position 0.4 s ago by at most the
// turn limit, and the next beam goes that way.
class Weapon5310 : public WeaponBase {
 public:
  std::vector<int32_t> frameShoot = {8, 9, 8, 10, 6, 1};
  engine::Vector3 targetPos;
  engine::Vector3 toHeroDir;
  std::unique_ptr<RedLineCtrl> mRedLinesCtrl;
  virtual void AttackLaser(int count, float limit);
  void RemoveRedLine();
  // The heading the steer step turns to: from `from` toward `to` by at most `limit`.
  static float Steer(float from, float to, float limit);

 protected:
  void OnInit() override;
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
  void Shot();
  void SteerStep(float limit);
};

// Two beams at once: one at the hero and one offsetAngle (20 to 45 either
// way) to its side, both announced by aim lines from install.
class Weapon5313 : public Weapon5310 {
 public:
  float offsetAngle = 0;
  std::unique_ptr<RedLineCtrl> mRedLinesCtrl1;
  std::unique_ptr<RedLineCtrl> mRedLinesCtrl2;
  void AttackLaser(int count, float limit) override;
  void RemoveRedLines();

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};
