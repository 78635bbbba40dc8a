// The hero entity: construction, start-up, the per-step work (pass-by
// points, notifications), knock-back, the frontal shield and the level-up
// attributes.
#include "entities/EntityHero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "ai/hero/AIHeroAuto.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/MoveControlHero.h"
#include "entity_view/TargetOffset.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "skills/SuperSkillBase.h"
#include "stage_tables/StageTables.h"
#include "tables/Character_Char.h"
#include "ui/mvc/Facade.h"

namespace {

const bool kEntityHeroRegistered = [] {
  engine::ComponentTypes::Register<EntityHero>("EntityHero");
  return true;
}();

// Searches depth first: a child is tested, then its whole subtree, before the next sibling. The
// starting node's own name is not tested, and the first match wins when a name occurs twice.
engine::Transform* FindDeep(engine::Transform* node, std::string_view name) {
  if (node == nullptr) return nullptr;
  for (std::size_t i = 0; i < node->childCount(); ++i) {
    engine::Transform* c = node->GetChild(i);
    if (c != nullptr && c->gameObject()->name() == name) return c;
    if (engine::Transform* found = FindDeep(c, name)) return found;
  }
  return nullptr;
}

// A template instance placed under the parent at rest: zero position, no
// rotation, unit scale. None when the template is missing.
engine::Ref<engine::GameObject> MakeUnder(std::string_view path, engine::Transform* parent) {
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (source == nullptr) return {};
  engine::Ref<engine::GameObject> o = engine::Instantiate(source);
  if (o == nullptr) return {};
  o->transform()->SetParent(parent, false);
  // The local values are written after SetParent because they are relative to the new parent.
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  o->transform()->SetLocalScale(engine::Vector3::One());
  return o;
}

// Parkour mode is excluded here. OnInit tests isEnterSurvivor alone for the magnet, so the two
// conditions are not interchangeable.
bool SurvivorChapter() {
  return GameLogic::BattleData().isEnterSurvivor() && !GameLogic::BattleData().IsEnterParkourMode();
}

}  // namespace

EntityHero::EntityHero() {
  (void)kEntityHeroRegistered;
  ClassName = "EntityHero";
  m_Type = EntityType::Hero;
}

EntityHero::~EntityHero() = default;

// Null when the controller is absent or of another type, so callers test the result before using
// it.
HeroAttackControl* EntityHero::HeroAttack() const { return dynamic_cast<HeroAttackControl*>(m_AttackCtrl.get()); }

MoveControl* EntityHero::HeroMove() const { return dynamic_cast<MoveControl*>(m_MoveCtrl.get()); }

void EntityHero::SendNotification(const std::string& name, const std::any& body) {
  if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, body);
}

int32_t EntityHero::CurHeroId() {
  // During a run the release mode alone decides; the stored choice is not read.
  if (ReleaseManager* release = GameLogic::Release()) return release->Mode().GetCurHeroId();
  // Before a run: the stored choice.
  const std::string text = PlayerPrefsEncrypt::GetString("heroId", "111010");
  int32_t id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be one number that fits. "111010" is accepted, while "111010x", an empty
  // text or an overflow gives the default role.
  return ec == std::errc() && end == text.data() + text.size() ? id : ReleaseModeManager::kDefaultRole;
}

void EntityHero::OnInitBefore() {
  if (ReleaseManager* release = GameLogic::Release()) release->Entity().SetSelf(this);
}

void EntityHero::OnInit() {
  // 1. The entity's own set-up
  EntityBase::OnInit();
  // 2. The controllers, bound to the hero; the aim faces yaw 0.
  auto move = std::make_unique<MoveControlHero>();
  // Each controller is initialised before ownership moves into its member, so the member does not
  // hold a half-prepared one.
  move->Init(this);
  m_MoveCtrl = std::move(move);
  auto attack = std::make_unique<HeroAttackControl>();
  attack->Init(this);
  attack->SetRotate(0);
  m_AttackCtrl = std::move(attack);
  // 3. Half a second between hits
  if (m_EntityData != nullptr) m_EntityData->HittedInterval = 0.5f;
  // 4. The coin magnet
  engine::Transform* absorb = FindDeep(child != nullptr ? child->transform() : transform(), "Coin_Absorb");
  // Left empty when the model has no such node, which is why the radius step below tests it again.
  Coin_Absorb =
      absorb != nullptr ? engine::Ref<engine::GameObject>(absorb->gameObject()) : engine::Ref<engine::GameObject>();
  // 6. Level-ups heard
  OnLevelUp.AddUnique(engine::Callback<void(int32_t)>(this, &EntityHero::OnLevelUpEvent));
  // 7. The aim target
  CreateTarget();
  // 8. A wider magnet in the survivor arena
  if (GameLogic::BattleData().isEnterSurvivor() && Coin_Absorb != nullptr) {
    if (auto* capsule = Coin_Absorb->GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(2);
  }
}

void EntityHero::UpdateCurPetEnergy(int32_t n) {
  // Cuts a gain down to the room left: with 90 of 100, adding 25 becomes a change of 10. At a full
  // 100 the change is 0, so the display is not refreshed.
  const int32_t change = CurPetEnergy + n > mTotalPetEnergy ? mTotalPetEnergy - CurPetEnergy : n;
  // The lower bound is applied here, not to the change, so spending 30 with 20 left ends at 0.
  CurPetEnergy = std::max(0, CurPetEnergy + change);
  if (change != 0) isPetEnergyDirty = true;
}

void EntityHero::CreateTarget() {
  engine::Transform* centre = m_Body != nullptr ? m_Body->Body() : transform();
  // Made before the base, which takes this transform as its follow target. The null tests keep a
  // repeated call from making a second pair.
  if (TargetBlue == nullptr) TargetBlue = MakeUnder("Effect/Target_blue", centre);
  if (TargetBlueBase == nullptr) {
    TargetBlueBase = MakeUnder("Effect/Target_blue_base", centre);
    // The base follows the ring just behind it.
    if (TargetBlueBase != nullptr) {
      // A TargetOffset already on the template is reused, so the base does not get two of them.
      auto* follow = TargetBlueBase->GetComponent<TargetOffset>();
      if (follow == nullptr) follow = TargetBlueBase->AddComponent<TargetOffset>();
      follow->offset = engine::Vector3(0, 0, -0.1f);
      follow->SetTarget(TargetBlue != nullptr ? TargetBlue->transform() : nullptr);
    }
  }
}

void EntityHero::OnCreateModel() {
  // This mode returns before anything is made, and attackRange keeps the value it had.
  if (static_cast<int32_t>(GameLogic::BattleData().GetMode()) == 3001) return;
  if (FootDirection == nullptr) FootDirection = MakeUnder("Game/Player/FootDirection", transform());
  if (SurvivorChapter()) {
    attackRange = 14;
    if (AttackRangeCircle == nullptr) AttackRangeCircle = MakeUnder("Game/Player/AttackRangeCircle", transform());
    if (AttackRangeCircle != nullptr) {
      // The circle grows in proportion to the range: 14 gives 14 * 2 / 28 = 1, and 7 would give
      // 0.5.
      const float s = attackRange * 2 / 28;
      AttackRangeCircle->transform()->SetLocalScale(engine::Vector3(s, s, s));
    }
  } else {
    attackRange = kNoRange;
  }
}

void EntityHero::InitCharacter() {
  // The character id of the data row takes precedence; ClassID stands in when there is no row.
  if (m_EntityData != nullptr) m_EntityData->Init(this, m_Data != nullptr ? m_Data->CharID : ClassID);
}

// Needs m_EntityData in place, since it is used here without a test. The attack speed is passed on
// in ten-thousandths with the fraction cut off, so a value of 1.5 goes in as 15000.
void EntityHero::StartInit() {
  // 1. Experience
  m_EntityData->InitExp();
  // 2. The attack speed applied once more so the animation speed follows it.
  m_EntityData->ExcuteAttributes(
      "AttackSpeed%", static_cast<int64_t>(std::trunc(m_EntityData->attribute->AttackSpeed.Value * 10000.0f)));
  // 3. The pets' own attacks
  mExtBabyAutoAttack = PlayerPrefsEncrypt::GetInt("ExtBabyAutoAttack", 0) == 1;
  // Copied to GameLogic so that code without access to this hero sees the same choice.
  GameLogic::IsExtBabyAutoAttack = mExtBabyAutoAttack;
  // 4. Pet equipment skills and lab talents
  InitBabyEquipSkills();
  InitLabTalents();
  InitLabTalentSkills();
  InitEquipSkills();
  InitTechSkills();
  InitTechSPAttr();
  InitCardSkills();
  // 5. The worn weapon
  const bool equip = LocalSave::HasInstance() && LocalSave::Instance().mEquip != nullptr;
  const int32_t weapon = equip ? LocalSave::Instance().Equip_GetWeapon() : 0;
  // An id of 0, from an empty slot or a save without equipment data, is replaced by weapon 1007,
  // so the hero does not start with weapon 0.
  InitWeapon(weapon != 0 ? weapon : 1007);
  // 6. Cards and the skill list
  InitCards();
  InitSkillList();
  AddStarSkills();
  // 7. The body
  Initalize(child.Get());
  // 8. Passive and editor skills
  InitPassiveSkill();
  initEditorSkills();
  // 9. The chapter's hero mode
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  const auto& chapters = TableTool::StageTables::Instance().Chapters();
  mTotalPetEnergy = chapters.GetPetEnergyByChapter(stage, SurvivorChapter());
  // A survivor value below 1 counts as not given, and the chapter's ordinary value is used.
  // Outside the survivor arena this repeats the same lookup.
  if (mTotalPetEnergy < 1) mTotalPetEnergy = chapters.GetPetEnergyByChapter(stage, false);
  // 10. A larger body in the survivor arena
  if (SurvivorChapter()) SetBodyScale(1.2f);
}

void EntityHero::UpdateProcess(float delta) {
  // 1, 2. The entity's step and the attack's progress
  EntityBase::UpdateProcess(delta);
  if (HeroAttackControl* attack = HeroAttack()) attack->UpdateProgress();
  // 3. The position breadcrumb at its interval
  if (pointTimer > pointFrequency) {
    // pointTimer starts at 1, so the first step already records a point. The reset discards the
    // excess and the test is strict, so steps of 0.03 s record at every fourth step, 0.12 s apart.
    pointTimer = 0;
    SetPoints(position());
  }
  // 4 to 7.
  if (isIntegralDirty) {
    // Each flag is cleared before its notification goes out, so a change made by a listener is
    // kept for the next step. Several changes within one step lead to a single notification.
    isIntegralDirty = false;
    if (skillEnergy > 0 && m_EntityData != nullptr) {
      const float reduce = m_EntityData->GetTagPercent("RoleSkillEnergyReduce");
      // Computed from initSkillEnergy and not from the last result, so the reduction does not
      // compound. With 200 and a reduction of 0.25 the cost is 150, and an integral of 75 is sent
      // as 50 percent.
      skillEnergy = std::trunc(initSkillEnergy * (1.0f - reduce));
      SendNotification("ActiveSkills", std::any(GameLogic::integral / skillEnergy * 100.0f));
    }
  }
  if (isPetEnergyDirty) {
    isPetEnergyDirty = false;
    // Sends the energy itself as an int32_t, not a percentage, and a listener has to cast the
    // std::any to that type.
    SendNotification("PlaneSkills", std::any(CurPetEnergy));
  }
  if (isGoldDirty) {
    isGoldDirty = false;
    SendNotification("BATTLE_GET_GOLD", std::any(0.0f));
  }
  if (isCrystalDirty) {
    isCrystalDirty = false;
    SendNotification("BATTLE_GET_CRYSTAL", std::any(0.0f));
  }
  // 8. The breadcrumb's clock
  pointTimer += delta;
}

void EntityHero::SetPoints(engine::Vector3 pos) {
  // The newest point goes to the front, so an index counts intervals back in time. One insertion
  // can exceed maxCount by one at most, and erasing the single point at that index restores the
  // limit.
  passByPoints.insert(passByPoints.begin(), pos);
  if (static_cast<int32_t>(passByPoints.size()) > maxCount) passByPoints.erase(passByPoints.begin() + maxCount);
}

engine::Vector3 EntityHero::GetPassbyPoint(float time) const {
  // Before any point is recorded the hero stands where it is.
  if (passByPoints.empty()) return position();
  // Halves round to even (0.25 s back is index 2).
  const auto index = static_cast<int64_t>(std::nearbyint(time / pointFrequency));
  // A time outside the record is clamped: a negative index gives the newest point, and with four
  // points stored 0.7 s back is index 7 and gives the oldest.
  if (index < 0) return passByPoints.front();
  if (index >= maxCount || index >= static_cast<int64_t>(passByPoints.size())) return passByPoints.back();
  return passByPoints[static_cast<std::size_t>(index)];
}

// ---- Knock-back and frontal shield ---------------------------------------------------------

bool EntityHero::SetHitted(const HittedData& data) {
  if (!EntityBase::SetHitted(data)) return false;
  // Only a hero in the normal state is pushed, so a second hit during a knock-back neither
  // restarts nor strengthens it. The hit still counts and the method returns true.
  if (data.backtatio > 0 && m_State == EntityState::Normal) {
    HittedBackIndex = 3;
    HittedReal = data.backtatio * 30;
    m_State = EntityState::Hitted;
  }
  return true;
}

void EntityHero::StartHittedBack(float ratio) {
  // The same push without a hit; it is dropped unless the hero is in the normal state.
  if (m_State != EntityState::Normal) return;
  HittedBackIndex = 3;
  HittedReal = ratio * 30;
  m_State = EntityState::Hitted;
}

void EntityHero::StepHittedBack() {
  if (m_State != EntityState::Hitted) return;
  // The index runs 3, 2, 1, 0 and then -1, so the state lasts five calls. With HittedReal 60 the
  // speeds are 60, 40, 20 and 0, and the fifth call resets the body and returns to normal.
  if (HittedBackIndex < 0) {
    HittedV = 0;
    if (m_MoveCtrl != nullptr) m_MoveCtrl->ResetRigidBody();
    m_State = EntityState::Normal;
    return;
  }
  HittedV = HittedReal * static_cast<float>(HittedBackIndex) / 3.0f;
  --HittedBackIndex;
}

void EntityHero::UpdateFixed() {
  // Runs before the move controller, so that one meets the state and HittedV of this same step.
  StepHittedBack();
  if (MoveControl* move = HeroMove()) move->UpdateProgress();
}

HittedData EntityHero::OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) {
  HittedData result = data;
  // Read again for each hit, so gaining or losing the shield takes effect at the next one.
  bFrontShield = m_EntityData != nullptr && m_EntityData->GetFrontShield();
  if (bFrontShield && !bulletthrough) {
    const float d = eulerAngles().y - bulletangle;
    // The shifts by 360 handle the wrap: yaw 350 against bullet angle 10 gives 340, then -20, so
    // the bullet flies the way the hero faces and comes from behind. Yaw 0 against 180 stays at
    // 180 or more in size and is defended, as is a difference of exactly 90.
    if (!(std::fabs(d) < 90 || std::fabs(d + 360) < 90 || std::fabs(d - 360) < 90)) {
      result.type = EHittedType::eDefence;
      // Changes the copy; the caller's data stays as it was.
      result.hitratio = 0.4f;
    }
  }
  return result;
}

// ---- Level-up attributes --------------------------------------------------------------------

void EntityHero::ExcuteLevelUpAttributes(std::string_view name, int64_t value) {
  // Only stored here and first applied at the next level-up. A name added twice is kept twice, and
  // both entries apply.
  mLevelUps.push_back({std::string(name), value});
}

void EntityHero::OnLevelUpEvent(int32_t /*level*/) {
  if (m_EntityData == nullptr) return;
  // The whole list is applied again at each level-up, so an entry of 5 has been passed on three
  // times after three levels.
  for (const LevelUpData& entry : mLevelUps) m_EntityData->ExcuteAttributes(entry.name, entry.value);
}

void EntityHero::LevelUp() {
  PlayEffect(4000017);
  // Calls the handler directly rather than raising OnLevelUp, so other listeners of that event are
  // not told from here.
  OnLevelUpEvent(m_EntityData != nullptr ? m_EntityData->Level : 0);
}

void EntityHero::UnInstallskillsOverlyingList() {
  // Emptied so that removed skills no longer add their attributes at later level-ups.
  mLevelUps.clear();
  EntityBase::UnInstallskillsOverlyingList();
}

void EntityHero::OnDeInitLogic() {
  // The super skill goes first, while the base entity has not yet been taken down.
  DeInitSuperSkill();
  EntityBase::OnDeInitLogic();
}
