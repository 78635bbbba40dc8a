// The hit and buff senders of the battle service point: every hit, heal and
// buff reaches its target as an entity command built here by the rules of
// its source; also the floating HP-change texts and the element and hit-type
// names.
#include <map>
#include <memory>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/BattleStruct.h"
#include "entities/EBattleAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityType.h"
#include "entities/HitStruct.h"
#include "entity_view/HpChangerFlow.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "tables/Character_Char.h"
#include "tables/queries/CurveQueries.h"

namespace {

// The sign decides between healing and damage: 30 becomes Add even if Crit was given, while -30
// and 0 keep the given type.
HitType ByRule(int64_t beforehit, HitType given) { return beforehit >= 1 ? HitType::Add : given; }

// The target's own data row supplies the id that the builders pass as soundid; 0 when there is no
// target or no row.
int32_t HittedEffectOf(EntityBase* target) {
  return target != nullptr && target->m_Data != nullptr ? target->m_Data->HittedEffectID : 0;
}

// The command carries the address of a struct that lives only for the duration of this call, so a
// receiver that needs the hit later must copy it. Callers check the target for null first, as it
// is dereferenced here.
void Deliver(EntityBase* target, const HitStruct& hs) {
  target->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, BattleCommandData(&hs));
}

// The pointers are borrowed from the curve tables and not owned.
struct AnimationData {
  const engine::AnimationCurve* curves[3] = {nullptr, nullptr, nullptr};
};
std::map<HitType, AnimationData>& AnimationList() {
  static std::map<HitType, AnimationData> list;
  return list;
}

// Being a static inside a function, the reference is built on first use, so the reset entry below
// can reach it whatever the order in which static objects are set up.
engine::Ref<engine::GameObject>& CanvasNode() {
  static engine::Ref<engine::GameObject> node;
  return node;
}

// Resetting drops the cached canvas, which makes the next HpChangerCanvas call search the scene
// again.
const engine::ResetRegistry::Entry kGameLogicHitsReset("battle.GameLogicHits", [] { CanvasNode() = nullptr; });

}  // namespace

// ---- Builders ---------------------------------------------------------------------------

HitStruct GameLogic::GetHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                  const HitBulletStruct* bulletdata, HitSourceType sourcetype, EElementType element,
                                  int32_t buffid, int32_t soundid) {
  HitStruct hs;
  hs.source = source;
  hs.before_hit = beforehit;
  // before_hit holds the amount as sent, while real_hit starts at 0. The floating text shows
  // real_hit, so a struct straight from here would show 0.
  hs.real_hit = 0;
  // Every builder comes through here, so the heal rule holds for all sources, traps and body
  // contact included.
  hs.type = ByRule(beforehit, hittype);
  hs.bulletdata = bulletdata;
  hs.sourcetype = sourcetype;
  hs.element = element;
  hs.soundid = soundid;
  hs.buffid = buffid;
  return hs;
}

HitStruct GameLogic::GetBulletHitStruct(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                                        const HitBulletStruct* bulletdata, EElementType elementType) {
  // This overload takes the sound from the target's row; the one without a target takes it from
  // the caller. Both leave buffid at 0.
  return GetHitStruct(source, beforehit, hittype, bulletdata, HitSourceType::eBullet, elementType, 0,
                      HittedEffectOf(target));
}

HitStruct GameLogic::GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                        const HitBulletStruct* bulletdata, int32_t soundid, EElementType elementType) {
  return GetHitStruct(source, beforehit, hittype, bulletdata, HitSourceType::eBullet, elementType, 0, soundid);
}

HitStruct GameLogic::GetTrapHitStruct(EntityBase* target, int64_t beforehit) {
  return GetTrapHitStruct(beforehit, HittedEffectOf(target));
}

HitStruct GameLogic::GetTrapHitStruct(int64_t beforehit, int32_t soundid) {
  // A trap has no source entity, so whoever handles the hit has to cope with a null source.
  return GetHitStruct(nullptr, beforehit, HitType::Normal, nullptr, HitSourceType::eTrap, EElementType::eNone, 0,
                      soundid);
}

HitStruct GameLogic::GetBodyHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid) {
  return GetHitStruct(source, beforehit, HitType::Normal, nullptr, HitSourceType::eBody, EElementType::eNone, 0,
                      soundid);
}

HitStruct GameLogic::GetBuffHitStruct(EntityBase* source, int64_t beforehit, EElementType element, int32_t buffid) {
  return GetHitStruct(source, beforehit, HitType::Normal, nullptr, HitSourceType::eBuff, element, buffid, 0);
}

HitStruct GameLogic::GetReboundHitStruct(EntityBase* source, const HitStruct& received) {
  // The rebound sends back the amount received and keeps the source type of that hit, but drops
  // its element, bullet data and sound. A received -40 goes back as Rebound; a received 15 becomes
  // Add.
  HitStruct hs = GetHitStruct(source, received.before_hit, HitType::Rebound, nullptr, received.sourcetype,
                              EElementType::eNone, 0, 0);
  hs.type = received.before_hit < 1 ? HitType::Rebound : HitType::Add;
  return hs;
}

HitStruct GameLogic::GetSkillHitStruct(EntityBase* target, EntityBase* source, int64_t beforehit,
                                       EElementType element) {
  return GetHitStruct(source, beforehit, HitType::Normal, nullptr, HitSourceType::eSkill, element, 0,
                      HittedEffectOf(target));
}

HitStruct GameLogic::GetSkillHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid) {
  return GetHitStruct(source, beforehit, HitType::Normal, nullptr, HitSourceType::eSkill, EElementType::eNone, 0,
                      soundid);
}

// The type is Add for any value, 0 and negative ones included, where ByRule alone would turn only
// values from 1 up into Add.
HitStruct GameLogic::GetRecoverStruct(int64_t value) {
  HitStruct hs =
      GetHitStruct(nullptr, value, HitType::Add, nullptr, HitSourceType::eRecover, EElementType::eNone, 0, 0);
  hs.type = HitType::Add;
  return hs;
}

// ---- Senders --------------------------------------------------------------------------------

void GameLogic::SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                               const HitBulletStruct* bulletdata, EElementType elementType) {
  if (target == nullptr) return;
  Deliver(target, GetBulletHitStruct(target, source, beforehit, hittype, bulletdata, elementType));
}

void GameLogic::SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                               const HitBulletStruct* bulletdata, int32_t soundid, EElementType elementType) {
  if (target == nullptr) return;
  Deliver(target, GetBulletHitStruct(source, beforehit, hittype, bulletdata, soundid, elementType));
}

void GameLogic::SendHit_Trap(EntityBase* target, int64_t beforehit) {
  if (target == nullptr) return;
  Deliver(target, GetTrapHitStruct(target, beforehit));
}

void GameLogic::SendHit_Trap(EntityBase* target, int64_t beforehit, int32_t soundid) {
  if (target == nullptr) return;
  Deliver(target, GetTrapHitStruct(beforehit, soundid));
}

void GameLogic::SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit) {
  // The fixed id is the sound of body hits whose caller names none.
  SendHit_Body(target, source, beforehit, 4100001);
}

void GameLogic::SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit, int32_t soundid) {
  // Body contact may only do damage: 0 and positive amounts are dropped here, so they never reach
  // ByRule and turn into a heal. -12 goes through as a Normal hit. The other senders let any
  // amount pass.
  if (target == nullptr || beforehit >= 0) return;
  Deliver(target, GetBodyHitStruct(source, beforehit, soundid));
}

void GameLogic::SendHit_Buff(EntityBase* target, EntityBase* source, int64_t beforehit, EElementType element,
                             int32_t buffid) {
  if (target == nullptr) return;
  Deliver(target, GetBuffHitStruct(source, beforehit, element, buffid));
}

// Here target is the one who receives the rebound, and hs is the earlier hit that caused it.
void GameLogic::SendHit_Rebound(EntityBase* target, EntityBase* source, const HitStruct& hs) {
  if (target == nullptr) return;
  Deliver(target, GetReboundHitStruct(source, hs));
}

void GameLogic::SendHit_Skill(EntityBase* source, EntityBase* target, int64_t beforehit) {
  SendHit_Skill(source, target, beforehit, EElementType::eNone);
}

// The source comes first here, while the bullet, body and buff senders put the target first. As
// both are EntityBase pointers, the compiler won't notice a swap.
void GameLogic::SendHit_Skill(EntityBase* source, EntityBase* target, int64_t beforehit, EElementType element) {
  // This form needs a source as well; a skill hit without one goes through the overloads that take
  // only a target.
  if (source == nullptr || target == nullptr) return;
  Deliver(target, GetSkillHitStruct(target, source, beforehit, element));
}

void GameLogic::SendHit_Skill(EntityBase* target, int64_t beforehit) {
  if (target == nullptr) return;
  Deliver(target, GetSkillHitStruct(nullptr, beforehit, HittedEffectOf(target)));
}

void GameLogic::SendHit_Skill(EntityBase* target, int64_t beforehit, int32_t soundid) {
  if (target == nullptr) return;
  Deliver(target, GetSkillHitStruct(nullptr, beforehit, soundid));
}

void GameLogic::Send_Recover(EntityBase* target, int64_t value) {
  if (target == nullptr) return;
  Deliver(target, GetRecoverStruct(value));
}

// ---- Buffs ----------------------------------------------------------------------------------

void GameLogic::SendBuffInternal(EntityBase* target, EntityBase* source, int32_t buffid,
                                 std::optional<std::vector<float>> args) {
  // Only the target is required. The source may be null, as in the SendBuff overload without one.
  if (target == nullptr) return;
  BattleStruct::BuffStruct buff;
  buff.entity = source;
  buff.buffId = buffid;
  // Both SendBuff overloads hand over a vector, so even an empty list arrives as a present value
  // and not as nullopt.
  buff.args = std::move(args);
  // The buff is a local, so its address is good only until this command returns.
  target->ExcuteCommend(EBattleAction::EBattle_Action_Add_Buff, BattleCommandData(&buff));
}

void GameLogic::SendBuff(EntityBase* target, EntityBase* source, int32_t buffid, std::vector<float> args) {
  SendBuffInternal(target, source, buffid, std::move(args));
}

void GameLogic::SendBuff(EntityBase* target, int32_t buffid, std::vector<float> args) {
  SendBuffInternal(target, nullptr, buffid, std::move(args));
}

void GameLogic::RemoveBuff(EntityBase* target, int32_t buffid, std::vector<float> args) {
  if (target == nullptr) return;
  // No source is set: the command names the buff by its id and arguments alone.
  BattleStruct::BuffStruct buff;
  buff.buffId = buffid;
  buff.args = std::move(args);
  target->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, BattleCommandData(&buff));
}

// ---- Names ----------------------------------------------------------------------------------

EElementType GameLogic::GetElement(const std::string& value) {
  if (value == "Att_Fire") return EElementType::eFire;
  if (value == "Att_Poison") return EElementType::ePoison;
  if (value == "Att_Thunder") return EElementType::eThunder;
  if (value == "Att_Ice") return EElementType::eIce;
  return EElementType::eNone;
}

std::string GameLogic::GetHitTypeStr(HitType hType) {
  static const char* const kNames[] = {"Crit", "HeadShot", "Add", "Rebound", "Block", "Miss", "HPMaxChange"};
  // The table starts at enum value 1, hence the i - 1: value 3 gives "Add". Values outside 1 to 7
  // read as "Normal". A change to the order of HitType must be made in the table too.
  const int32_t i = static_cast<int32_t>(hType);
  return i >= 1 && i <= 7 ? kNames[i - 1] : "Normal";
}

std::string GameLogic::GetElementTypeStr(EElementType eType) {
  // These are not the names GetElement reads: "eFire" comes out here, but GetElement expects
  // "Att_Fire" and would answer eNone.
  static const char* const kNames[] = {"eThunder", "eFire", "eIce", "ePoison", "eThunderFire"};
  const int32_t i = static_cast<int32_t>(eType);
  return i >= 1 && i <= 5 ? kNames[i - 1] : "eNone";
}

// ---- HP texts and bars --------------------------------------------------------------------

void GameLogic::CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs) {
  // Buff 2090 has its own text style, which overrides the one of the hit type, even for a crit or
  // a heal.
  const std::string kind = hs.buffid == 2090 ? "PlayerSkill" : GetHitTypeStr(hs.type);
  CreateHpChanger(to, GetElementTypeStr(hs.element), hs.real_hit, kind);
  // The camera shakes for bullets and body contact from others, but not for those of the player's
  // own side, meaning the hero and entities of type Baby.
  const bool enemyShot = from != nullptr && !from->IsSelf() && from->m_Type != EntityType::Baby &&
                         (hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eBody);
  // Traps need a clause of their own, because their hits carry no source and so can't pass the
  // test above.
  if (enemyShot || hs.sourcetype == HitSourceType::eTrap) GameNode::CameraShake(GameNode::CameraShakeType::Crit);
}

void GameLogic::CreateHpChanger(EntityBase* target, const std::string& element, int64_t realHit,
                                const std::string& type) {
  HpChangerFlow::CreateHpChanger(target, element, realHit, type);
}

void GameLogic::ShowHPMaxChange(int64_t change) {
  HitStruct hs;
  // The change goes straight into real_hit, since that is the field the text shows; no command is
  // sent, so this displays the change without applying it.
  hs.real_hit = change;
  hs.type = HitType::HPMaxChange;
  // The text stands on the hero.
  engine::GameObject* self = Self();
  CreateHPChanger(nullptr, self != nullptr ? self->GetComponent<EntityBase>() : nullptr, hs);
}

engine::GameObject* GameLogic::HpChangerCanvas() {
  engine::Ref<engine::GameObject>& node = CanvasNode();
  // The search runs only while nothing is cached. A failed search leaves the reference null, so
  // the next call tries again.
  if (node == nullptr) node = engine::GameObject::Find("UIRoot2/HpChangeParent");
  return node.Get();
}

engine::GameObject* GameLogic::CreateHpSlider() {
  engine::GameObject* bar = MapEffectGet("uipanel/battleui/BattleHpOneUI");
  engine::GameObject* canvas = HpChangerCanvas();
  // Without a canvas the bar is still returned, just not moved under it; null means there was no
  // bar.
  if (bar != nullptr && canvas != nullptr) bar->transform()->SetParent(canvas->transform(), false);
  return bar;
}

const engine::AnimationCurve* GameLogic::GetHPChangerAnimation(HitType type, int32_t curve) {
  // Checked before the list is touched, so a bad index adds no entry.
  if (curve < 0 || curve > 2) return nullptr;
  // made is true only on the first request for a type; later ones skip the table lookups and read
  // the stored pointers.
  auto [it, made] = AnimationList().try_emplace(type);
  if (made) {
    // Only the first curve depends on the type. A crit uses 100016, 100014 and 100015; a type such
    // as Block starts with 100013 and shares the other two.
    const int32_t first = type == HitType::HeadShot ? 100017 : type == HitType::Crit ? 100016 : 100013;
    // The address is kept for as long as the list lives, so GetCurve must return a reference to a
    // lasting object.
    it->second.curves[0] = &TableTool::CurveQueries::GetCurve(first);
    it->second.curves[1] = &TableTool::CurveQueries::GetCurve(100014);
    it->second.curves[2] = &TableTool::CurveQueries::GetCurve(100015);
  }
  return it->second.curves[curve];
}
