// The entity's skill stores with their uniqueness rules, the entry of
// learned skills, the pet lists, the debuff lists, the weapon install by
// class name, the active-skill animation and the goods it consumes.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/scene/GameUtility.h"
#include "framework/util/Utils.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "skills/SkillBase.h"
#include "tables/TableReport.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/FoodGoods.h"
#include "weapons/WeaponBase.h"

namespace {

// A thunder chain's link between two entities, and the battle sound of a
// chain that found anyone.
constexpr const char* kThunderLinePath = "Effect/Attributes/ThunderLine";
constexpr int32_t kThunderSound = 5000010;

// A skill id without a row is reported once per id ("error 1", with the id,
// also as a warning line, so that the missing row is found by its id) and
// installs nothing.
const TableTool::Skill_skill* SkillRow(int32_t skillId) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_skill();
  const TableTool::Skill_skill* row = model != nullptr ? model->GetBeanById(skillId) : nullptr;
  // The set is shared by all entities and lasts as long as the program, so an id reported for one
  // entity stays quiet for the others.
  static std::set<int32_t> reported;
  if (row == nullptr && reported.insert(skillId).second) {
    const std::string message = "error 1: skill " + std::to_string(skillId) + " has no row";
    engine::Log::Warning("AddSkill: " + message);
    TableTool::TableReport::ReportBug("AddSkill", message, false);
  }
  return row;
}

// A row marked "HeroSkill" (first argument, or third of at least three)
// stays installed without being stored.
bool IsUnlisted(const TableTool::Skill_skill& row) {
  const auto& a = row.Args;
  // The second argument isn't looked at, so a row of two arguments can match only by its first.
  return (!a.empty() && a[0] == "HeroSkill") || (a.size() >= 3 && a[2] == "HeroSkill");
}

// Install runs before the caller stores the skill, so code reached from it doesn't find this skill
// in the entity's lists yet.
std::unique_ptr<EntitySkill> Install(EntityBase& entity, const TableTool::Skill_skill& row, const SkillArgs& args) {
  std::unique_ptr<EntitySkill> skill = std::make_unique<SkillBase>();
  if (skill) skill->Install(entity, row, args);
  return skill;
}

void Uninstall(std::unique_ptr<EntitySkill>& skill) {
  if (skill) skill->Uninstall();
}

// Takes out the first match only, as the lists may hold an id several times: {7, 7} without 7
// leaves {7}. An absent id changes nothing.
void RemoveOne(std::vector<int32_t>& list, int32_t id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// ---- Skills --------------------------------------------------------------------------

void EntityBase::AddSkill(int32_t skillId, const SkillArgs& args) {
  // Both hooks may replace the id, and the second gets the first one's result: 10 turned into 20
  // reaches activeSkillUpAction as 20. Installing and saving below use the final id.
  if (!OnSkillAddAction.empty()) skillId = OnSkillAddAction.Call(skillId, skillId);
  if (!activeSkillUpAction.empty()) skillId = activeSkillUpAction.Call({skillId, 0}, skillId).first;
  AddSkillInternal(skillId, args);
  // The saved run records the hero's learned skills (weapon skills come back
  // with the weapon).
  if (IsSelf() && !Zek::Util::Utils::CheckIsWeaponSkill(skillId) && LocalSave::HasInstance())
    LocalSave::Instance().BattleIn_UpdateSkill(skillId);
}

void EntityBase::AddSkillInternal(int32_t skillId, const SkillArgs& args) {
  if (skillsList.count(skillId) != 0) return;
  const TableTool::Skill_skill* row = SkillRow(skillId);
  if (row == nullptr) return;
  std::unique_ptr<EntitySkill> skill = Install(*this, *row, args);
  if (IsUnlisted(*row)) {
    // Kept alive, installed, but never listed nor uninstalled with the entity.
    unlistedSkills_.push_back(std::move(skill));
    return;
  }
  skillsList[skillId] = std::move(skill);
  skillidList.push_back(skillId);
  // Raised last, so that listeners find the skill in both lists. Unlisted skills have returned by
  // now and don't raise it.
  if (m_EntityAction) m_EntityAction->OnDoLearnSkill.Invoke();
}

void EntityBase::AddSkillAuto(int32_t skillId, const SkillArgs& args) {
  // Uniqueness is checked against skillsAutoList alone, so the same id may also stand in
  // skillsList. These skills don't enter skillidList and raise no learn event here.
  if (skillsAutoList.count(skillId) != 0) return;
  const TableTool::Skill_skill* row = SkillRow(skillId);
  if (row == nullptr) return;
  skillsAutoList[skillId] = Install(*this, *row, args);
}

// Has no duplicate test: each call installs and keeps another instance, even of the same id.
// RemoveSkill searches skillsList and so doesn't reach them; they go with the whole list.
void EntityBase::AddSkillAttribute(int32_t skillId, const SkillArgs& args) {
  const TableTool::Skill_skill* row = SkillRow(skillId);
  if (row == nullptr) return;
  skillsAttributeList.push_back(Install(*this, *row, args));
}

void EntityBase::AddSkillOverLying(int32_t skillId, const SkillArgs& args) {
  const TableTool::Skill_skill* row = SkillRow(skillId);
  if (row == nullptr) return;
  skillsOverlyingList.push_back(Install(*this, *row, args));
}

// Installs on the given entity but stores the skill here, so it is uninstalled with this entity's
// lists and not with the other's.
void EntityBase::AddBabySkillOverLying(EntityBase* entity, int32_t skillId, const SkillArgs& args) {
  const TableTool::Skill_skill* row = SkillRow(skillId);
  if (row == nullptr || entity == nullptr) return;
  skillsOverlyingList.push_back(Install(*entity, *row, args));
}

// Puts the id in skillidList without an entry in skillsList, so GetCurSkill doesn't find the skill
// and RemoveSkill leaves it alone.
void EntityBase::AddSkillTest(int32_t skillId) {
  const TableTool::Skill_skill* row = SkillRow(skillId);
  if (row == nullptr) return;
  skillsOverlyingList.push_back(Install(*this, *row, {}));
  skillidList.push_back(skillId);
}

void EntityBase::RemoveSkill(int32_t skillId) {
  auto it = skillsList.find(skillId);
  if (it == skillsList.end()) return;
  // The skill leaves the map before Uninstall, so code reached from there already finds it gone
  // from skillsList. The local pointer keeps the object alive until the method ends.
  std::unique_ptr<EntitySkill> skill = std::move(it->second);
  skillsList.erase(it);
  Uninstall(skill);
  RemoveOne(skillidList, skillId);
}

// Looks in skillsList alone; an id held only as an auto, overlying, attribute or unlisted skill
// gives null. The pointer is borrowed and ends when the skill is removed.
EntitySkill* EntityBase::GetCurSkill(int32_t skillId) const {
  auto it = skillsList.find(skillId);
  return it != skillsList.end() ? it->second.get() : nullptr;
}

// These four stores are uninstalled in full before any of them is cleared. An Uninstall must not
// add to or remove from them, as the loops are walking them.
void EntityBase::UnInstallAllSkills() {
  for (auto& [id, skill] : skillsList) Uninstall(skill);
  for (auto& [id, skill] : skillsAutoList) Uninstall(skill);
  for (auto& skill : skillsOverlyingList) Uninstall(skill);
  for (auto& skill : skillsAttributeList) Uninstall(skill);
  skillsAttributeList.clear();
  skillsOverlyingList.clear();
  skillsList.clear();
  skillidList.clear();
  skillsAutoList.clear();
}

// Goes further than the overlying list: the entity data is closed first, the attribute list and
// skillsList are emptied too, and the controllers are dropped. skillsAutoList is left to
// UnInstallAllSkills.
void EntityBase::UnInstallskillsOverlyingList() {
  if (m_EntityData) m_EntityData->DeInit();
  for (auto& skill : skillsOverlyingList) Uninstall(skill);
  for (auto& skill : skillsAttributeList) Uninstall(skill);
  for (auto& [id, skill] : skillsList) Uninstall(skill);
  skillsList.clear();
  skillidList.clear();
  skillsAttributeList.clear();
  skillsOverlyingList.clear();
  RemoveControllers();
  // The split push registers nothing until it runs.
  OnDeInitLogic();
}

// ---- Pet lists ---------------------------------------------------------------------------

void EntityBase::RemoveBabySkillID(int32_t id) { RemoveOne(mBabySkillIds, id); }

void EntityBase::BabiesClone() {
  // Works on a copy, so an install that changes mBabySkillIds can't upset the loop.
  const std::vector<int32_t> ids = mBabySkillIds;
  for (int32_t id : ids) AddSkillOverLying(id, {});
}

int64_t EntityBase::GetBabyArgs(int32_t index) const {
  if (index >= 0 && static_cast<size_t>(index) < mBabyArgs.size()) return mBabyArgs[static_cast<size_t>(index)];
  ReportError("EntityBase_Baby", fmt::format("GetBabyArgs[{}] is out of range.", index));
  return 0;
}

engine::Vector3 EntityBase::GetBabyGroundPos(int32_t index) const {
  if (mBabyGroundPos.empty()) return {};
  if (index < 0) index = 0;
  // An index past the end wraps around: with 3 positions, index 4 gives number 1. The empty test
  // above keeps the modulo from dividing by zero.
  return mBabyGroundPos[static_cast<size_t>(index) % mBabyGroundPos.size()];
}

// ---- Debuffs ------------------------------------------------------------------------------

void EntityBase::AddDebuff(int32_t id) {
  // Duplicates are kept, so each AddDebuff needs its own RemoveDebuff. Only the id is recorded
  // here; no buff is applied.
  DebuffList.push_back(id);
  engine::Log::Info(fmt::format("debuffid--- {}", id));
}

void EntityBase::RemoveDebuff(int32_t id) { RemoveOne(DebuffList, id); }

void EntityBase::AddForeverDebuff(int32_t id) {
  ForeverDebuffList.push_back(id);
  engine::Log::Info(fmt::format("AddForeverDebuff debuffid--- {}", id));
}

void EntityBase::RemoveForeverDebuff(int32_t id) { RemoveOne(ForeverDebuffList, id); }

// Spreads from target to the entities found within range of it: each is sent the buff with this
// entity as its source and ThunderRatio as the one argument, then linked to target by a line. A
// missing line effect costs only the picture, since the buff is sent first.
void EntityBase::AddThunder2Round(EntityBase* target, int32_t debuffid, float range, float ThunderRatio) {
  if (target == nullptr || !target->IsAlive()) return;
  const std::vector<EntityBase*> around = EntityManager::CurrentRoundEntities(*target, range);
  const std::vector<float> args{ThunderRatio};
  for (EntityBase* e : around) {
    GameLogic::SendBuffInternal(e, this, debuffid, args);
    engine::GameObject* line = GameLogic::EffectGet(kThunderLinePath);
    if (auto* beam = line != nullptr ? line->GetComponent<ThunderLineCtrl>() : nullptr) beam->UpdateEntity(target, e);
  }
  if (!around.empty() && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBattleSpecial(kThunderSound, target->position());
}

// ---- Weapon ----------------------------------------------------------------------------------

void EntityBase::InitWeapon(int32_t WeaponID) {
  const std::string name = "Weapon" + std::to_string(WeaponID);
  auto& registry = engine::ClassRegistry<EntityWeapon>::Instance();
  std::unique_ptr<EntityWeapon> weapon = registry.Contains(name) ? registry.Create(name) : nullptr;
  if (!weapon) weapon = std::make_unique<WeaponBase>();
  m_Weapon = std::move(weapon);
  if (m_Weapon) {
    m_Weapon->m_WeaponID = WeaponID;
    m_Weapon->Init(*this, WeaponID);
  }
}

void EntityBase::ChangeWeapon(int32_t WeaponID) {
  // The weapon held, asked for again (an AI takes its weapon anew for every
  // attack), is put back as new and bound again in place of a new object.
  if (m_Weapon && m_Weapon->m_WeaponID == WeaponID && m_Weapon->Rearm()) {
    m_Weapon->m_WeaponID = WeaponID;
    m_Weapon->Init(*this, WeaponID);
    return;
  }
  // Another weapon: the one held is put down as new when it can be, and a
  // weapon of the wanted id put down before is taken up again.
  if (m_Weapon) {
    const int32_t held = m_Weapon->m_WeaponID;
    if (m_Weapon->Rearm()) {
      // At most one weapon is parked per id; one already parked under the held id is replaced.
      // Either move leaves m_Weapon empty.
      auto same = std::find_if(m_ParkedWeapons.begin(), m_ParkedWeapons.end(),
                               [held](const auto& parked) { return parked.first == held; });
      if (same != m_ParkedWeapons.end())
        same->second = std::move(m_Weapon);
      else
        m_ParkedWeapons.emplace_back(held, std::move(m_Weapon));
    } else {
      UnInstallWeapon();
    }
  }
  // Changing from 1 to 2 and back, with both able to rearm, parks 1, makes 2 through InitWeapon,
  // then parks 2 and takes the same object 1 up again.
  for (auto it = m_ParkedWeapons.begin(); it != m_ParkedWeapons.end(); ++it) {
    if (it->first != WeaponID) continue;
    m_Weapon = std::move(it->second);
    m_ParkedWeapons.erase(it);
    m_Weapon->m_WeaponID = WeaponID;
    m_Weapon->Init(*this, WeaponID);
    return;
  }
  InitWeapon(WeaponID);
}

void EntityBase::UnInstallWeapon() {
  if (!m_Weapon) return;
  // UnInstall runs while the entity still holds the weapon, and only then is the object destroyed.
  // Parked weapons aren't touched.
  m_Weapon->UnInstall();
  m_Weapon.reset();
}

void EntityBase::PlayAttack() {
  if (m_AniCtrl) m_AniCtrl->SendEvent("AttackEnd");
  if (m_Weapon) m_Weapon->Attack();
}

// The messages ask for the slot name as item 0 of Args in the Weapon table, and for a slot node
// under the weapon. Without either the hand hangs on node itself, which must not be null.
engine::Transform* EntityBase::WeaponSlot(engine::Transform* node, const TableTool::Weapon_weapon& row) {
  if (row.Args.empty()) {
    engine::Log::Error("请填写主角武器Slot参数，位于Weapon表中的Args第0个数据");
    return node;
  }
  if (engine::Transform* slot = node->Find(row.Args[0])) return slot;
  engine::Log::Error("请在武器下面添加武器的Slot");
  return node;
}

void EntityBase::HangWeaponHand(engine::GameObject& model, engine::Transform* node, float scale) {
  engine::Transform* t = model.transform();
  t->SetParent(node, false);
  // Reset after SetParent, so the hand sits on the node whatever offset, size or turn it brought
  // along.
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalScale(engine::Vector3(scale, scale, scale));
  t->SetLocalRotation(engine::Quaternion::Identity());
  const int layer = engine::LayerMask::NameToLayer("Player");
  if (layer >= 0) GameUtility::ChangeChildLayer(&model, layer);
}

void EntityBase::WeaponHandUpdate() {
  // The old hand goes first, before any early return, so an entity without a weapon, row or effect
  // ends up with no hand.
  if (engine::GameObject* old = m_WeaponHand.Get()) engine::Destroy(old);
  m_WeaponHand = nullptr;
  if (!m_Weapon) return;
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  const TableTool::Weapon_weapon* row = model != nullptr ? model->GetBeanById(m_Weapon->m_WeaponID) : nullptr;
  if (row == nullptr) return;
  // The path is built on the stack: a weapon goes on at every attack.
  constexpr std::string_view kHandPath = "Game/WeaponHand/WeaponHand";
  char path[kHandPath.size() + 16];
  std::memcpy(path, kHandPath.data(), kHandPath.size());
  // Id 1001 gives "Game/WeaponHand/WeaponHand1001". The 16 spare bytes hold any 32-bit number,
  // which takes at most 11 characters with its sign. No closing zero is written, so the end
  // pointer gives the length.
  char* end = std::to_chars(path + kHandPath.size(), path + sizeof path, row->WeaponID).ptr;
  engine::Ref<engine::GameObject> hand = GameLogic::EffectGet(std::string_view(path, static_cast<size_t>(end - path)));
  if (!hand) return;
  BodyMaskBase* body = m_Body.Get();
  engine::Transform* node = body != nullptr ? body->WeaponNode(row->WeaponNode) : nullptr;
  // The first node found wins: the body's weapon node, then the child, then the entity itself.
  if (node == nullptr && child) node = child->transform();
  if (node == nullptr) node = transform();
  if (IsSelf()) node = WeaponSlot(node, *row);
  HangWeaponHand(*hand, node, 1.0f);
  m_WeaponHand = hand;
}

void EntityBase::WeaponHandShow(bool show) {
  if (engine::GameObject* hand = m_WeaponHand.Get()) hand->SetActive(show);
}

// ---- Active skill animation --------------------------------------------------------------------

void EntityBase::UseActiveSkill(int32_t skillId, int32_t soundId, std::function<void()> damgeAction, bool canMove) {
  if (!canMove) m_State = EntityState::Skill;
  // The move controller keeps no event subscriptions of its own to clear.
  if (m_AniCtrl) {
    m_AniCtrl->SendEventForced("Skill");
    m_AniCtrl->SetPlaySkillAction(true);
  }
  // The callbacks run later, so they hold a handle and look the entity up again. If it was
  // destroyed meanwhile they do nothing, and damgeAction isn't called either.
  engine::Ref<EntityBase> self(this);
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(0.13f);
  seq->AppendCallback([self, skillId, soundId, damgeAction] {
    EntityBase* e = self.Get();
    if (e == nullptr) return;
    e->PlayEffect(skillId);
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(soundId, e->position());
    if (damgeAction) damgeAction();
  });
  seq->AppendInterval(0.23f);
  seq->AppendCallback([self] {
    EntityBase* e = self.Get();
    if (e == nullptr) return;
    if (e->m_AniCtrl) {
      e->m_AniCtrl->SetPlaySkillAction(false);
      e->m_AniCtrl->SendEventForced("Run");
    }
    e->m_State = EntityState::Normal;
  });
}

// ---- Goods -------------------------------------------------------------------------------------

void EntityBase::GetGoods(int32_t goodid) {
  // Applies the goods first, then records them in the save. BattleInGetGoods by itself applies
  // them without recording.
  BattleInGetGoods(goodid);
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateGood(goodid);
}

void EntityBase::BattleInGetGoods(int32_t goodid) {
  auto* model = TableTool::LocalModelManager::Instance().Goods_food();
  const TableTool::Goods_food* row = model != nullptr ? model->GetBeanById(goodid) : nullptr;
  if (row == nullptr || !m_EntityData) return;
  TableTool::FoodGoods::GetGoods(*row, [this](const TableTool::FoodGoods::GoodData& d) {
    if (m_EntityData) m_EntityData->ExcuteAttributes(d);
  });
}
