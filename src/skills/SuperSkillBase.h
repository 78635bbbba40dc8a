// SuperSkillBase: a double-tap super skill installed on the hero. It carries
// the cool-down of its `Skill_super` row on the battle clock; the numbered
// behaviours register under "SuperSkill" + id and do their one thing on use.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/ClassRegistry.h"

class EntityHero;
namespace TableTool {
class Skill_super;
}

class SuperSkillBase {
 public:
  virtual ~SuperSkillBase() = default;
  // Stores the hero, reads the id from the class name and its row, then
  // OnInit.
  virtual void Init(EntityHero& hero);
  virtual void DeInit();
  // The row's CD has passed on the battle clock since the last use (a use
  // exactly CD seconds later is allowed). No row: never.
  virtual bool CanUseSkill() const;
  // When it can be used: stamps the use and runs OnUseSkill.
  virtual void UseSkill();

  int32_t GetSkillID() const { return SkillID; }
  void SetSkillID(int32_t id) { SkillID = id; }
  const TableTool::Skill_super* GetData() const { return m_Data; }
  void SetData(const TableTool::Skill_super* data) { m_Data = data; }
  EntityHero* GetEntity() const { return m_Entity; }
  void SetEntity(EntityHero* hero) { m_Entity = hero; }
  float LastUseTime() const { return mLastUseTime; }

  using Registry = engine::ClassRegistry<SuperSkillBase>;
  // The behaviour registered as "SuperSkill" + id; none when there is no
  // such class (reported once per id).
  static std::unique_ptr<SuperSkillBase> Make(int32_t id);
  // The class name the behaviour registered under ("SuperSkill1001").
  virtual const char* ClassName() const { return "SuperSkillBase"; }

 protected:
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void OnUseSkill() {}

  float mLastUseTime = -10000.0f;
  int32_t SkillID = 0;
  const TableTool::Skill_super* m_Data = nullptr;
  EntityHero* m_Entity = nullptr;
};
