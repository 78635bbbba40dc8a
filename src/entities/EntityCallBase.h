// EntityCallBase: the base of every entity driven by an AI that another
// entity may have summoned (monsters, bosses, part bodies, towers, pets). It
// keeps the summoner and the AI, makes the AI by class name from the class
// registry when the entity starts ("AISurvivor" + id first in survivor-style
// runs, then "AI" + id), stops the AI's move at the death-before and tears
// the AI down with the entity's logic.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "entities/EntityBase.h"
#include "platform/core/Ref.h"

class AIBase;

class EntityCallBase : public EntityBase {
 public:
  EntityCallBase();
  ~EntityCallBase() override;

  void SetParent(EntityBase* parent) { m_Parent = parent; }
  EntityBase* GetParent() const { return m_Parent.Get(); }
  EntityBase* CallParent() const override { return m_Parent.Get(); }
  AIBase* GetAI() const { return m_AIBase.get(); }
  // The class name the AI is looked up under first (survivor-style runs).
  std::string AIClassName() const;

  void StartInit() override;
  void OnDeInitLogic() override;
  void RemoveMove() override;
  void OnDeadBefore() override;
  // A boss that is neither a split child nor summoned adds its total to the
  // run's boss bar.
  void InitBossHP() override;
  // The HP the boss bar counts for this entity. Kinds that can be bosses
  // answer it; others report the missing answer (none is counted).
  virtual std::optional<int64_t> GetBossHP();
  // New move and aim controllers of the entity view for this entity.
  void MakeControllers();

  engine::Ref<EntityBase> m_Parent;

 protected:
  // Makes and binds the AI of the entity's id; none when no class of either
  // name is registered (reported as a warning with the id).
  void CreateAI();

  std::unique_ptr<AIBase> m_AIBase;

 private:
  // An AI torn down while its own step may still be on the stack is kept
  // until the next life or the entity's end.
  std::unique_ptr<AIBase> retiredAI_;
};
