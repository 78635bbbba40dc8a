// AIMove1304: a boss's summoning phase. The boss hides in an invincible
// shell and calls four monsters around the world origin, 0.3 s apart; after
// 15 s, or once every summon is dead, it heals for each summon still alive,
// kills them and breaks its shell 1.5 s later.
#pragma once

#include <cstdint>
#include <vector>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}
class EntityMonsterBase;

namespace DefaultNamespace {

class AIMove1304 : public AIMoveBase {
 public:
  explicit AIMove1304(EntityBase* entity);
  ~AIMove1304() override;

  int32_t monsterId1 = 3036;
  int32_t monsterId2 = 3037;
  float duration = 15;
  float hpRecover = 0.05f;
  int32_t maxCount = 4;
  std::vector<int32_t> ids{3036, 3036, 3037, 3037};
  std::vector<engine::Ref<EntityMonsterBase>> mosntersList;
  bool isFinished = false;
  int32_t invincibleFX = 1008012;
  int32_t invincibleFXBreak = 1008011;
  engine::Ref<engine::GameObject> invincibleGO;
  float timer01 = 0, timer02 = 0, timer03 = 0;
  bool isTimer01Start = false, isTimer02Start = false;
  int32_t spawnCount = 0;

  void CheckForEnd() { SkillEnd(); }

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void Call();
  void SkillEnd();
  void SummonGone(EntityBase* summon, bool died);
  void Unhook();
  void PlayState(const char* state);
  // What this run changed on its entity, undone when the run ends early.
  bool shellUp_ = false;
  bool collidersOff_ = false;
};

}  // namespace DefaultNamespace

using DefaultNamespace::AIMove1304;
