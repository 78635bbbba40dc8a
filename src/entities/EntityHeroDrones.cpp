// The hero's drones: one slot per weapon family, at most six drones, a
// permanent drone for each learned drone weapon skill and a timed one for
// each equipment item called in, paid with drone energy.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/DroneSkillIds.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "framework/standin/GameNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "tables/generated/LocalModels.h"

namespace {

constexpr int32_t kDroneSkillFirst = 9030000;
constexpr int32_t kBulletClearingWeapon = 9030075;

// Bad ids are told once each, so that a repeated call does not flood the log.
void ReportOnce(const std::string& key, const std::string& text) {
  static std::set<std::string> told;
  // The set lives as long as the program, and the key alone decides. Both equipment messages in
  // CallAutoEquip use the same key, so only the first of them is logged for an id.
  if (told.insert(key).second) engine::Log::Error(text);
}

}  // namespace

// The position in the list is the slot number, or -1 for a family without a slot. That number is
// also the key in mSurvivorBabys and the drone's m_WeaponIndex, so removing or reordering entries
// would tie drones to the wrong family.
int32_t EntityHero::GetWeaponSlotIdBySkill(int32_t familyId) const {
  for (size_t i = 0; i < mSurvivorWeaponSlotIds.size(); ++i)
    if (mSurvivorWeaponSlotIds[i] == familyId) return static_cast<int32_t>(i);
  return -1;
}

// Builds a drone from the template named after its id, so 12 loads "Game/Baby/BabyNode12". The
// owner is the hero from GameLogic::Self(), not this object. Each failure returns null, and an
// object already made is destroyed first, so no half-built drone stays in the scene.
EntityBabyBase* EntityHero::CreateExtBaby(int32_t charId) {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (hero == nullptr) return nullptr;
  const std::string path = "Game/Baby/BabyNode" + std::to_string(charId);
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (source == nullptr) {
    ReportOnce(path, "EntityHero: no template " + path + " for drone " + std::to_string(charId));
    return nullptr;
  }
  engine::GameObject* battle = Zek::link::GameNode::m_Battle.Get();
  engine::Ref<engine::GameObject> made = engine::Instantiate(source, battle != nullptr ? battle->transform() : nullptr);
  if (made == nullptr) return nullptr;
  const engine::Vector3 p = hero->position();
  engine::Transform* t = made->transform();
  // The drone starts at the hero's x and z but at height 0, whatever height the hero has.
  t->SetPosition(engine::Vector3(p.x, 0, p.z));
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::Identity());
  auto* pet = made->GetComponent<EntityBabyBase>();
  if (pet == nullptr) {
    ReportOnce(path + "#component", "EntityHero: template " + path + " has no pet component");
    engine::DestroyImmediate(made);
    return nullptr;
  }
  // The owner and the type are set before Init, so they are in place while it runs.
  pet->SetParent(hero);
  pet->SetEntityType(EntityType::Baby);
  if (!pet->Init(charId)) {
    ReportOnce(path + "#init", "EntityHero: drone " + std::to_string(charId) + " could not be initialised");
    engine::DestroyImmediate(made);
    return nullptr;
  }
  if (pet->m_EntityData) {
    pet->m_EntityData->Modify_FlyStone(1);
    pet->m_EntityData->Modify_FlyWater(1);
  }
  return pet;
}

namespace {

// The drone of the weapon family's slot, made when the slot has none; the
// slot's drone, whether it was made now, or none (refused or not made).
struct SlotDrone {
  EntityExtBabyBase* drone = nullptr;
  bool created = false;
};

}  // namespace

static SlotDrone DroneOfFamily(EntityHero& hero, int32_t skillId) {
  if (static_cast<int32_t>(hero.mSurvivorBabys.size()) >= EntityHero::kMaxDrones) {
    engine::Log::Error("学习武器技能失败 已经拥有6个外置武器不能新增了");
    return {};
  }
  // Integer division drops the last digit, so all levels of a weapon share a slot: 9030021 and
  // 9030024 both give 9030020.
  const int32_t family = skillId / 10 * 10;
  int32_t slot = hero.GetWeaponSlotIdBySkill(family);
  // The slot stays with the family even if making the drone fails below; the next call finds it
  // and tries again.
  if (slot < 0) {
    hero.mSurvivorWeaponSlotIds.push_back(family);
    slot = static_cast<int32_t>(hero.mSurvivorWeaponSlotIds.size()) - 1;
  }
  auto it = hero.mSurvivorBabys.find(slot);
  // An entry whose drone is gone counts as empty, and the new drone takes over the same slot
  // number.
  if (it != hero.mSurvivorBabys.end() && it->second != nullptr) return {it->second.Get(), false};
  auto* drone = dynamic_cast<EntityExtBabyBase*>(hero.CreateExtBaby(EntityHero::kDroneCharId));
  if (drone == nullptr) return {};
  drone->bIsExtBaby = true;
  drone->m_WeaponIndex = slot;
  drone->m_BaseSkillId = family;
  hero.mSurvivorBabys[slot] = drone;
  if (drone->m_EquipID != 0 && !drone->isInitAttack) drone->isInitAttack = true;
  return {drone, true};
}

// Gives a learned skill its permanent drone, or changes the weapon of the one its family already
// has. Nothing happens while automatic attack is off.
void EntityHero::AddWeaponSkill(int32_t skillId) {
  if (!GameLogic::IsExtBabyAutoAttack) return;
  const SlotDrone slot = DroneOfFamily(*this, skillId);
  if (slot.drone == nullptr) return;
  slot.drone->m_IsForeverActive = true;
  slot.drone->SetAlive();
  // The weapon's id lies 100 above the skill's: skill 9030021 gives weapon 9030121.
  slot.drone->ChangeWeapon(skillId + 100);
  if (slot.created) slot.drone->babyStateChange.Invoke();
}

void EntityHero::CallAutoEquip(int32_t equipId) {
  // 1. The drone equipment's row
  const auto* row = TableTool::LocalModelManager::Instance().Equip_equip()->GetBeanById(equipId);
  if (row == nullptr) {
    ReportOnce("equip" + std::to_string(equipId), "EntityHero: no equipment row " + std::to_string(equipId));
    return;
  }
  if (row->Skills.empty()) {
    ReportOnce("equip" + std::to_string(equipId), "EntityHero: equipment " + std::to_string(equipId) + " has no skill");
    return;
  }
  // 2. The cap is checked before the energy is spent.
  if (static_cast<int32_t>(mSurvivorBabys.size()) >= kMaxDrones) {
    engine::Log::Error("学习武器技能失败 已经拥有6个外置武器不能新增了");
    return;
  }
  // Only the first skill of the row is used; the test above makes sure that there is one.
  const int32_t weapon = row->Skills[0];
  // 3. Its energy cost
  const int32_t cost = GameLogic::BattleData().isEnterSurvivor() ? row->PetEnergyBig : row->PetEnergy;
  const float reduce = m_EntityData ? m_EntityData->GetTagPercent("DroneNeedEnergyReduce") : 0.0f;
  // The cost goes in as a negative change: 30 with a reduction of 0.2 gives -24. Halves round to
  // the even number under the default rounding mode, so a cost of 5 at 0.5 gives -2.5 and then -2.
  UpdateCurPetEnergy(static_cast<int32_t>(std::nearbyint((1.0f - reduce) * static_cast<float>(-cost))));
  // 4. Its extra time
  const float duration = m_EntityData ? m_EntityData->GetTagPercent("DroneDuration") : 0.0f;
  // 5. The drone of its family
  const SlotDrone slot = DroneOfFamily(*this, weapon);
  if (slot.drone == nullptr) return;
  // 6. Its life
  slot.drone->LifeTime = duration + static_cast<float>(row->SkillCD);
  slot.drone->SetAlive();
  if (weapon == kBulletClearingWeapon) slot.drone->IsDestoryBullet = true;
  slot.drone->IsSkillMode = true;
  // The id goes in as it stands, without the 100 that AddWeaponSkill adds.
  slot.drone->ChangeWeapon(weapon);
  // 7. Its state told
  if (slot.created || slot.drone->m_IsForeverActive) slot.drone->babyStateChange.Invoke();
}

// Does the same bookkeeping as GetEquipSkillInBattle, but every pet with the drone buff gets the
// given skill: there is no chance of 1/2, no pool and no check of MaxCount.
void EntityHero::GetEquipSkillInBattle_Test(int32_t skillId) {
  if (m_EntityData == nullptr || skillId == 0) return;
  for (EntityBase* pet : m_EntityData->GetBabyEntities()) {
    if (!pet->getBuffType(DroneSkillIds::kDroneBuff)) continue;
    equipskills.push_back(skillId);
    AddBabySkillOverLying(pet, skillId);
    // This counts towards MaxCount too, so a skill given here can keep its row out of later draws.
    ++babyLearnSkillsCount[std::to_string(pet->ClassID)][skillId];
    engine::Log::Info("无人机技能【通过调试按钮添加】：无人机" + pet->gameObject()->name() + " 获得一个技能：" +
                      std::to_string(skillId));
  }
}

namespace {
// Offers the next level of at most two installed weapon skills. The map is sorted by id, so the
// lowest two that qualify win; a last digit of 5 or more has no next level. Installed 9030014,
// 9030025 and 9030031 give 9030015 and 9030032.
std::vector<int32_t> NextWeaponSkills(const std::map<int32_t, std::unique_ptr<EntitySkill>>& installed) {
  std::vector<int32_t> out;
  for (const auto& [id, skill] : installed) {
    if (id >= kDroneSkillFirst && id <= kDroneSkillFirst + 10000 && id % 10 <= 4) out.push_back(id + 1);
    if (out.size() == 2) break;
  }
  return out;
}
}  // namespace

int32_t EntityHero::GetLearnWeaponSkill() {
  const std::vector<int32_t> next = NextWeaponSkills(skillsList);
  if (next.empty()) return 0;
  // The upper bound has to be exclusive for the result to be a valid index.
  const int32_t pick = next[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(next.size())))];
  engine::Log::Info("随机到的无人机技能GetLearnWeaponSkill：" + std::to_string(pick));
  return pick;
}

// Lists all the candidates GetLearnWeaponSkill would choose from, parted by commas, as in
// "9030015,9030032". With none it gives "0", matching the 0 returned there.
std::string EntityHero::GetLearnWeaponSkillInfo() const {
  const std::vector<int32_t> next = NextWeaponSkills(skillsList);
  if (next.empty()) return "0";
  std::string text;
  for (int32_t id : next) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}
