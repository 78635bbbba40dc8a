// EntityHeroAI: a hero-shaped fighter on the monsters' side. It wanders the
// room in short random walks with a wobbling heading, turns back into the
// room at its edges, stands to shoot when a walk ends and sets off again as
// soon as its shot is out.
#pragma once

#include <cstdint>
#include <memory>

#include "entities/EntityBase.h"
#include "entity_view/JoyData.h"

class AIBase;

class EntityHeroAI : public EntityBase {
 public:
  EntityHeroAI();
  ~EntityHeroAI() override;

  void StartInit() override;
  void OnInitBefore() override;
  void OnInit() override;
  void OnDeInitLogic() override;
  void InitCharacter() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  // The fighter is one of the room's opponents (the registry lists it), so
  // its death may be the one that clears the room: then it runs the room's
  // clear test, as a monster's death does.
  void OnChangeHP(EntityBase* entity, int64_t HP) override;

  void DeInitAI();
  void FellGround();
  // The weapon's wind-up ended and the shot is out: walk on.
  void OnAttackStartEnd();
  // A new walk period when the last one ran out, and a heading into the room.
  void RandomMove();
  void UpdateMove();
  // A new heading when it has just reached an edge of the room.
  void CheckJoyMove();
  void RandomJoyAngle();
  void RandomAngleAndTime();
  AIBase* GetAI() const { return m_AIBase.get(); }

  float mMoveStartAngle = 0;
  float mMoveTime = 0;
  float mNextMoveMaxTime = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t mPrevV[2] = {0, 0};
  float mJoyMoveAngle = 0;
  float mJoyTime = 0;
  float mJoyMoveMaxTime = 0;
  bool bAttack = false;
  JoyData mJoyData;
  static inline EntityHeroAI* mHeroAI = nullptr;

 private:
  std::unique_ptr<AIBase> m_AIBase;
  std::unique_ptr<AIBase> retiredAI_;
};
