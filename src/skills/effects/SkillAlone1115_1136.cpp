/*
 * Redirects skill ids as the owner learns skills, and strikes enemies once when a skill is
 * installed. Replacement is a delegate on the owner that swaps one id for another. Upgrades share
 * one hook and one map on the owner, and each install folds its pair into that map, so install
 * order decides how chains are joined. Strikes parse their arguments, start the owner's skill
 * action and search for targets in its callback, and the last effect adds a bullet on top of that.
 */
#include "skills/effects/SkillAlone1115_1136.h"

#include <memory>
#include <string>
#include <string_view>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/HittedData.h"
#include "maps/LayerManager.h"
#include "maps/RayCastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "skills/SkillObjectBase.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1115);
SKILLS_REGISTER_CLASS(SkillAlone1133);
SKILLS_REGISTER_CLASS(SkillAlone1116);
SKILLS_REGISTER_CLASS(SkillAlone1136);

namespace {
constexpr int32_t kStrikeEffect = 5000004;
constexpr int32_t kStrikeSound = 5000014;
constexpr int32_t kLandingBullet = 5426;

// The "|"-separated pieces of an argument.
std::vector<std::string_view> Pieces(const std::string* text) {
  // The pieces are views into the argument's own text and must not outlive it. "3|60|0" gives "3",
  // "60" and "0"; a text without a bar gives itself, an empty text gives one empty piece, and null
  // gives none.
  std::vector<std::string_view> out;
  if (text == nullptr) return out;
  std::string_view rest = *text;
  for (size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
    out.push_back(rest.substr(0, bar));
  out.push_back(rest);
  return out;
}

// The old and new ids of a replacement or an upgrade; false when either
// does not read.
bool ReadPair(std::string_view className, const std::string* first, const std::string* second, int32_t& from,
              int32_t& to) {
  return SkillHelper::ReadArg(className, first, 0, from) && SkillHelper::ReadArg(className, second, 1, to);
}

// The upgrade hook's answer for an owner's map: (map[id], id) when held,
// else (id, first), `first` being the old id of the upgrade that made the hook.
std::pair<int32_t, int32_t> Upgrade(const EntityBase& owner, int32_t first, int32_t skillId) {
  const auto it = owner.activeSkillDict.find(skillId);
  // With the map holding 10 to 20 and `first` 10, id 10 answers (20, 10). Id 20 is no key, so it
  // answers (20, 10) as well, and that second number is what lets an install find the chain's
  // start.
  if (it != owner.activeSkillDict.end()) return {it->second, skillId};
  return {skillId, first};
}
}  // namespace

// ---- Replacement ---------------------------------------------------------------------------------

void SkillAlone1115::OnInstall() {
  if (m_Entity == nullptr || !ReadPair(ClassName(), SkillArg(0), SkillArg(1), oldSkillId, newSkillId)) return;
  // The handler is removed later by the same object and method pair, so both calls must name the
  // same ones.
  m_Entity->OnSkillAddAction.Add(EntityBase::SkillIdDelegate::Handler(this, &SkillAlone1115::HandleSkilld));
  Init = true;
}

int32_t SkillAlone1115::HandleSkilld(int32_t skillId) { return skillId == oldSkillId ? newSkillId : skillId; }

void SkillAlone1115::OnUninstall() {
  if (!Init || m_Entity == nullptr) return;
  m_Entity->OnSkillAddAction.Remove(EntityBase::SkillIdDelegate::Handler(this, &SkillAlone1115::HandleSkilld));
  Init = false;
}

// ---- Upgrade ---------------------------------------------------------------------------------------

void SkillAlone1133::OnInstall() {
  if (m_Entity == nullptr || !ReadPair(ClassName(), SkillArg(0), SkillArg(1), oldSkillId, newSkillId)) return;
  EntityBase& owner = *m_Entity;
  if (owner.activeSkillUpAction.empty()) {
    // The hook belongs to the owner, whose map it reads, so that it outlives
    // the effect that made it; it answers as this effect's HandleSkilld.
    const int32_t first = oldSkillId;
    owner.activeSkillUpAction.Add(EntityBase::SkillUPDelegate::Handler(
        &owner, "activeSkillUp", [&owner, first](int32_t id) { return Upgrade(owner, first, id); }));
    hooked_ = true;
  } else {
    // Two lookups test whether this old id is what the hook's first id now leads to. With 10 to 20
    // stored and 20 to 30 arriving, p is (20, 10) and q is (20, 10); q's id equals the old id, so
    // the key becomes 10 and the map ends as 10 to 30. An unrelated old id 50 gives p (50, 10) and
    // q (20, 10), so it keeps its own key.
    const std::pair<int32_t, int32_t> p = owner.activeSkillUpAction.Call({oldSkillId, 0}, oldSkillId);
    const std::pair<int32_t, int32_t> q = owner.activeSkillUpAction.Call({p.second, 0}, p.second);
    if (q.first == oldSkillId) oldSkillId = p.second;
  }
  owner.activeSkillDict[oldSkillId] = newSkillId;
  Init = true;
}

std::pair<int32_t, int32_t> SkillAlone1133::HandleSkilld(int32_t skillId) {
  if (m_Entity == nullptr) return {skillId, oldSkillId};
  return Upgrade(*m_Entity, oldSkillId, skillId);
}

void SkillAlone1133::OnUninstall() {
  // Takes back its own entry while it still stands; the shared hook stays.
  if (!Init || m_Entity == nullptr) return;
  const auto it = m_Entity->activeSkillDict.find(oldSkillId);
  // The value is compared too, because a later upgrade in the chain may have overwritten this key.
  // The effect that stored 20 under 10 leaves the entry alone once it reads 30.
  if (it != m_Entity->activeSkillDict.end() && it->second == newSkillId) m_Entity->activeSkillDict.erase(it);
  Init = false;
}

// ---- Strikes ---------------------------------------------------------------------------------------

void SkillAlone1116::OnInstall() { HandleData(); }

bool SkillAlone1116::HandleData() {
  if (m_Entity == nullptr) return false;
  const std::vector<std::string_view> sector = Pieces(SkillArg(1));
  const std::vector<std::string_view> buffs = Pieces(SkillArg(2));
  // Two buffs are the minimum because AddDizziness reads entry 0 and AddBuff entry 1 without a
  // range check. The sector must have three pieces, though just the first two are used.
  if (sector.size() < 3 || buffs.size() < 2) {
    SkillHelper::ReportBug(ClassName(), "the sector needs dis|angle|x and at least two buffs");
    return false;
  }
  dis = SkillHelper::ArgFloat(sector[0], 0);
  angle = SkillHelper::ArgFloat(sector[1], 0);
  backratio = 1;
  // Cleared first so that a second call replaces the ids instead of adding to them.
  buffIdList.clear();
  for (std::string_view b : buffs) buffIdList.push_back(SkillHelper::ArgInt(b, 0));
  // The strike lands later: an effect uninstalled by then strikes nothing.
  std::weak_ptr<int> alive = life_;
  m_Entity->UseActiveSkill(
      kStrikeEffect, kStrikeSound,
      [this, alive] {
        // The callback holds a bare `this`, so the token must be tested before any member is
        // touched.
        if (!alive.expired()) FindTarget();
      },
      false);
  return true;
}

void SkillAlone1116::FindTarget() {
  EntityManager* registry = EntityManager::Current();
  if (m_Entity == nullptr || registry == nullptr) return;
  // A copy: the knock-backs and buffs may change the registry's buffer.
  const std::vector<EntityBase*> targets = registry->GetSectorEntities(*m_Entity, dis, angle, false);
  engine::GameObject* bodyNode = m_Entity->child.Get();
  // Facing comes from the child body when there is one, else from the owner's own transform;
  // GetPoint makes the same choice.
  const engine::Vector3 body =
      bodyNode != nullptr ? bodyNode->transform()->eulerAngles() : m_Entity->transform()->eulerAngles();
  for (EntityBase* target : targets) {
    if (target == nullptr) continue;
    // Each target gets its own hit data, so nothing written while handling one hit carries over to
    // the next.
    HittedData hitted(body);
    hitted.hittype = static_cast<HitType>(0);
    hitted.AddBackRatio(backratio);
    target->SetHitted(hitted);
    AddBuff(target);
    AddDizziness(target);
  }
}

void SkillAlone1116::AddBuff(EntityBase* target) { GameLogic::SendBuff(target, m_Entity, buffIdList[1], {}); }

void SkillAlone1116::AddDizziness(EntityBase* target) { GameLogic::SendBuff(target, m_Entity, buffIdList[0], {}); }

void SkillAlone1136::OnInstall() {
  // A false result means no owner or unusable arguments. GetPoint uses `m_Entity` unchecked, so it
  // must not run after that.
  if (!HandleData()) return;
  // The bullet is made during the install itself and does not wait for the strike's callback.
  BulletPools::PlayerBullet().CreateBullet(m_Entity, kLandingBullet, GetPoint(), 0);
}

engine::Vector3 SkillAlone1136::GetPoint() const {
  const engine::Vector3 from = m_Entity->position();
  engine::GameObject* body = m_Entity->child.Get();
  const engine::Vector3 dir = body != nullptr ? body->transform()->forward() : m_Entity->transform()->forward();
  float hitDistance = 0;
  engine::Vector3 point;
  engine::Collider* wall = nullptr;
  // The mask has a single layer bit, the outer wall's, so obstacles on other layers do not shorten
  // the distance.
  RayCastManager::CastMinDistance(from, dir, 1 << LayerManager::MapOutWall(), hitDistance, point, wall);
  // With `distance` 4.5, a wall 3 away puts the bullet at the wall's hit point, while a wall 6
  // away leaves it 4.5 ahead.
  if (distance > hitDistance) return point;
  return from + dir * distance;
}
