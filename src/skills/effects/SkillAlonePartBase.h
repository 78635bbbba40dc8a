// SkillAlonePartBase: base of effects that summon a part body where a
// monster the owner killed dies, as one weighted entry of the owner's
// on-kill pool (fires on weight/100 of kills when alone). The skill's
// arguments are attribute strings: "CallID" the part-body id, "Time" its
// life in milliseconds, "Weight" the entry's weight (1 by default), the rest
// applied to every part body made.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "skills/effects/SkillAloneBase.h"
#include "tables/queries/GoodsData.h"

class SkillAlonePartBase : public SkillAloneBase {
 public:
  SkillAlonePartBase();
  ~SkillAlonePartBase() override;

  using SkillAloneBase::OnInstall;
  void OnInstall() override;

  // ---- Virtual operations after the inherited ones ----------------------------------------
  virtual void OnDeadAction(EntityBase* /*dead*/, EntityBase* /*partbody*/) {}

  int32_t partid = 0;
  float time = 0;  // seconds
  int32_t weight = 1;
  std::vector<TableTool::GoodsData::GoodData> mAttrs;

 private:
  struct Entry;
  // The pool keeps the entry for the life of the owner's numbers, past this
  // effect: it holds its own copy of what it makes, and reaches the effect's
  // hook only while the effect lives.
  std::shared_ptr<SkillAlonePartBase*> self_;
};
