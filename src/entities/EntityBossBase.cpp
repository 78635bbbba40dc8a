/*
 * Registers the boss classes by name and adds their start, death and boss-bar steps to the monster
 * base. Each OnInit here runs the base start first and then the boss's own extras. The GetBossHP
 * overrides pass OwnPlus a fixed list of counts and ids, so the total does not depend on which of
 * those monsters exist yet.
 */
#include "entities/EntityBossBase.h"

#include "battle/GameLogic.h"
#include "entities/EntityManager.h"
#include "entities/RegisterEntityType.h"
#include "framework/links/GameLogic.h"

namespace {
const bool kEntityBossBaseRegistered = [] {
  RegisterEntityType<EntityBossBase>("EntityBossBase");
  RegisterEntityType<EntityBoss5004>("EntityBoss5004");
  RegisterEntityType<EntityBoss5008>("EntityBoss5008");
  RegisterEntityType<EntityBoss5014>("EntityBoss5014");
  RegisterEntityType<EntityBoss5018>("EntityBoss5018");
  RegisterEntityType<EntityBoss5021>("EntityBoss5021");
  RegisterEntityType<EntityBoss5023>("EntityBoss5023");
  RegisterEntityType<EntityBoss5027>("EntityBoss5027");
  return true;
}();
}  // namespace

void EntityBossBase::OnDeadBefore() {
  EntityBase* hero = EntityManager::CurrentSelf();
  // With no hero, or a dead one, the buff is skipped but the base death step still runs.
  if (hero != nullptr && !hero->GetIsDead()) GameLogic::SendBuffInternal(hero, nullptr, kBossKillBuff, std::nullopt);
  EntityMonsterBase::OnDeadBefore();
}

void EntityBossBase::FaceRandomDiagonal() {
  const int32_t k = Zek::link::GameLogic::Random(0, 4);
  if (m_AttackCtrl) m_AttackCtrl->SetRotate(45.0f + 90.0f * static_cast<float>(k));
}

int64_t EntityBossBase::OwnPlus(std::initializer_list<std::pair<int32_t, int32_t>> parts) {
  // The qualified call reaches the monster version; a virtual call would come back to the override
  // that called OwnPlus and never end. With an own HP of 1000, two monsters of 300 and six of 100,
  // the total is 1000 + 600 + 600 = 2200.
  int64_t total = EntityMonsterBase::GetBossHP().value_or(0);
  for (const auto& [count, id] : parts) total += static_cast<int64_t>(count) * GameLogic::GetMaxHP(id);
  return total;
}

void EntityBoss5004::OnInit() {
  EntityBossBase::OnInit();
  InitAfter();
  InitDivideID();
}
std::optional<int64_t> EntityBoss5004::GetBossHP() { return OwnPlus({{2, 3008}, {4, 3009}, {8, 3010}}); }

void EntityBoss5014::OnInit() {
  EntityBossBase::OnInit();
  InitAfter();
}
std::optional<int64_t> EntityBoss5014::GetBossHP() { return OwnPlus({{2, 3058}, {4, 3059}, {8, 3060}}); }

void EntityBoss5018::OnInit() { EntityBossBase::OnInit(); }
std::optional<int64_t> EntityBoss5018::GetBossHP() { return OwnPlus({{2, 3061}, {6, 3062}}); }

void EntityBoss5027::OnInit() {
  EntityBossBase::OnInit();
  InitDivideID();
  PlayEffect(3100021);
}
std::optional<int64_t> EntityBoss5027::GetBossHP() { return OwnPlus({{6, 3073}, {12, 3074}}); }
