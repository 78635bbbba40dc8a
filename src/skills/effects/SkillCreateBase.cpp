#include "skills/effects/SkillCreateBase.h"

#include <cmath>
#include <cstdlib>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/SdkManager.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "skills/SkillHelper.h"
#include "weapons/Bullet1056.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

constexpr int32_t kCloudBuff = 1031;
constexpr int32_t kBeamBullet = 1056;
constexpr const char* kLightning = "Game/SkillPrefab/SkillAlone1042_One";

// The creations ride on the templates "Game/SkillPrefab/SkillAlone" + id.
const bool kSkillCreateBaseRegistered = [] {
  engine::ComponentTypes::Register<SkillCreate1003>("SkillCreate1003");
  engine::ComponentTypes::Register<SkillCreate1012>("SkillCreate1012");
  engine::ComponentTypes::Register<SkillCreate1022>("SkillCreate1022");
  return true;
}();

}  // namespace

float SkillCreateBase::ArgFloat(const std::vector<std::string>& args, size_t k) {
  if (k >= args.size() || args[k].empty()) return 0;
  char* end = nullptr;
  const float v = std::strtof(args[k].c_str(), &end);
  return end == args[k].c_str() + args[k].size() && std::isfinite(v) ? v : 0.0f;
}

void SkillCreateBase::Init(EntityBase* owner, const std::vector<std::string>& args) {
  m_Entity = engine::Ref<EntityBase>(owner);
  OnInit(args);
  if (time == 0) Zek::link::SdkManager::Bugly_Report("SkillCreateBase", "Init " + ClassName() + " time is 0");
  if (seq) seq->Kill();
  engine::Ref<SkillCreateBase> self(this);
  seq = engine::Tweens::NewSequence();
  seq->AppendInterval(time);
  seq->AppendCallback([self] {
    SkillCreateBase* c = self.Get();
    if (c != nullptr && c->mCallback) c->mCallback(c);
  });
}

void SkillCreateBase::Deinit() {
  if (seq) seq->Kill();
  seq = nullptr;
  OnDeinit();
  GameLogic::EffectCache(gameObject());
}

// ---- 1003: the striking cloud ------------------------------------------------------------------

void SkillCreate1003::OnAwake() { mCloud = transform()->Find("child/cloud"); }

void SkillCreate1003::OnInit(const std::vector<std::string>& args) {
  time = ArgFloat(args, 0);
  const float interval = ArgFloat(args, 1);
  hitratio = ArgFloat(args, 2);
  range = ArgFloat(args, 3);
  if (seqcloud) seqcloud->Kill();
  engine::Ref<SkillCreate1003> self(this);
  seqcloud = engine::Tweens::NewSequence();
  seqcloud->AppendInterval(interval);
  seqcloud->AppendCallback([self] {
    if (SkillCreate1003* c = self.Get()) c->Strike();
  });
  seqcloud->SetLoops(-1);
}

void SkillCreate1003::Strike() {
  EntityBase* owner = m_Entity.Get();
  if (owner == nullptr || !owner->m_EntityData) return;
  EntityManager* registry = SkillHelper::Registry();
  EntityBase* target = registry != nullptr ? registry->GetNearEntity(*owner, range, false, false) : nullptr;
  if (target == nullptr) return;
  DamageTrackerMgr::Instance().SetDamageName("SkillCreate1003");
  const float attack = static_cast<float>(owner->m_EntityData->GetAttackBase());
  GameLogic::SendHit_Skill(target, static_cast<int64_t>(std::trunc(-(attack * hitratio))));
  line = GameLogic::EffectGet(kLightning);
  if (auto* beam = line ? line->GetComponent<LightingLineCtrl>() : nullptr)
    beam->Init(mCloud != nullptr ? mCloud : transform(), target);
}

void SkillCreate1003::OnDeinit() {
  if (seqcloud) seqcloud->Kill();
  seqcloud = nullptr;
}

// ---- 1012: the cloud with a rotating beam ------------------------------------------------------

void SkillCreate1012::OnAwake() { child = transform()->Find("child"); }

void SkillCreate1012::OnInit(const std::vector<std::string>& args) {
  time = ArgFloat(args, 0);
  range = ArgFloat(args, 1);
  hitratio = ArgFloat(args, 2);
  EntityBase* owner = m_Entity.Get();
  if (owner == nullptr) return;
  const engine::Vector3 at = child != nullptr ? child->position() : transform()->position();
  // Bullet 1056 is kept and tuned only when it is the rotating beam.
  bullet = nullptr;
  if (auto* beam = dynamic_cast<Bullet1056*>(BulletPools::Bullet().CreateBullet(owner, kBeamBullet, at, 0))) {
    bullet = beam->gameObject();
    beam->InitData(range, hitratio);
  }
}

void SkillCreate1012::OnDeinit() {
  if (BulletBase* beam = bullet ? bullet->GetComponent<BulletBase>() : nullptr) beam->DeInit();
  bullet = nullptr;
}

// ---- 1022: the cloud that lays a buff ------------------------------------------------------------

void SkillCreate1022::OnAwake() { mCloud = transform()->Find("child/cloud"); }

void SkillCreate1022::OnInit(const std::vector<std::string>& args) { time = ArgFloat(args, 0); }

void SkillCreate1022::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* o = other != nullptr ? other->gameObject() : nullptr;
  if (o == nullptr || o->layer() != engine::LayerMask::NameToLayer("Player")) return;
  EntityBase* e = SkillHelper::GetEntityByChild(o);
  EntityBase* owner = m_Entity.Get();
  if (e == nullptr || owner == nullptr || GameLogic::IsSameTeam(owner->gameObject(), e->gameObject())) return;
  GameLogic::SendBuffInternal(e, owner, kCloudBuff, std::vector<float>{});
}
