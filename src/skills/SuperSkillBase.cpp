/*
 * Creates a super skill by id, ties it to the hero and its table row, and lets it act only when
 * its cool-down has passed. The expected order is Make, Init, any number of UseSkill calls, then
 * DeInit. A skill whose row is missing still initialises, but CanUseSkill then refuses every use.
 */
#include "skills/SuperSkillBase.h"

#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include "framework/driver/Updater.h"
#include "skills/SkillHelper.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_super.h"

namespace {
// Each missing class or row is told once per id.
void ReportOnce(const std::string& what, int32_t id) {
  // The set lives as long as the process, and insert reports success only for a new text and id
  // pair, so repeats stay silent.
  static std::set<std::string> told;
  if (told.insert(what + "#" + std::to_string(id)).second) SkillHelper::ReportBug("SuperSkill", what);
}
}  // namespace

std::unique_ptr<SuperSkillBase> SuperSkillBase::Make(int32_t id) {
  const std::string name = "SuperSkill" + std::to_string(id);
  const Registry& registry = Registry::Instance();
  if (!registry.Contains(name)) {
    ReportOnce("no super skill class " + name, id);
    return nullptr;
  }
  return registry.Create(name);
}

void SuperSkillBase::Init(EntityHero& hero) {
  m_Entity = &hero;
  // The last four characters of the class name.
  const std::string_view name = ClassName();
  // "SuperSkill1001" gives "1001" and so id 1001. A name that does not end in digits, such as
  // "SuperSkillBase", leaves the id at 0.
  const std::string_view digits = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  int32_t id = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), id);
  SkillID = id;
  auto* model = TableTool::LocalModelManager::Instance().Skill_super();
  m_Data = model != nullptr ? model->GetBeanById(SkillID) : nullptr;
  if (m_Data == nullptr) ReportOnce("Skill_super has no row " + std::to_string(SkillID), SkillID);
  OnInit();
}

void SuperSkillBase::DeInit() { OnDeInit(); }

bool SuperSkillBase::CanUseSkill() const {
  if (m_Data == nullptr) return false;
  // The last use starts at -10000, so with a clock starting at 0 the first use is ready at once
  // for any CD up to 10000.
  return m_Data->CD <= Zek::Util::Updater::AliveTime() - mLastUseTime;
}

void SuperSkillBase::UseSkill() {
  if (!CanUseSkill()) return;
  // Stamped before the effect runs, so an effect that calls UseSkill again meets the cool-down it
  // has just started.
  mLastUseTime = Zek::Util::Updater::AliveTime();
  OnUseSkill();
}

namespace {
// The class census counts the super skills made by name.
[[maybe_unused]] const bool kSuperSkillClassCensus =
    (SuperSkillBase::Registry::Instance().CountIn("super_skill"), true);
}  // namespace
