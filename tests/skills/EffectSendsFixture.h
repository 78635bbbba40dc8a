// A skills fixture for the numbered effects: skills made from a row of one
// effect with the given arguments, installed and taken back on a live hero,
// and a record of every buff sent to and skill hit taken by the entities it
// makes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BattleStruct.h"
#include "entities/EBattleAction.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "platform/core/Transform.h"
#include "skills/SkillBase.h"
#include "tables/generated/Skill_skill.h"

namespace skilltest {

struct Sent {
  EntityBase* target = nullptr;
  EntityBase* source = nullptr;
  int32_t buffId = 0;
  std::vector<float> args;
};

struct SkillHit {
  EntityBase* target = nullptr;
  int64_t value = 0;
};

class SendRecorder : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    if (id == EBattleAction::EBattle_Action_Add_Buff) {
      const auto* buff = std::get_if<const BattleStruct::BuffStruct*>(&payload);
      if (buff != nullptr && *buff != nullptr)
        sent->push_back(
            {m_Entity, (*buff)->entity.Get(), (*buff)->buffId, (*buff)->args.value_or(std::vector<float>{})});
    } else if (id == EBattleAction::EBattle_Action_Hitted_Once) {
      const auto* hit = std::get_if<const HitStruct*>(&payload);
      if (hit != nullptr && *hit != nullptr && (*hit)->sourcetype == HitSourceType::eSkill)
        skillHits->push_back({m_Entity, (*hit)->before_hit});
    }
  }
  std::string_view TypeName() const override { return "SendRecorder"; }

  std::vector<Sent>* sent = nullptr;
  std::vector<SkillHit>* skillHits = nullptr;
};

class EffectSendsTest : public SkillsTest {
 protected:
  // A live entity recording what it is sent.
  EntityBase* Live(int32_t charId = 3002, int64_t attack = 100) {
    EntityBase* e = Make(charId, attack);
    if (e == nullptr) return nullptr;
    auto* r = e->AddController<SendRecorder>();
    r->sent = &sent;
    r->skillHits = &skillHits;
    e->m_EntityData->ExcuteAttributes("HPMax", 100000);
    e->m_EntityData->Reborn();
    if (charId != 1001) release->Entity().Add(e);  // the registry's monsters
    return e;
  }
  // A skill row carrying only that effect, with those skill arguments and
  // attribute strings.
  TableTool::Skill_skill* Row(int32_t effect, std::vector<std::string> args = {},
                              std::vector<std::string> attributes = {}) {
    auto row = std::make_unique<TableTool::Skill_skill>();
    row->SkillID = 9900000 + effect;
    row->Effects = {effect};
    row->Args = std::move(args);
    row->Attributes = std::move(attributes);
    rows.push_back(std::move(row));
    return rows.back().get();
  }
  // That row installed on `owner`; taken back by Uninstall or the fixture.
  SkillBase* Install(EntityBase* owner, const TableTool::Skill_skill* row, const SkillArgs& args = {}) {
    skills.push_back(std::make_unique<SkillBase>());
    skills.back()->Install(owner, row, args);
    return skills.back().get();
  }
  int SentCount(EntityBase* target, int32_t buff) const {
    int n = 0;
    for (const Sent& s : sent)
      if (s.target == target && s.buffId == buff) ++n;
    return n;
  }
  std::vector<int64_t> SkillHitsOn(EntityBase* target) const {
    std::vector<int64_t> out;
    for (const SkillHit& h : skillHits)
      if (h.target == target) out.push_back(h.value);
    return out;
  }
  static void Place(EntityBase* e, float x) { e->transform()->SetPosition(engine::Vector3(x, 0, 0)); }
  static void Tag(EntityBase* e, const std::string& text) { e->m_EntityData->ExcuteSkillTag("SP:" + text, false); }
  void TearDown() override {
    for (auto& s : skills) s->Uninstall();
    skills.clear();
    SkillsTest::TearDown();
  }

  std::vector<Sent> sent;
  std::vector<SkillHit> skillHits;
  std::vector<std::unique_ptr<TableTool::Skill_skill>> rows;
  std::vector<std::unique_ptr<SkillBase>> skills;
};

}  // namespace skilltest
