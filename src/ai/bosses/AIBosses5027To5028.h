// The bosses AI5027 and AI5028, whose play follows their health: one picks
// one of three attack sequences by its HP share each lap, the other switches
// between a blue and a green phase on every hit and lays that phase's timed
// hazards, clearing the other phase's.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/AIBase.h"
#include "ai/AIProperties.h"
#include "ai/bosses/BossKit.h"
#include "platform/core/Ref.h"

class BulletBase;
namespace engine {
class GameObject;
}

class AI5027 : public AIBase {
 public:
  AIProperties::Comps::AIProperty5027& Property() { return _aiProperty5027.Get(*this, "AIProperty5027"); }

  ActionPtr S1(int32_t n);
  ActionPtr S2();
  ActionPtr S3();
  ActionPtr S4();
  ActionPtr Q1();
  ActionPtr Q2();
  ActionPtr Q3();

 protected:
  void OnInit() override;

 private:
  ActionPtr Bracketed(int32_t weapon);
  ActionPtr Wander(float seconds);
  bosskit::Tuning<AIProperties::Comps::AIProperty5027> _aiProperty5027;
};

class AI5028 : public AIBase {
 public:
  // A hazard laid by the boss, known by the shot it was: a pooled bullet that
  // ended and went out again for another shooter is not this hazard any more.
  struct Hazard {
    engine::Ref<BulletBase> bullet;
    int32_t shot = 0;
    // The bullet still flies as the shot that was laid.
    bool Live() const;
  };

  AIProperties::Comps::AIProperty5028& Property() { return property5028.Get(*this, "AIProperty5028"); }

  engine::Ref<engine::GameObject> skillBlueFootEffect;
  engine::Ref<engine::GameObject> skillGreenFootEffect;
  float sk3Timer = 0;
  std::vector<Hazard> blueList;
  std::vector<Hazard> redList;

  void OnUpdate(float delta) override;
  // The phase from the HP share after a hit.
  void OnHitted();
  // Lays the phase's hazard and clears the other phase's.
  void FireHazard();
  // The hazards of the list that are still on the field.
  static int32_t LiveCount(const std::vector<Hazard>& list);

 protected:
  void OnInit() override;
  void OnAIDeInit() override;

 private:
  void ComputeFlyPoints();
  void ShowFoot(bool blue, bool show);
  ActionPtr Charge();
  ActionPtr SkillOne();
  ActionPtr SkillTwo();
  static void Clear(std::vector<Hazard>& list);
  static void Keep(std::vector<Hazard>& list, BulletBase* bullet);
  bool subscribed_ = false;
  bosskit::Tuning<AIProperties::Comps::AIProperty5028> property5028;
};
