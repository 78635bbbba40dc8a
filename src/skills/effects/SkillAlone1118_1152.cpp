/*
 * Creates bullets of one weapon as balls on the owner's ring, sets their attack from a ratio, and
 * lets separate effects multiply the attack of balls that already exist. The two sides meet in
 * heroBalls on the owner's action, a map from kind to balls: creation appends there, and the
 * raising effects look their kind up there at install, so balls must be listed before a raise can
 * reach them. Hero attribute changes run the attack setup again for the listed kind. Handlers
 * registered at install hold a pointer to the effect and have to be removed before it goes.
 */
#include "skills/effects/SkillAlone1118_1152.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/ServiceLink.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1118);
SKILLS_REGISTER_CLASS(SkillAlone1150);
SKILLS_REGISTER_CLASS(SkillAlone1149);
SKILLS_REGISTER_CLASS(SkillAlone1151);
SKILLS_REGISTER_CLASS(SkillAlone1152);

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

namespace {

constexpr int32_t kBreadcrumb = 8021;
constexpr int32_t kFirstBall = 1000247;
// Indexed by bullet id minus kFirstBall: id 1000249 gives index 2 and so the entry 4.
constexpr int32_t kBallElements[] = {1, 0, 4, 0, 3, 0, 2};
constexpr int32_t kFireBonusSkill = 1150030;
constexpr int32_t kFireBurnSkill = 1150031;
constexpr int32_t kFireBallWeapon = 1020009;
constexpr int32_t kGrowingBurn = 2132;
constexpr const char* kFireBall = "FireBall";

const std::vector<std::string>* ArgsOf(const TableTool::Skill_skill* row) {
  return row != nullptr ? &row->Args : nullptr;
}
// Accepts the text only if the number reaches its end: "12" gives 12, while "12a" fails and leaves
// `out` untouched. Empty text needs its own test, because there the end pointer already stands on
// the terminator.
bool ReadInt(const std::string& text, int32_t& out) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == nullptr || *end != '\0') return false;
  out = static_cast<int32_t>(v);
  return true;
}
// Follows the rule of ReadInt: "0.6" passes, "0.6x" fails and keeps the old value.
bool ReadFloat(const std::string& text, float& out) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (text.empty() || end == nullptr || *end != '\0') return false;
  out = v;
  return true;
}
// Returns the stored list itself, not a copy, or null without an owner, an action or an entry for
// the kind. Using find keeps a mere lookup from adding an empty entry.
std::vector<BulletBase*>* BallsOf(EntityBase* owner, const std::string& kind) {
  if (owner == nullptr || !owner->m_EntityAction) return nullptr;
  auto& balls = owner->m_EntityAction->heroBalls;
  auto it = balls.find(kind);
  return it != balls.end() ? &it->second : nullptr;
}
bool HeroHolds(int32_t skillId) {
  auto* hero = dynamic_cast<EntityHero*>(SkillHelper::Hero());
  return hero != nullptr && hero->GetCurHeroSkill(skillId);
}
// attack = ceil(factor x attack), on a ball still in play.
void Raise(BulletBase* ball, float factor) {
  if (ball == nullptr) return;
  // Worked in float and rounded up: attack 101 with factor 1.5 is 151.5 and becomes 152. A second
  // raise starts from that result, so raises compound.
  const auto now = static_cast<float>(ball->mBulletTransmit.GetAttack());
  ball->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(factor * now)));
}

}  // namespace

// ---- Balls --------------------------------------------------------------------------------------

void SkillAlone1118::OnInstall() {
  const std::vector<std::string>* args = ArgsOf(m_SkillData);
  // Gives null for a missing row as well as for a short list, so an absent argument and a
  // malformed one take the same fallback below.
  const auto arg = [args](size_t k) -> const std::string* {
    return args != nullptr && args->size() > k ? &(*args)[k] : nullptr;
  };
  // Without a usable id the row's icon number stands in, or 0 when there is no row. The logged
  // index counts arguments from 1.
  if (arg(0) == nullptr || !ReadInt(*arg(0), bulletid)) {
    bulletid = m_SkillData != nullptr ? m_SkillData->SkillIcon : 0;
    ServiceLink::Get().dotLogStrMsg(kBreadcrumb, SkillToString(1));
  }
  if (arg(1) == nullptr || !ReadInt(*arg(1), bulletcnt)) {
    bulletcnt = 1;
    ServiceLink::Get().dotLogStrMsg(kBreadcrumb, SkillToString(2));
  }
  if (arg(2) == nullptr || !ReadFloat(*arg(2), hitratio)) {
    hitratio = 0.6f;
    ServiceLink::Get().dotLogStrMsg(kBreadcrumb, SkillToString(3));
  }
  if (args != nullptr && args->size() > 3) ballType = (*args)[3];
  // Added to the ratio, not multiplied: 0.6 with a bonus of 0.2 gives 0.8. It is read once here,
  // so a later change of the tag does not reach this member.
  if (m_Entity != nullptr && m_Entity->m_EntityData)
    hitratio += m_Entity->m_EntityData->GetTagPercent("AllKindBallDamagePlus");
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnGoToNextRoom(); });
  EventCenter::AddEventListener<Msgs::MSGOnEntityAttributeChange>(Msgs::MSGOnEntityAttributeChange::kEventName,
                                                                  {this, &SkillAlone1118::OnEntityAttributeChange}, 0);
  // Remembered so that StopListening removes the hub listener once, and not at all if install
  // never ran.
  listening_ = true;
  // Sent before the balls are made, once per install and not per ball.
  Msgs::MSGOnAfterAddElement added;
  added.Type = GetElement(bulletid);
  EventCenter::Dispatch(added);
  // Comes last because it uses the id, count, ratio and kind read above.
  CreateBulletBase();
}

void SkillAlone1118::TakeBallsOffTheRing() {
  if (m_Entity == nullptr) return;
  for (BulletBase* ball : bulletBases)
    if (ball != nullptr) m_Entity->RemoveEncircleBall(ball->transform());
}

void SkillAlone1118::CreateBulletBase() {
  // Has to precede the clear: bulletBases is this effect's record of which transforms it put on
  // the ring.
  TakeBallsOffTheRing();
  bulletBases.clear();
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  for (int32_t i = 0; i < bulletcnt; ++i) {
    BulletBase* ball = BulletPools::Bullet().CreateBullet(m_Entity, bulletid, engine::Vector3(0, 0, 0), 0, false);
    // A weapon id without a row or template makes nothing (the bullet
    // manager reports it once).
    if (ball == nullptr) break;
    // A ball turns with the ring and never flies off on its own.
    ball->SetMoveEnable(false);
    bulletBase = ball;
    bulletBases.push_back(ball);
    SetBulletAttack(ball);
    m_Entity->AddEncircleBall(ball->transform());
    // A ball without a kind circles but is listed under none.
    if (!ballType.empty()) m_Entity->m_EntityAction->heroBalls[ballType].push_back(ball);
    // Subclasses get the ball when its attack, ring place and listing are already settled.
    OnCreateBall(ball);
  }
  // Sent once after the loop, even when the loop stopped early or the count was 0.
  Msgs::MSGOnAfterAddEncircleBall message;
  message.Type = GetElement(bulletid);
  EventCenter::Dispatch(message);
}

void SkillAlone1118::SetBulletAttack(BulletBase* ball) {
  if (ball == nullptr) return;
  Msgs::MSGOnBeforeSetEncircleBallInfo info;
  info.type = GetElement(bulletid);
  info.bullet = ball;
  info.hitratio = hitratio;
  EventCenter::Dispatch(info);
  // The ratio is read back from the message, so a value left there by a listener counts for this
  // ball. The member keeps the base ratio, and repeated calls do not pile such changes up. It must
  // be set before the attack is calculated from it.
  ball->mBulletTransmit.SetEntityAttackRatio(info.hitratio);
  ball->mBulletTransmit.CalculateAttackWithEntityAttackRatio();
  ball->mBulletTransmit.SetHitStructElement(static_cast<EElementType>(GetElement(bulletid)));
}

int32_t SkillAlone1118::GetElement(int32_t id) {
  const int32_t k = id - kFirstBall;
  // Id 1000247 gives index 0 and element 1, id 1000253 gives index 6 and element 2. Ids outside
  // these seven give 0, which is also a valid table entry.
  return k >= 0 && k < 7 ? kBallElements[k] : 0;
}

void SkillAlone1118::OnEntityAttributeChange(Msgs::MSGOnEntityAttributeChange& message) {
  // The event hub is shared, so changes on entities other than a hero are filtered out here.
  if (message.entity == nullptr || message.entity->Type() != EntityType::Hero) return;
  // Works from the list of the kind, not from bulletBases; a ball without a kind therefore keeps
  // the attack it got when made.
  std::vector<BulletBase*>* balls = BallsOf(m_Entity, ballType);
  if (balls == nullptr) return;
  for (BulletBase* ball : *balls) SetBulletAttack(ball);
}

void SkillAlone1118::OnGoToNextRoom() { ClearTrail(); }

void SkillAlone1118::ClearTrail() {
  if (bulletBase == nullptr) return;
  engine::GameObject* o = bulletBase->gameObject();
  // Drops the trail drawn before the room change, so that it does not carry over into the new
  // room; the particles are emptied and restarted for the same reason.
  for (engine::TrailRenderer* trail : o->GetComponentsInChildren<engine::TrailRenderer>(true)) trail->Clear();
  if (auto* particles = o->GetComponentInChildren<engine::ParticleSystem>(true)) {
    particles->Clear(true);
    particles->Play(true);
  }
}

// An effect that goes with its owner, uninstalled or not, leaves no handler
// behind in the event hub or the room event.
SkillAlone1118::~SkillAlone1118() { StopListening(); }

// Reached from both OnUninstall and the destructor, so it must bear a second call; by then the
// flag is down and the hub is left alone.
void SkillAlone1118::StopListening() {
  room_.Unsubscribe();
  if (listening_)
    EventCenter::RemoveEventListener<Msgs::MSGOnEntityAttributeChange>(
        Msgs::MSGOnEntityAttributeChange::kEventName, {this, &SkillAlone1118::OnEntityAttributeChange});
  listening_ = false;
}

void SkillAlone1118::OnUninstall() {
  // Listeners go first, then the ring is emptied while bulletBases still names the balls.
  StopListening();
  TakeBallsOffTheRing();
  bulletBases.clear();
}

std::string SkillAlone1118::SkillToString(int32_t idx) const {
  // Keys in the order written: an ordered JSON object.
  nlohmann::ordered_json j;
  j["Idx"] = std::to_string(idx);
  const TableTool::Skill_skill* row = m_SkillData;
  if (row != nullptr) {
    j["SkillID"] = std::to_string(row->SkillID);
    j["SkillIcon"] = std::to_string(row->SkillIcon);
    j["MarkIcon"] = row->MarkIcon;
    j["Element"] = std::to_string(row->Element);
    // List entries are numbered from 1 in their keys, so the third argument becomes "Args3".
    // Without a row the object holds "Idx" alone.
    for (size_t i = 0; i < row->Attributes.size(); ++i) j["Attributes" + std::to_string(i + 1)] = row->Attributes[i];
    for (size_t i = 0; i < row->Effects.size(); ++i)
      j["Effects" + std::to_string(i + 1)] = std::to_string(row->Effects[i]);
    for (size_t i = 0; i < row->Buffs.size(); ++i) j["Buffs" + std::to_string(i + 1)] = std::to_string(row->Buffs[i]);
    for (size_t i = 0; i < row->Debuffs.size(); ++i)
      j["Debuffs" + std::to_string(i + 1)] = std::to_string(row->Debuffs[i]);
    j["LearnEffectID"] = std::to_string(row->LearnEffectID);
    for (size_t i = 0; i < row->Args.size(); ++i) j["Args" + std::to_string(i + 1)] = row->Args[i];
  }
  return j.dump();
}

void SkillAlone1150::OnInstall() {
  const std::vector<std::string>* args = ArgsOf(m_SkillData);
  // Read before the base install, which creates the balls and calls OnCreateBall; `info` is thus
  // ready by then. Unreadable text leaves it at 0.
  if (args != nullptr && args->size() > 4) ReadFloat((*args)[4], info);
  SkillAlone1118::OnInstall();
}

// ---- Strengthening ------------------------------------------------------------------------------

void SkillAlone1149::OnInstall() {
  const std::vector<std::string>* args = ArgsOf(m_SkillData);
  // Both arguments are needed. With fewer, the kind stays empty, which also makes
  // OnMakeHitWithData pass hits through.
  if (args != nullptr && args->size() >= 2) {
    info = SkillHelper::ArgFloat((*args)[0], info);
    type = (*args)[1];
  }
  AddValue();
  if (m_Entity != nullptr && m_Entity->m_EntityAction) {
    m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone1149::OnMakeHitWithData});
    hooked_ = true;
  }
}

void SkillAlone1149::OnUninstall() {
  if (hooked_ && m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone1149::OnMakeHitWithData});
  hooked_ = false;
}

void SkillAlone1149::AddValue() {
  std::vector<BulletBase*>* balls = BallsOf(m_Entity, type);
  if (balls == nullptr) return;
  for (BulletBase* ball : *balls) {
    // The bonus adds to `info` before the multiplication: 0.5 with the bonus gives factor 1.6,
    // turning attack 101 into 162.
    const float bonus = type == kFireBall && HeroHolds(kFireBonusSkill) ? 0.1f : 0.0f;
    Raise(ball, 1 + info + bonus);
  }
}

HitStruct SkillAlone1149::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // Lets through only the owner's own damage, which is a negative real_hit, and only for the
  // fire-ball kind. The hit itself is returned unchanged on all paths.
  if (hit.source.Get() != m_Entity || m_Entity == nullptr || hit.real_hit >= 0 || type != kFireBall) return hit;
  if (!HeroHolds(kFireBurnSkill)) return hit;
  // Bullet data and its weapon row can be null, so both are tested before the weapon id is read.
  if (hit.bulletdata == nullptr || hit.bulletdata->weapon == nullptr ||
      hit.bulletdata->weapon->WeaponID != kFireBallWeapon)
    return hit;
  EntityBase* target = m_Entity->m_HatredTarget();
  // The buff is not sent again while the target already reports it.
  if (target != nullptr && !target->getBuffType(kGrowingBurn)) GameLogic::SendBuff(target, m_Entity, kGrowingBurn, {});
  return hit;
}

void SkillAlone1151::OnInstall() {
  // Without an argument `info` stays 0 and the factor is 1.
  if (m_SkillData != nullptr && !m_SkillData->Args.empty()) info = SkillHelper::ArgFloat(m_SkillData->Args[0], info);
  AddValue();
}

void SkillAlone1151::AddValue() {
  std::vector<BulletBase*>* balls = BallsOf(m_Entity, kFireBall);
  if (balls == nullptr) return;
  // Unlike SkillAlone1149 this has a fixed kind and takes no account of the hero's bonus skill.
  for (BulletBase* ball : *balls) Raise(ball, 1 + info);
}

void SkillAlone1152::OnInstall() {
  if (m_SkillData != nullptr && !m_SkillData->Args.empty()) info = SkillHelper::ArgInt(m_SkillData->Args[0], info);
  if (m_Entity != nullptr && m_Entity->m_EntityAction) {
    m_Entity->m_EntityAction->FireOnce.Add({this, &SkillAlone1152::FireOnce});
    hooked_ = true;
  }
}

void SkillAlone1152::OnUninstall() {
  // The handler does nothing, but the event holds a pointer to this effect, so it still has to
  // come off.
  if (hooked_ && m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->FireOnce.Remove({this, &SkillAlone1152::FireOnce});
  hooked_ = false;
}
