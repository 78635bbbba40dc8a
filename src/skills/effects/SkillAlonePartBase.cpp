#include "skills/effects/SkillAlonePartBase.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityPartBodyBase.h"
#include "framework/actions/CallData.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"

struct SkillAlonePartBase::Entry {
  engine::Ref<EntityBase> owner;
  int32_t partid = 0;
  float time = 0;
  std::vector<TableTool::GoodsData::GoodData> attrs;
  std::weak_ptr<SkillAlonePartBase*> effect;

  void DeadAction(EntityBase* dead) const {
    EntityBase* o = owner.Get();
    if (o == nullptr || dead == nullptr || !dead->IsAlive()) return;
    EntityBase* body = o->CreatePartBody(partid, dead->position(), time);
    if (body == nullptr) return;
    body->SetEntityType(EntityType::PartBody);
    if (std::shared_ptr<SkillAlonePartBase*> e = effect.lock()) (*e)->OnDeadAction(dead, body);
    if (body->m_EntityData)
      for (const auto& a : attrs) body->m_EntityData->ExcuteAttributes(a);
  }
};

SkillAlonePartBase::SkillAlonePartBase() = default;
SkillAlonePartBase::~SkillAlonePartBase() = default;

void SkillAlonePartBase::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData || m_SkillData == nullptr) return;
  int32_t id = 0, w = 1;
  float t = 0;
  std::vector<TableTool::GoodsData::GoodData> attrs;
  for (const std::string& arg : m_SkillData->Args) {
    const TableTool::GoodsData::GoodData g = TableTool::GoodsData::GetGoodData(arg);
    if (!g.wellFormed) {
      SkillHelper::ReportBug(ClassName(), "OnInstall " + ClassName() + " argument does not parse: \"" + arg + "\"");
      return;
    }
    if (g.goodType == "CallID") {
      id = static_cast<int32_t>(g.value);
    } else if (g.goodType == "Time") {
      t = static_cast<float>(g.value) / 1000.0f;
    } else if (g.goodType == "Weight") {
      w = static_cast<int32_t>(g.value);
    } else {
      attrs.push_back(g);
    }
  }
  partid = id;
  time = t;
  weight = w;
  mAttrs = attrs;
  self_ = std::make_shared<SkillAlonePartBase*>(this);
  auto entry = std::make_shared<Entry>();
  entry->owner = engine::Ref<EntityBase>(m_Entity);
  entry->partid = partid;
  entry->time = time;
  entry->attrs = mAttrs;
  entry->effect = self_;
  auto call = std::make_shared<Zek::Util::DeadCallData>();
  call->id = partid;
  call->weight = weight;
  call->OnDead = [entry](EntityBase* dead) { entry->DeadAction(dead); };
  m_Entity->m_EntityData->AddDeadCall(std::move(call));
}
