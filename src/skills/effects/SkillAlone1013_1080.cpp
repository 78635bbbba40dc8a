// The trail of debuffing areas with its controller, the circling shield and
// the circling blades.
#include "skills/effects/SkillAlone1013_1080.h"

#include <cmath>
#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityParentBase.h"
#include "framework/pools/AutoTimers.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"

// Leaves skill objects in the world and ties each to an owner entity. A trail effect listens to
// the owner's movement twice: its own handler keeps one look at the owner's position, while its
// controller sums the distance walked and lays areas. The controller's list holds the areas still
// live; an area reports its end so that it drops out, and a room change ends the rest. The shield
// and the blade instead stay attached from install to uninstall, and the held object doubles as
// the installed flag.
SKILLS_REGISTER_CLASS(SkillAlone1014);
SKILLS_REGISTER_CLASS(SkillAlone1013);
SKILLS_REGISTER_CLASS(SkillAlone1045);
SKILLS_REGISTER_CLASS(SkillAlone1047);
SKILLS_REGISTER_CLASS(SkillAlone1048);
SKILLS_REGISTER_CLASS(SkillAlone1055);
SKILLS_REGISTER_CLASS(SkillAlone1056);
SKILLS_REGISTER_CLASS(SkillAlone1075);
SKILLS_REGISTER_CLASS(SkillAlone1077);
SKILLS_REGISTER_CLASS(SkillAlone1080);
SKILLS_REGISTER_CLASS(SkillAlone1015);
SKILLS_REGISTER_CLASS(SkillAlone1073);

namespace {

const bool kTrailAreaRegistered = [] {
  engine::ComponentTypes::Register<SkillAlone1014GoodCtrl>("SkillAlone1014GoodCtrl");
  return true;
}();

constexpr float kTrailLookReturn = 5;

}  // namespace

// ---- The trail's controller -------------------------------------------------------------------

void SkillAlone1014Ctrl::Init(EntityBase* entity, SkillAlone1014* effect) {
  (void)kTrailAreaRegistered;
  m_Entity = entity;
  mSkillAlone = effect;
  createdis = 0;
  currentdis = 0;
  SkillHelper::ReadArg(effect->ClassName(), effect->TrailArg(0), 0, createdis);
  // A repeated Init resets the distance and spacing above but does not subscribe a second time.
  if (m_Entity == nullptr || hooked_) return;
  hooked_ = true;
  m_Entity->Event_PositionBy.Add({this, &SkillAlone1014Ctrl::OnPositionBy});
}

void SkillAlone1014Ctrl::DeInit() {
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity != nullptr) m_Entity->Event_PositionBy.Remove({this, &SkillAlone1014Ctrl::OnPositionBy});
}

void SkillAlone1014Ctrl::OnPositionBy(engine::Vector3 delta) {
  currentdis += delta.Magnitude();
  if (currentdis < createdis) return;
  // Subtracting the spacing instead of zeroing keeps the overshoot: with spacing 2, a total of 1.5
  // and a step of 1, one area is laid and 0.5 is kept. A step of 5 from zero lays one area and
  // keeps 3, so the next report lays another however short it is.
  currentdis -= createdis;
  CreateOne();
}

void SkillAlone1014Ctrl::CreateOne() {
  if (m_Entity == nullptr || mSkillAlone == nullptr) return;
  engine::GameObject* made = GameLogic::EffectGet("Game/SkillPrefab/" + mSkillAlone->ClassName());
  if (made == nullptr) return;
  good = engine::Ref<engine::GameObject>(made);
  auto* area = made->GetComponent<SkillAlone1014GoodCtrl>();
  if (area == nullptr) {
    SkillHelper::ReportBug(mSkillAlone->ClassName(), "the trail area has no SkillAlone1014GoodCtrl");
    GameLogic::EffectCache(made);
    return;
  }
  area->Init(m_Entity, mSkillAlone);
  made->transform()->SetPosition(m_Entity->position());
  mList.push_back(area);
  // A timed area can end by itself, so it reports back to be taken off mList; otherwise
  // RemoveGoods would de-initialise it again later. The callback captures this controller and has
  // to be cut before the controller goes.
  area->OnGoodDeInit = [this](SkillAloneGoodCtrlBase* gone) { OnGoodDeInit(gone); };
}

void SkillAlone1014Ctrl::RemoveGoods() {
  // Works on a copy, with mList already emptied and the callbacks cut, so DeInit neither edits the
  // list being walked nor reaches OnGoodDeInit.
  const std::vector<SkillAloneGoodCtrlBase*> live = mList;
  mList.clear();
  for (auto it = live.rbegin(); it != live.rend(); ++it) {
    (*it)->OnGoodDeInit = nullptr;
    (*it)->DeInit();
  }
}

void SkillAlone1014Ctrl::OnGoodDeInit(SkillAloneGoodCtrlBase* area) {
  for (auto it = mList.begin(); it != mList.end(); ++it) {
    if (*it != area) continue;
    mList.erase(it);
    return;
  }
}

// ---- The trail --------------------------------------------------------------------------------

SkillAlone1014::SkillAlone1014() : ctrl(std::make_unique<SkillAlone1014Ctrl>()) {}

void SkillAlone1014::OnInstall() {
  if (m_Entity == nullptr || hooked_) return;
  hooked_ = true;
  CreateSkillAlone();
  // Runs even when the look could not be fetched, so areas are laid without it.
  ctrl->Init(m_Entity, this);
  room_.Subscribe([this] { OnGotoNextRoom(); });
  m_Entity->Event_PositionBy.Add({this, &SkillAlone1014::OnPositionBy});
}

void SkillAlone1014::CreateSkillAlone() {
  engine::GameObject* look = GameLogic::EffectGet("Game/SkillPrefab/SkillAlone" + std::to_string(ClassID()) + "Effect");
  if (look == nullptr) return;
  good = engine::Ref<engine::GameObject>(look);
  mAutoDespawn = look->GetComponent<AutoDespawn>();
  if (mAutoDespawn != nullptr) mAutoDespawn->SetEnabled(false);
  mParticle = look->GetComponentInChildren<engine::ParticleSystem>(true);
  look->SetActive(false);
}

void SkillAlone1014::OnPositionBy(engine::Vector3 /*delta*/) {
  engine::GameObject* look = good.Get();
  if (look == nullptr || m_Entity == nullptr) return;
  // The look stays hidden until the owner first moves, after the install as after a room change.
  if (!look->activeSelf()) look->SetActive(true);
  look->transform()->SetPosition(m_Entity->position());
}

void SkillAlone1014::OnGotoNextRoom() {
  if (engine::GameObject* look = good.Get()) {
    if (m_Entity != nullptr) look->transform()->SetPosition(m_Entity->position());
    if (seq) seq->Kill();
    look->SetActive(false);
    // Drops particles already emitted, so they do not show in the next room when the look is
    // activated again.
    if (mParticle != nullptr) mParticle->Clear();
  }
  ctrl->RemoveGoods();
}

void SkillAlone1014::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  room_.Unsubscribe();
  if (m_Entity != nullptr) m_Entity->Event_PositionBy.Remove({this, &SkillAlone1014::OnPositionBy});
  // The controller is unhooked before its list is emptied, so no new area can join it. The
  // callbacks are cut because they point at the controller, which dies with this effect while the
  // areas live on.
  ctrl->DeInit();
  // Areas already laid outlive the effect; the controller forgets them.
  for (SkillAloneGoodCtrlBase* area : ctrl->mList) area->OnGoodDeInit = nullptr;
  ctrl->mList.clear();
  if (engine::GameObject* look = good.Get()) {
    // A template without the component gets one here, so that the look still goes away.
    if (mAutoDespawn == nullptr) mAutoDespawn = look->AddComponent<AutoDespawn>();
    mAutoDespawn->SetDespawnTime(kTrailLookReturn);
    mAutoDespawn->SetEnabled(true);
    mAutoDespawn->bStart = true;
  }
  if (seq) seq->Kill();
}

// ---- The circling shield and blades ---------------------------------------------------------------

void SkillAlone1015::OnInstall() {
  if (m_Entity == nullptr || obj != nullptr) return;
  engine::GameObject* made = GameLogic::EffectGet(kPath);
  if (made == nullptr) return;
  obj = engine::Ref<engine::GameObject>(made);
  made->transform()->SetParent(m_Entity->transform(), false);
  made->transform()->SetLocalPosition({0, 0, 0});
  for (EntityParentBase* part : made->GetComponentsInChildren<EntityParentBase>(true)) part->SetEntityParent(m_Entity);
  m_Entity->AddNewRotateShield(made);
}

void SkillAlone1015::OnUninstall() {
  engine::GameObject* made = obj.Get();
  // Emptied so that a later install passes its obj check.
  obj = engine::Ref<engine::GameObject>();
  if (made != nullptr && m_Entity != nullptr) m_Entity->RemoveRotateShield(made);
}

void SkillAlone1073::OnInstall() {
  if (m_Entity == nullptr || obj != nullptr) return;
  const std::string* suffix = SkillArg(0);
  float ratio = 0;
  int32_t buff = 0;
  if (suffix == nullptr) {
    SkillHelper::ReportBug(ClassName(), "the blade's template suffix is missing");
    return;
  }
  // The arguments are read before the template is fetched, so a bad row leaves no object behind.
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(1), 1, ratio) ||
      !SkillHelper::ReadArg(ClassName(), SkillArg(2), 2, buff))
    return;
  engine::GameObject* made = GameLogic::EffectGet("Game/SkillPrefab/SkillAlone" + *suffix);
  if (made == nullptr) return;
  obj = engine::Ref<engine::GameObject>(made);
  // The order [ratio, buff] is the one the blade contacts read as args[0] and args[1]; the buff id
  // travels as a float, exact up to 16777216, and is cast back there.
  SkillAloneAttrGoodBase::Add(m_Entity, made, false, {ratio, static_cast<float>(buff)});
  m_Entity->AddNewRotateSword(made);
}

void SkillAlone1073::OnUninstall() {
  engine::GameObject* made = obj.Get();
  obj = engine::Ref<engine::GameObject>();
  if (made == nullptr) return;
  SkillAloneAttrGoodBase::Remove(made);
  if (m_Entity != nullptr) m_Entity->RemoveRotateSword(made);
}
