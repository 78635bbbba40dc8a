// Dodge, blow, HP-share and walking reactions of the owner.
#include "skills/effects/SkillAlone1002_1112.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/pools/AutoTimers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1002);
SKILLS_REGISTER_CLASS(SkillAlone1004);
SKILLS_REGISTER_CLASS(SkillAlone1052);
SKILLS_REGISTER_CLASS(SkillAlone1053);
SKILLS_REGISTER_CLASS(SkillAlone1057);
SKILLS_REGISTER_CLASS(SkillAlone1066);
SKILLS_REGISTER_CLASS(SkillAlone1081);
SKILLS_REGISTER_CLASS(SkillAlone1087);
SKILLS_REGISTER_CLASS(SkillAlone1088);
SKILLS_REGISTER_CLASS(SkillAlone1103);
SKILLS_REGISTER_CLASS(SkillAlone1106);
SKILLS_REGISTER_CLASS(SkillAlone1107);
SKILLS_REGISTER_CLASS(SkillAlone1109);
SKILLS_REGISTER_CLASS(SkillAlone1110);
SKILLS_REGISTER_CLASS(SkillAlone1112);

namespace {

// Silent reads: false when the text is missing or not a number.
bool TryFloat(const std::string* text, float& out) {
  if (text == nullptr) return false;
  // NaN is the fallback because no readable number equals it, so a written 0 still counts as a
  // value. On failure out keeps what it held before.
  const float v = SkillHelper::ArgFloat(*text, std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(v)) return false;
  out = v;
  return true;
}

// Works like TryFloat, but int32 has no NaN, so the lowest value marks a failed read. A text that
// really holds -2147483648 is therefore refused as well.
bool TryInt(const std::string* text, int32_t& out) {
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  if (text == nullptr) return false;
  const int32_t v = SkillHelper::ArgInt(*text, kBad);
  if (v == kBad) return false;
  out = v;
  return true;
}

// Used in the report texts; 0 stands for an effect installed without a skill row.
int32_t SkillAlone1002_1112SkillIdOf(const AttributeCtrlBase& e) {
  return e.m_SkillData != nullptr ? e.m_SkillData->SkillID : 0;
}

// Counts 0 without a skill row, so a length check covers the missing row and the short argument
// list in one test.
size_t ArgCount(const AttributeCtrlBase& e) { return e.m_SkillData != nullptr ? e.m_SkillData->Args.size() : 0; }

bool Alive(const EntityBase* e) { return e != nullptr && !e->GetIsDead(); }

}  // namespace

// ---- Attribute switch ---------------------------------------------------------------------------

bool SkillAloneAttrSwitch::SetAttribute(const std::string& text) {
  // A false return can leave data_add overwritten while addatt and data_remove keep their old
  // content. The callers return before they hook their event in that case, so Switch is not
  // reached with a half-set pair.
  if (text.empty()) return false;
  data_add = TableTool::GoodsData::GetGoodData(text);
  if (!data_add.wellFormed || data_add.goodType.empty()) return false;
  addatt = text;
  data_remove = data_add;
  // Only the value changes sign; the attribute type stays the same. A bonus of value 10 is taken
  // back by the same attribute with value -10.
  data_remove.value = -data_add.value;
  return true;
}

void SkillAloneAttrSwitch::Switch(bool on) {
  // Events repeat the same condition many times, so only a change of state goes on. With no entity
  // or data the flag stays as it was, and a later call can still do the work.
  if (on == bAdded || m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // The flag turns before the attributes change, so a nested call with the same condition would
  // end at the test above instead of adding the bonus twice.
  bAdded = on;
  m_Entity->m_EntityData->ExcuteAttributes(on ? data_add : data_remove);
}

// ---- Dodges ---------------------------------------------------------------------------------------

void SkillAlone1002::OnInstall() {
  // ReadArg is given the class name and argument index, unlike the silent TryInt used by
  // SkillAlone1110. If the read fails, hooked_ stays false and OnUninstall has nothing to remove.
  if (m_Entity == nullptr || !SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, buffid)) return;
  hooked_ = true;
  m_Entity->OnMiss.Add({this, &SkillAlone1002::OnMiss});
}

void SkillAlone1002::OnUninstall() {
  // Removal names the same object and method pair that was added; change both places together.
  if (hooked_ && m_Entity != nullptr) m_Entity->OnMiss.Remove({this, &SkillAlone1002::OnMiss});
  hooked_ = false;
}

// The first entity receives the buff and the second is its source, so here the owner is both.
void SkillAlone1002::OnMiss() { GameLogic::SendBuff(m_Entity, m_Entity, buffid, {}); }

void SkillAlone1004::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnMiss.Add({this, &SkillAlone1004::OnMiss});
}

void SkillAlone1004::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnMiss.Remove({this, &SkillAlone1004::OnMiss});
}

void SkillAlone1004::OnMiss() {
  const engine::Vector3 at = m_Entity->position() + engine::Vector3{0, 1, 0};
  // The four yaws are fixed world headings a quarter turn apart; the owner's facing is not added
  // here. The bullets start one unit above its position.
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) BulletPools::Bullet().CreateBullet(m_Entity, kBullet, at, yaw);
}

void SkillAlone1110::OnInstall() {
  // An unreadable id leaves the effect without a handler and without a report.
  if (m_Entity == nullptr || !TryInt(SkillArg(0), buffId)) return;
  bInit = true;
  m_Entity->OnMiss.Add({this, &SkillAlone1110::OnMissDamge});
}

void SkillAlone1110::OnUninstall() {
  if (bInit && m_Entity != nullptr) m_Entity->OnMiss.Remove({this, &SkillAlone1110::OnMissDamge});
  bInit = false;
}

void SkillAlone1110::OnMissDamge() { GameLogic::SendBuff(m_Entity, m_Entity, buffId, {}); }

// ---- Blows taken ----------------------------------------------------------------------------------

SkillAlone1052::~SkillAlone1052() { action.Clear(); }

void SkillAlone1052::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnHitted.Add({this, &SkillAlone1052::OnHitted});
}

void SkillAlone1052::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnHitted.Remove({this, &SkillAlone1052::OnHitted});
  // Bullets still waiting hold this object in their callbacks, so the pool is cleared here as well
  // as in the destructor.
  action.Clear();
}

void SkillAlone1052::OnHitted(EntityBase* /*hitter*/, int64_t /*value*/) {
  for (int k = 0; k < 8; ++k) {
    const float wait = GameLogic::Random(0.0f, 0.5f);
    // Bullet k is centred on 45 * k degrees and strays up to 30 to either side: k = 1 covers 15 to
    // 75 and k = 2 covers 60 to 120. Neighbouring sectors overlap, so the ring is uneven.
    const float yaw = GameLogic::Random(-30.0f, 30.0f) + 45.0f * static_cast<float>(k);
    engine::SequencePtr seq = action.Get();
    seq->AppendInterval(wait);
    // Wait and yaw are drawn when the blow lands, but the position is read when the wait ends. The
    // bullet thus leaves from where the owner is by then, and the owner must be tested again.
    seq->AppendCallback([this, yaw] {
      if (m_Entity == nullptr) return;
      BulletPools::Bullet().CreateBullet(m_Entity, kBullet, m_Entity->position() + engine::Vector3{0, 1, 0}, yaw);
    });
  }
}

void SkillAlone1053::OnInstall() {
  // All conditions are checked before the interval is touched, so hooked_ means that both the
  // added time and the handler are in place.
  if (m_Entity == nullptr || !m_Entity->m_EntityData || !SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, time))
    return;
  hooked_ = true;
  m_Entity->m_EntityData->Modify_HittedInterval(time);
  m_Entity->OnHitted.Add({this, &SkillAlone1053::OnHitted});
}

void SkillAlone1053::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity == nullptr) return;
  // Subtracts the stored seconds, so time must not change between install and uninstall.
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_HittedInterval(-time);
  m_Entity->OnHitted.Remove({this, &SkillAlone1053::OnHitted});
}

void SkillAlone1053::OnHitted(EntityBase* /*hitter*/, int64_t /*value*/) {
  engine::GameObject* look = GameLogic::EffectGet(kLook);
  if (look == nullptr) return;
  engine::Transform* t = look->transform();
  // The look is hung on the body's effect mask when there is a body. Its local position, rotation
  // and scale are reset afterwards, because they are relative to the new parent.
  if (BodyMaskBase* body = m_Entity->m_Body.Get()) t->SetParent(body->EffectMask(), false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale({1, 1, 1});
  // The look lasts for the owner's whole hit interval, which includes the seconds added at install
  // and whatever else makes it up. The effect's own seconds serve only when the data is gone.
  if (auto* despawn = look->GetComponent<AutoDespawn>())
    despawn->SetDespawnTime(m_Entity->m_EntityData ? m_Entity->m_EntityData->HittedInterval : time);
}

void SkillAlone1057::OnInstall() {
  if (m_Entity != nullptr) m_Entity->OnHitted.Add({this, &SkillAlone1057::OnHitted});
}

void SkillAlone1057::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnHitted.Remove({this, &SkillAlone1057::OnHitted});
}

void SkillAlone1057::OnHitted(EntityBase* hitter, int64_t /*value*/) {
  // A hitter that is null or already dead gets nothing, for example when its blow lands after its
  // death.
  if (Alive(hitter)) GameLogic::SendBuff(hitter, m_Entity, kBuff, {});
}

void SkillAlone1066::OnInstall() {
  // A missing argument is reported, while one that is present but unreadable ends silently at the
  // TryInt below.
  if (ArgCount(*this) < 1) {
    SkillHelper::ReportBug("SkillAlone1066",
                           fmt::format("SkillAlone1066 m_SkillData.Args.Length = {}", ArgCount(*this)));
    return;
  }
  if (m_Entity == nullptr || !TryInt(SkillArg(0), debuffid)) return;
  hooked_ = true;
  m_Entity->OnHitted.Add({this, &SkillAlone1066::OnHitted});
}

void SkillAlone1066::OnUninstall() {
  if (hooked_ && m_Entity != nullptr) m_Entity->OnHitted.Remove({this, &SkillAlone1066::OnHitted});
  hooked_ = false;
}

void SkillAlone1066::OnHitted(EntityBase* hitter, int64_t /*value*/) {
  // This shorter call passes no source entity, unlike the one in SkillAlone1057.
  if (Alive(hitter)) GameLogic::SendBuff(hitter, debuffid, {});
}

void SkillAlone1109::OnInstall() {
  if (m_Entity == nullptr || !TryInt(SkillArg(0), buffId)) return;
  bInit = true;
  m_Entity->OnChangeHPAction.Add({this, &SkillAlone1109::OnChangeHP});
}

void SkillAlone1109::OnUninstall() {
  if (bInit && m_Entity != nullptr) m_Entity->OnChangeHPAction.Remove({this, &SkillAlone1109::OnChangeHP});
  bInit = false;
}

void SkillAlone1109::OnChangeHP(int64_t /*current*/, int64_t /*max*/, float /*share*/, int64_t change) {
  // A loss arrives as a negative change, so a blow of 30 comes as -30. Healing and a change of 0
  // give no buff.
  if (change < 0) GameLogic::SendBuff(m_Entity, m_Entity, buffId, {});
}

void SkillAlone1087::OnInstall() {
  // A second install without an uninstall between would add a second handler and lose hold of the
  // first look, so it is refused.
  if (m_Entity == nullptr || hooked_) return;
  hooked_ = true;
  m_Entity->Event_OnHitted.Add({this, &SkillAlone1087::OnHitted});
  // A virtual call, so SkillAlone1088 reuses this whole install and differs only in the id it gets
  // here.
  buffID = AuraBuff();
  effect = SkillHelper::PutEffectOn(m_Entity, kLook);
}

void SkillAlone1087::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &SkillAlone1087::OnHitted});
  // Both looks go back to the effect cache and the references are emptied, so a later install
  // starts without them. Either may be empty, as when no loss ever showed a pulse.
  for (engine::Ref<engine::GameObject>* look : {&effect, &effect2}) {
    if (engine::GameObject* o = look->Get()) GameLogic::EffectCache(o);
    *look = nullptr;
  }
}

void SkillAlone1087::OnHitted() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const std::string* arg = SkillArg(0);
  // Read anew at each loss; a missing or unreadable argument gives range 0.
  range = arg != nullptr ? SkillHelper::ArgFloat(*arg, 0) : 0;
  effect2 = SkillHelper::PutEffectOn(m_Entity, kPulseLook);
  // Only the ground axes are stretched: a range of 3 gives a scale of 3, 1, 3.
  if (engine::GameObject* pulse = effect2.Get()) pulse->transform()->SetLocalScale({range, 1, range});
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr) return;
  // The registry's list is shared: copy it before the buffs change it.
  const std::vector<EntityBase*> near = registry->GetRoundSelfEntities(*m_Entity, range, false);
  for (EntityBase* enemy : near) {
    if (enemy == nullptr) continue;
    GameLogic::SendBuff(enemy, m_Entity, buffID, {});
    EntityData& data = *m_Entity->m_EntityData;
    const auto& share = data.attribute->BeHittedAddHP;
    // Runs inside the loop, so the heal is repeated for each enemy found. With a share of 0.05 and
    // 250 max HP one heal is 12.5, cut to 12, and three enemies bring 36.
    if (share.ValueLong() > 0)
      GameLogic::Send_Recover(m_Entity, static_cast<int64_t>(share.Value * static_cast<float>(data.MaxHP)));
  }
}

void SkillAlone1103::OnInstall() {
  // Starts the count over, so a new install again lets the first deadly blow pass without a buff.
  index = 0;
  if (m_Entity != nullptr) m_Entity->Event_OnHitted.Add({this, &SkillAlone1103::OnHitTarget});
}

void SkillAlone1103::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &SkillAlone1103::OnHitTarget});
}

void SkillAlone1103::OnHitTarget() {
  // The index counts deadly blows: 0 before the first, 1 and 2 while a buff is still due, 3 when
  // both are used up. The entity's hp field holds the loss as a negative number: with 50 HP left
  // and a loss of -80 the sum is -30, and the blow counts.
  if (index > 2 || m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // The blow took more than the owner had left.
  if (m_Entity->m_EntityData->CurrentHP + m_Entity->hp >= 0) return;
  // The first deadly blow is only counted. The entity's hp is left alone, so another handler
  // making the same test can still answer this loss.
  if (index == 0) {
    index = 1;
    return;
  }
  // Spent: another handler making the same test on this loss stays quiet.
  m_Entity->hp = m_Entity->m_EntityData->CurrentHP;
  GameLogic::SendBuff(m_Entity, m_Entity, kBuff, {});
  ++index;
}

// ---- HP shares ----------------------------------------------------------------------------------------

void SkillAlone1081::OnInstall() {
  const int32_t id = SkillAlone1002_1112SkillIdOf(*this);
  // Exactly two arguments are accepted: the percent and the attribute string. Every failure below
  // returns before bInit is set, so OnUninstall then does nothing.
  if (ArgCount(*this) != 2) {
    SkillHelper::ReportBug("SkillAlone1081", fmt::format("SkillID:{} args.length:{} != 2", id, ArgCount(*this)));
    return;
  }
  float percent = 0;
  if (!TryFloat(SkillArg(0), percent)) {
    SkillHelper::ReportBug("SkillAlone1081", fmt::format("SkillID:{} args[0] is not a float type.", id));
    return;
  }
  if (!SetAttribute(*SkillArg(1))) {
    SkillHelper::ReportBug("SkillAlone1081", fmt::format("SkillID:{} args[1] is invalid.", id));
    return;
  }
  // The argument is a percent, so 30 becomes a share of 0.3.
  hppercent = percent / 100.0f;
  if (m_Entity == nullptr) return;
  bInit = true;
  m_Entity->OnChangeHPAction.Add({this, &SkillAlone1081::OnChangeHP});
}

void SkillAlone1081::OnUninstall() {
  if (!bInit) return;
  bInit = false;
  if (m_Entity != nullptr) m_Entity->OnChangeHPAction.Remove({this, &SkillAlone1081::OnChangeHP});
  // The handler is removed first, so an HP change caused by taking the bonus back cannot switch it
  // on again through this object.
  Switch(false);
}

void SkillAlone1081::OnChangeHP(int64_t current, int64_t max, float /*share*/, int64_t /*change*/) {
  // A max of 0 counts as full HP, which avoids the division and keeps the bonus off for ordinary
  // limits. With a limit of 0.3, 30 of 120 HP is 0.25 and switches it on; exactly 0.3 would not.
  const float share = max == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(max);
  Switch(share < hppercent);
}

// Both comparisons are strict, so a share equal to the limit fulfils neither direction.
bool SkillAlone1106::Holds(int32_t type, float share, float hppercent) {
  if (type >= 1) return share > hppercent;
  if (type < 0) return share < hppercent;
  return false;
}

void SkillAlone1106::OnInstall() {
  // The limit is used as written, without a division by 100 as in SkillAlone1081: half is 0.5
  // here, not 50.
  if (!TryInt(SkillArg(0), type) || !TryFloat(SkillArg(1), hppercent)) return;
  const std::string* att = SkillArg(2);
  if (att == nullptr || !SetAttribute(*att)) {
    SkillHelper::ReportBug("SkillAlone1106",
                           fmt::format("SkillID:{} args[2] is invalid.", SkillAlone1002_1112SkillIdOf(*this)));
    return;
  }
  if (m_Entity == nullptr) return;
  bInit = true;
  m_Entity->OnChangeHPAction.Add({this, &SkillAlone1106::OnChangeHP});
  // Sets the starting state as if the owner had full HP. With type 1 and a limit of 0.5 the bonus
  // is on at once; from the first HP change on, the real share decides.
  Switch(Holds(type, 1.0f, hppercent));
}

void SkillAlone1106::OnUninstall() {
  if (!bInit) return;
  bInit = false;
  if (m_Entity != nullptr) m_Entity->OnChangeHPAction.Remove({this, &SkillAlone1106::OnChangeHP});
  Switch(false);
}

void SkillAlone1106::OnChangeHP(int64_t current, int64_t max, float /*share*/, int64_t /*change*/) {
  const float share = max == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(max);
  Switch(Holds(type, share, hppercent));
}

// ---- Walking and standing -------------------------------------------------------------------------

void SkillAlone1107::OnInstall() {
  const std::string* att = SkillArg(1);
  // The tests run from left to right, so SetAttribute sees the string only when the direction is
  // readable and the string exists.
  if (!TryInt(SkillArg(0), type) || att == nullptr || !SetAttribute(*att) || m_Entity == nullptr) return;
  bInit = true;
  m_Entity->OnMoveEvent.Add({this, &SkillAlone1107::MoveEvent});
}

void SkillAlone1107::OnUninstall() {
  if (!bInit) return;
  bInit = false;
  if (m_Entity != nullptr) m_Entity->OnMoveEvent.Remove({this, &SkillAlone1107::MoveEvent});
  Switch(false);
}

// Both conditions are judged when a move event arrives. Type 0 counts as walking, unlike in
// SkillAlone1106, where 0 never holds.
void SkillAlone1107::MoveEvent(bool moving) { Switch(GameLogic::EnemyCount() >= 1 && (type >= 0 ? moving : !moving)); }

void SkillAlone1112::OnInstall() {
  // All three numbers are needed; with one missing or unreadable, neither event is hooked.
  if (!TryFloat(SkillArg(0), timeCd) || !TryInt(SkillArg(1), BuffId) || !TryInt(SkillArg(2), countLimit)) return;
  if (m_Entity == nullptr) return;
  setted = true;
  m_Entity->OnMoveEvent.Add({this, &SkillAlone1112::MoveEvent});
  m_Entity->OnKeepMoving.Add({this, &SkillAlone1112::KeepMovingEvent});
}

void SkillAlone1112::OnUninstall() {
  if (!setted) return;
  setted = false;
  if (m_Entity == nullptr) return;
  m_Entity->OnMoveEvent.Remove({this, &SkillAlone1112::MoveEvent});
  m_Entity->OnKeepMoving.Remove({this, &SkillAlone1112::KeepMovingEvent});
}

// The flag is ignored because starting and stopping both restart the cooldown and the stack count.
void SkillAlone1112::MoveEvent(bool /*moving*/) {
  if (GameLogic::EnemyCount() < 1) GameLogic::RemoveBuff(m_Entity, BuffId, {});
  lastTime = engine::Time::time();
  countAdd = 0;
}

void SkillAlone1112::KeepMovingEvent() {
  const float now = engine::Time::time();
  if (GameLogic::EnemyCount() < 1) {
    // The count is set to 0 together with the removal, so further calls in an empty room do not
    // remove the buff again.
    if (countAdd >= 1) {
      GameLogic::RemoveBuff(m_Entity, BuffId, {});
      lastTime = now;
      countAdd = 0;
    }
    return;
  }
  // The wait must be longer than timeCd, not equal to it. With timeCd 2 and lastTime 10, a call at
  // 12.0 does nothing and one at 12.1 adds a stack. The next wait then runs from 12.1, so the
  // excess is not carried over.
  if (countAdd < countLimit && now - lastTime > timeCd) {
    lastTime = now;
    GameLogic::SendBuff(m_Entity, m_Entity, BuffId, {});
    ++countAdd;
  }
}
