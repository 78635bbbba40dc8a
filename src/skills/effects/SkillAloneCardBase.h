// SkillAloneCardBase: what the hero's card effects share. A card attacks by
// itself on a repeating timer of the scaled game clock; a new level arrives
// as that level's skill id through the owner's card-skill hook, and the card
// rebuilds itself for it (its fields back to their starting values, then its
// "SkillCard<n>..." tags read from the running battle's hero again). A card
// that goes with its owner, uninstalled or not, stops its timers: they call
// back into it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;
namespace engine {
class GameObject;
}

class SkillAloneCardBase : public SkillAloneBase {
 public:
  // A card takes its first level id and the next ten.
  static constexpr int32_t kLevelSpan = 10;

  ~SkillAloneCardBase() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // A level id of this card rebuilds it for that level; any other is ignored.
  virtual void UpdateSkill(int32_t skillId);
  // Reads the level and the tags and starts the attack timer.
  virtual void RefreshWithId(int32_t skillId) = 0;
  // Waits `interval`, calls back, without end.
  virtual engine::SequencePtr StartRepeatingTimer(float interval, std::function<void()> callback);
  // Stops the timers and hands the shown effect back.
  virtual void ClearAll();
  virtual void UpdateAttackLogic() = 0;

  engine::SequencePtr updateSeq;
  engine::SequencePtr attackSeq;
  int32_t Lv1SkillId = 0;
  engine::Ref<engine::GameObject> curEff;

  // ---- What the cards' attacks use ----
  // Whether the owner may strike now: it lives and has a target.
  static bool StrikeAllowed(EntityBase* owner);
  // The running battle's hero and its card tags.
  static EntityBase* BattleHero();
  static float TagPercent(const std::string& name);
  static int32_t TagValue(const std::string& name);
  static void Kill(engine::SequencePtr& seq);
  // Waits `interval`, calls back, `loops` times (-1: without end).
  static engine::SequencePtr Repeating(float interval, int loops, std::function<void()> callback);
  // Hands the kept effect object back to the pool and forgets it, so a card
  // never shows, hides or hands back an object the pool has given to another.
  static void CacheEffect(engine::Ref<engine::GameObject>& eff);

 protected:
  SkillAloneCardBase(const char* name, int32_t lv1SkillId) : Lv1SkillId(lv1SkillId), name_(name) {}
  // The card's fields back to their starting values.
  virtual void ResetFields() = 0;
  // What a card adds to its install, once hooked, and takes back first at
  // its uninstall.
  virtual void OnCardInstalled() {}
  virtual void OnCardUninstalling() {}

  bool LevelAccepted(int32_t skillId) const { return skillId >= Lv1SkillId && skillId <= Lv1SkillId + kLevelSpan; }
  bool hooked_ = false;

 private:
  const char* name_;
};
