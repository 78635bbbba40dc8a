// Shields kept or refilled, and the room-entry bonus and buffs.
#include "skills/effects/SkillAlone1005_1104.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"

SKILLS_REGISTER_CLASS(SkillAlone1005);
SKILLS_REGISTER_CLASS(SkillAlone1038);
SKILLS_REGISTER_CLASS(SkillAlone1039);
SKILLS_REGISTER_CLASS(SkillAlone1050);
SKILLS_REGISTER_CLASS(SkillAlone1051);
SKILLS_REGISTER_CLASS(SkillAlone1084);
SKILLS_REGISTER_CLASS(SkillAlone1096);
SKILLS_REGISTER_CLASS(SkillAlone1104);
SKILLS_REGISTER_CLASS(SkillAlone1099);

// ---- Shields ------------------------------------------------------------------------------------

void SkillAlone1038::OnInstall() {
  // The base sets the shield up before the room event can reset it; OnUninstall goes the opposite
  // way.
  SkillAloneShieldCountBase::OnInstall();
  room_.Subscribe([this] { ResetShieldCount(); });
}

void SkillAlone1038::OnUninstall() {
  // The subscribed callback holds this object, so it is dropped before the base takes the shield
  // down.
  room_.Unsubscribe();
  SkillAloneShieldCountBase::OnUninstall();
}

void SkillAlone1039::OnInstall() {
  SkillAloneShieldValueBase::OnInstall();
  room_.Subscribe([this] { ResetShieldHitValue(); });
}

void SkillAlone1039::OnUninstall() {
  room_.Unsubscribe();
  SkillAloneShieldValueBase::OnUninstall();
}

void SkillAlone1050::OnInstall() {
  SkillAloneShieldValueBase::OnInstall();
  // The base is installed even without an owner here; only the event needs the null test.
  if (m_Entity != nullptr) m_Entity->OnMissAngel.Add({this, &SkillAlone1050::OnMissAngel});
}

void SkillAlone1050::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnMissAngel.Remove({this, &SkillAlone1050::OnMissAngel});
  SkillAloneShieldValueBase::OnUninstall();
}

void SkillAlone1051::OnInstall() {
  SkillAloneShieldCountBase::OnInstall();
  if (m_Entity != nullptr) m_Entity->OnInBossRoom.Add({this, &SkillAlone1051::OnInBossRoom});
}

void SkillAlone1051::OnUninstall() {
  if (m_Entity != nullptr) m_Entity->OnInBossRoom.Remove({this, &SkillAlone1051::OnInBossRoom});
  SkillAloneShieldCountBase::OnUninstall();
}

// ---- Room-entry bonus -------------------------------------------------------------------------------

SkillAlone1084::~SkillAlone1084() { mSeqPool.Clear(); }

void SkillAlone1084::OnInstall() {
  const int32_t id = m_SkillData != nullptr ? m_SkillData->SkillID : 0;
  const size_t count = m_SkillData != nullptr ? m_SkillData->Args.size() : 0;
  // Only the seconds and the bonus are required. A third argument, the buff id, is optional and
  // read at each room entry.
  if (count < 2) {
    SkillHelper::ReportBug("SkillAlone1084", fmt::format("SkillID:{} args.length:{} != 2", id, count));
    return;
  }
  // NaN marks an unreadable text, so a written 0 is still accepted as a time.
  const float seconds = SkillHelper::ArgFloat(*SkillArg(0), std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(seconds)) {
    SkillHelper::ReportBug("SkillAlone1084", fmt::format("SkillID:{} args[0] is not a float type.", id));
    return;
  }
  if (SkillArg(1)->empty()) {
    SkillHelper::ReportBug("SkillAlone1084", fmt::format("SkillID:{} args[1] is null.", id));
    return;
  }
  time = seconds;
  data_add = TableTool::GoodsData::GetGoodData(*SkillArg(1));
  data_remove = data_add;
  // Only the sign of the value differs, so a bonus of 10 is taken back as -10 of the same
  // attribute.
  data_remove.value = -data_add.value;
  hooked_ = true;
  room_.Subscribe([this] { OnGotoNextRoom(); });
}

void SkillAlone1084::OnUninstall() {
  // Waiting timers are cleared first, then the bonus is taken back at once instead of at the end
  // of its time.
  mSeqPool.Clear();
  TakeBack();
  if (hooked_) room_.Unsubscribe();
  hooked_ = false;
}

void SkillAlone1084::OnGotoNextRoom() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // Entering a room while the bonus is still on adds no second copy.
  if (!bAddAttribute) {
    bAddAttribute = true;
    m_Entity->m_EntityData->ExcuteAttributes(data_add);
  }
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(time);
  seq->AppendCallback([this] { TakeBack(); });
  // The buff goes out at every entry, even when the bonus is already on. An unreadable id skips
  // only the buff.
  if (const std::string* buff = SkillArg(2)) {
    int32_t buffid = 0;
    if (SkillHelper::ReadArg(ClassName(), buff, 2, buffid)) GameLogic::SendBuff(m_Entity, m_Entity, buffid, {});
  }
}

void SkillAlone1084::TakeBack() {
  // Both the timer and OnUninstall end here, and the flag lets only the first of them subtract the
  // bonus.
  if (!bAddAttribute) return;
  bAddAttribute = false;
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes(data_remove);
}

// ---- Room-entry buffs --------------------------------------------------------------------------------

void SkillAlone1096::OnInstall() {
  room_.Subscribe([this] {
    // The source is the target the owner has at the moment of entry, not at install; the owner
    // receives the buff.
    if (m_Entity != nullptr) GameLogic::SendBuff(m_Entity, m_Entity->m_HatredTarget(), kBuff, {});
  });
}

void SkillAlone1096::OnUninstall() { room_.Unsubscribe(); }

void SkillAlone1099::OnInstall() {
  room_.Subscribe([this] { OnGotoNextRoom(); });
}

void SkillAlone1099::OnUninstall() { room_.Unsubscribe(); }

void SkillAlone1099::OnGotoNextRoom() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const std::vector<int32_t>& held = m_Entity->GetSkillList();
  // The 4 must match the length of both kListed and granted.
  for (size_t k = 0; k < 4; ++k) {
    // The held skills are searched again at each entry, so a listed skill gained later earns its
    // bonus at the next room.
    if (granted[k] || std::find(held.begin(), held.end(), kListed[k]) == held.end()) continue;
    granted[k] = true;
    // Applied once per listed skill: an owner holding two of them gets this string twice.
    m_Entity->m_EntityData->ExcuteAttributes("AttackValue% + 10");
  }
}

void SkillAlone1104::OnInstall() {
  room_.Subscribe([this] {
    if (m_Entity != nullptr) GameLogic::SendBuff(m_Entity, m_Entity, kBuff, {});
  });
}

void SkillAlone1104::OnUninstall() { room_.Unsubscribe(); }
