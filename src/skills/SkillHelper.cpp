/*
 * Gives skills and effects their lookups into the battle and the tables, their argument parsing
 * and their effect looks. Lookups answer null, 0 or a default when the run, table or row is
 * missing. The float and 32-bit ReadArg overloads hand ArgFloat or ArgInt a sentinel as fallback
 * and take its return as "unreadable", which ends in ReportBug. PutEffectOn finds the row and the
 * node, then leaves the placing to PutEffect.
 */
#include "skills/SkillHelper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "tables/TableReport.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Role_talent.h"
#include "tables/generated/Skill_Role.h"

SkillHelper& SkillHelper::Instance() {
  static SkillHelper instance;
  return instance;
}

std::map<int32_t, const TableTool::Role_talent*> SkillHelper::GetGoodsDic(
    const std::vector<const TableTool::Role_talent*>& list, int32_t roleId) {
  std::map<int32_t, const TableTool::Role_talent*> out;
  int32_t next = 0;
  // The number advances only on a match, so the keys have no gaps: for role 1, rows of roles 1, 2,
  // 1 give key 0 to the first and key 1 to the third. The map borrows the row pointers.
  for (const TableTool::Role_talent* row : list)
    if (row != nullptr && row->role_id == roleId) out[next++] = row;
  return out;
}

int32_t SkillHelper::GetCurrentRoleId() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Mode().GetCurHeroId() : ReleaseModeManager::kDefaultRole;
}

int32_t SkillHelper::GetActiveSkillIdByRoleId(int32_t roleId) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_role();
  const TableTool::Skill_Role* row = model != nullptr ? model->GetBeanById(roleId) : nullptr;
  return row != nullptr ? row->skillID : 0;
}

EntityManager* SkillHelper::Registry() {
  engine::GameObject* o = engine::GameObject::Find("EntityManager");
  return o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
}

EntityBase* SkillHelper::GetEntityByChild(engine::GameObject* body) {
  if (body == nullptr) return nullptr;
  // With a registry its answer is final, even when null; the search up the parents is only for
  // when there is none.
  if (EntityManager* m = Registry()) return m->GetEntityByChild(body);
  return body->GetComponentInParent<EntityBase>();
}

void SkillHelper::ReportBug(std::string_view name, std::string_view message) {
  engine::Log::Warning(std::string(name) + ": " + std::string(message));
  TableTool::TableReport::ReportBug(std::string(name), std::string(message), false);
}

EntityBase* SkillHelper::Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

// The whole text must be a number: "1.5x", an empty text, a leading space or a leading plus sign
// all give the fallback.
float SkillHelper::ArgFloat(std::string_view text, float fallback) {
  float v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  return ec == std::errc() && p == end ? v : fallback;
}

int32_t SkillHelper::ArgInt(std::string_view text, int32_t fallback) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec == std::errc() && p == end) return v;
  // Reached when the integer read stops early. "2.7" stops at the point, is read again as a float
  // and is cut to 2; "-2.7" gives -2.
  return static_cast<int32_t>(ArgFloat(text, static_cast<float>(fallback)));
}

namespace {

// Returns false in every case, so ReadArg can report and fail in one statement.
bool ArgProblem(std::string_view className, const std::string* text, size_t k) {
  const std::string at = "OnInstall " + std::string(className) + " argument " + std::to_string(k);
  SkillHelper::ReportBug(className, text == nullptr ? at + " is missing" : at + " is not a number: \"" + *text + "\"");
  return false;
}

}  // namespace

bool SkillHelper::ReadArg(std::string_view className, const std::string* text, size_t k, float& out) {
  const float v = text != nullptr ? ArgFloat(*text, std::numeric_limits<float>::quiet_NaN())
                                  : std::numeric_limits<float>::quiet_NaN();
  // NaN cannot collide with an ordinary number, so an argument of 0 or -1 is accepted. The text
  // "nan" parses as a float but is refused here.
  if (std::isnan(v)) return ArgProblem(className, text, k);
  out = v;
  return true;
}

bool SkillHelper::ReadArg(std::string_view className, const std::string* text, size_t k, int32_t& out) {
  // The sentinel passes through float inside ArgInt. The lowest 32-bit value is a power of two in
  // size and comes back exactly, which the highest would not. An argument of exactly that value
  // counts as unreadable.
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  const int32_t v = text != nullptr ? ArgInt(*text, kBad) : kBad;
  if (v == kBad) return ArgProblem(className, text, k);
  out = v;
  return true;
}

bool SkillHelper::ReadArg(std::string_view className, const std::string* text, size_t k, int64_t& out) {
  int32_t v = 0;
  // Reads into a 32-bit local, so `out` is written only on success.
  if (!ReadArg(className, text, k, v)) return false;
  out = v;
  return true;
}

engine::Ref<engine::GameObject> SkillHelper::PutEffect(const TableTool::Fx_fx* row, engine::Transform* parent) {
  if (row == nullptr || parent == nullptr) return {};
  engine::Ref<engine::GameObject> made(GameLogic::EffectGet(row->Path));
  if (!made) return {};
  engine::Transform* t = made->transform();
  // False keeps the local values instead of the world pose; the lines below then overwrite
  // whatever position, turn and scale the pooled object still had.
  t->SetParent(parent, false);
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  if (row->Node == kHpBarNode)
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(engine::Vector2(0, 0));
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  return made;
}

engine::Ref<engine::GameObject> SkillHelper::PutEffectOn(EntityBase* entity, int32_t fxId) {
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* row = model != nullptr ? model->GetBeanById(fxId) : nullptr;
  if (row == nullptr || entity == nullptr) return {};
  // The node needs no null check here, since PutEffect returns an empty reference for a null
  // parent.
  return PutEffect(row, entity->GetKetNode(row->Node));
}
