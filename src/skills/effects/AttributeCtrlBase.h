// AttributeCtrlBase: the base of every skill effect behaviour, one
// Skill_alone row installed on one entity by its skill. Install applies the
// row's attribute strings and shows its effect object, then calls the
// effect's install hook; Uninstall undoes exactly that, once. Effects have no
// per-frame step: what their hooks subscribe they unsubscribe at uninstall.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entities/EntityParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/SkillObjectBase.h"
#include "tables/queries/GoodsData.h"

namespace TableTool {
class Skill_alone;
class Skill_skill;
}  // namespace TableTool
class EntityBase;

class AttributeCtrlBase : public SkillObjectBase {
 public:
  // Called only by the owning skill: binds the rows, applies the row's
  // attributes with +1, places the effect object and calls OnInstall (with
  // the arguments when there are any).
  void Install(EntityBase* entity, const TableTool::Skill_skill* skilldata, const TableTool::Skill_alone* skill,
               const SkillArgs& args);
  // Only while installed: the effect object back to its pool, the attributes
  // with -1, then OnUninstall. A second call does nothing.
  void Uninstall();

  // The class name the effect was made by ("SkillAlone2038") and its last
  // four characters as a number (2038; 0 when they are not one).
  const std::string& ClassName() const { return _className; }
  int32_t ClassID() const { return _classid; }
  // Set by the maker before Install.
  void SetClassName(std::string name) { _className = std::move(name); }
  bool IsInstalled() const { return bInit; }

  const TableTool::Skill_alone* m_Data = nullptr;
  const TableTool::Skill_skill* m_SkillData = nullptr;

  // ---- Virtual operations, in slot order -----------------------------------------------
  // The one with arguments forwards to the one without by default.
  virtual void OnInstall(const SkillArgs& /*args*/) { OnInstall(); }
  virtual void OnInstall() {}
  virtual void OnUninstall() {}

 protected:
  void ExcuteAttributes();
  void InstallAttrs(int32_t symbol);
  void CreateEffect();
  void RemoveEffect();
  // Skill argument k as text, or null past the end.
  const std::string* SkillArg(size_t k) const;

  EntityBase* m_Entity = nullptr;  // the owner, which outlives its skills
  std::string _className;
  int32_t _classid = 0;
  std::vector<TableTool::GoodsData::GoodData> list;
  engine::Ref<engine::GameObject> effect;
  bool bInit = false;
};
