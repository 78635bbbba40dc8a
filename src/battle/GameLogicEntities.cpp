// GameLogic's services around entities: targets and lines of sight, free
// cells near an entity, the hero's active-skill energy, and the cut-scene
// and power-change displays made for the screens.
#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/RunSave.h"
#include "battle/links/ScreenLink.h"
#include "battle/links/ServiceLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "framework/bundles/ABConst.h"
#include "framework/bundles/AssetBundleManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/util/Utils.h"
#include "maps/LayerManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/res/Instantiate.h"
#include "platform/widgets/RectTransform.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/QueryTables.h"
#include "tables/Skill_Role.h"
#include "tables/generated/Skill_RoleModel.h"
#include "ui/mvc/Facade.h"

namespace {
// Shifts an unsigned 1, so layer 31 is well defined too; layers must stay below 32. Layer 8 gives
// 256, and a negative layer gives 0, which adds nothing when masks are joined with |.
int32_t Bit(int32_t layer) { return layer >= 0 ? static_cast<int32_t>(1u << layer) : 0; }

// The current role's active-skill energy; 0 without a row.
float RoleEnergy() {
  // The row is looked up by the current hero id on every call, so a change of role takes effect at
  // once. A missing table and a missing row both end as 0, which ClearIntegral has to allow for
  // before it divides.
  auto* roles = TableTool::QueryTables::Get().Skill_role();
  const TableTool::Skill_Role* row = roles ? roles->GetBeanById(ReleaseManager::CurHeroId()) : nullptr;
  return row ? static_cast<float>(row->GetEnergy()) : 0.0f;
}

// Takes null, so callers can pass a lookup's result straight in and check once at the end.
EntityBase* EntityOf(engine::GameObject* o) { return o != nullptr ? o->GetComponent<EntityBase>() : nullptr; }

EntityBase* EntitiesHero() { return EntityOf(GameLogic::Self()); }

// The hero's active-skill factors; 0 without a hero.
const EntityData* HeroData() {
  EntityBase* hero = EntitiesHero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}
}  // namespace

// Null covers three cases alike: no run, an object without an EntityBase, and no near target
// found.
engine::GameObject* GameLogic::FindTarget(engine::GameObject* self) {
  ReleaseManager* release = Release();
  EntityBase* e = EntityOf(self);
  EntityBase* target = release != nullptr && e != nullptr ? release->Entity().GetNearTarget(*e) : nullptr;
  return target != nullptr ? target->gameObject() : nullptr;
}

// True means the way is clear, the opposite sense of CheckLine. The shooter is turned towards the
// target for the measurement and turned back before returning, and the answer is also stored on
// the target through SetCanHit.
bool GameLogic::GetCanHit(engine::GameObject* me, engine::GameObject* other) {
  EntityBase* shooter = me != nullptr ? me->GetComponent<EntityBase>() : nullptr;
  EntityBase* target = other != nullptr ? other->GetComponent<EntityBase>() : nullptr;
  engine::Transform* child =
      shooter != nullptr && shooter->Child() != nullptr ? shooter->Child()->transform() : nullptr;
  // These cases return before anything is turned, so there is no rotation to put back, and the
  // target's can-hit flag keeps its earlier value. A target lower than -1 counts as out of reach.
  if (child == nullptr || target == nullptr || !target->GetMeshShow() || other->transform()->position().y < -1)
    return false;
  const engine::Vector3 mePos = me->transform()->position(), otherPos = other->transform()->position();
  // The muzzle as it would be with `me` aiming at `other`.
  const engine::Quaternion savedChild = child->localRotation();
  // The turn has to come before the muzzle position is read below, or the ray would start from
  // where the muzzle was under the old aim.
  child->SetLocalEulerAngles({0, Zek::Util::Utils::getAngle(otherPos.x - mePos.x, otherPos.z - mePos.z), 0});
  engine::Transform* muzzle = shooter->m_Body != nullptr ? shooter->m_Body->LeftBullet() : nullptr;
  const engine::Vector3 from = muzzle ? muzzle->position() : mePos;
  engine::Vector3 dir = otherPos - from;
  if (muzzle) muzzle->SetEulerAngles({0, Zek::Util::Utils::getAngle(dir.x, dir.z), 0});
  // The test runs flat on the ground plane: height is dropped from both direction and origin. From
  // a muzzle at (0, 1, 0) to a target at (3, 1, 4) the direction is (3, 0, 4) and the length 5.
  dir.y = 0;
  const engine::Vector3 origin{from.x, 0, from.z};
  const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
  // A target at the muzzle itself has nothing between: no ray to cast (the
  // physics takes no direction shorter than its epsilon).
  const bool clear = !(length > engine::kEpsilon) ||
                     engine::Physics::RaycastAll(origin, dir, length,
                                                 Bit(LayerManager::Bullet2Map()) | Bit(LayerManager::MapOutWall()))
                         .empty();
  // Both rotations are undone before the result is passed on. The child gets its saved rotation
  // back, while the muzzle goes to identity, whatever local rotation it had before.
  child->SetLocalRotation(savedChild);
  if (muzzle) muzzle->SetLocalRotation(engine::Quaternion::Identity());
  target->SetCanHit(clear);
  return clear;
}

// True means that stone or water blocks the way. False means an open way, but also a missing
// object or two objects too close together to test.
bool GameLogic::CheckLine(engine::GameObject* self, engine::GameObject* other) {
  if (self == nullptr || other == nullptr) return false;
  const engine::Vector3 from = self->transform()->position();
  const engine::Vector3 v = other->transform()->position() - from;
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length <= 0) return false;
  const engine::Vector3 dir{v.x / length, v.y / length, v.z / length};
  const engine::Vector3 start{from.x + dir.x * 0.01f, from.y + dir.y * 0.01f, from.z + dir.z * 0.01f};
  // The sweep stops half a unit short of the other's position, and the 0.01 makes up for the
  // shifted start. Objects 5 apart are swept for 4.49, from 0.01 to 4.5; at 0.51 or less nothing
  // is left to sweep.
  const float distance = length - 0.5f - 0.01f;
  if (distance <= 0) return false;
  // The line is as wide as the entity's collider.
  const EntityBase* mover = EntityOf(self);
  const float radius = mover != nullptr ? mover->GetCollidersSize() : 0.0f;
  // All hits are gone through rather than the first one, because a collider on another layer may
  // lie in front of the stone or water. A mover without an EntityBase is swept with radius 0.
  for (const auto& hit : engine::Physics::SphereCastAll(start, radius, dir, distance)) {
    const engine::GameObject* o = hit.gameObject();
    if (o && (o->layer() == LayerManager::Stone() || o->layer() == LayerManager::Waters())) return true;
  }
  return false;
}

// Both outputs are written on every path, so the caller needs no success flag: either a random
// empty cell near the entity, or the entity's own place when there is none.
void GameLogic::RandomItem(engine::GameObject* entity, int range, float& endx, float& endz) {
  MapCreator* map = RoomMap();
  const std::vector<Cell> cells = map != nullptr && entity != nullptr
                                      ? map->GetRoundEmpty(entity->transform()->position(), range)
                                      : std::vector<Cell>();
  if (!cells.empty()) {
    // The size is passed as the upper bound, so the index holds only as long as Random leaves that
    // bound out: with 3 cells it must give 0, 1 or 2.
    const Cell& cell = cells[static_cast<size_t>(Random(0, static_cast<int32_t>(cells.size())))];
    const engine::Vector3 p = map->GetWorldPosition(cell.x, cell.y);
    endx = p.x;
    endz = p.z;
    return;
  }
  const engine::Vector3 own = entity ? entity->transform()->position() : engine::Vector3{};
  endx = own.x;
  endz = own.z;
}

// The mark takes the entity's position once and is not parented to it here. Without a mark nothing
// is added to the entity.
void GameLogic::DeadAction(engine::GameObject* entity) {
  if (entity == nullptr) return;
  engine::GameObject* mark = EffectGet(std::string("Game/SkillPrefab/") + "SkillAlone1023");
  if (mark == nullptr) return;
  mark->transform()->SetPosition(entity->transform()->position());
  SkillAloneAttrGoodBase::Add(entity->GetComponent<EntityBase>(), mark, true, {5});
}

// ---- The room sequencer's and the dungeons' answers -------------------------------------------

void GameLogic::SetBossAreaEnable(bool isEnable) {
  if (RoomGenerateBase* run = RoomSequencer()) run->SetBossAreaEnable(isEnable);
}
bool GameLogic::IsBossAreaEnable() {
  // False stands both for a disabled area and for having no sequencer.
  RoomGenerateBase* run = RoomSequencer();
  return run != nullptr && run->IsBossAreaEnable();
}
std::pair<engine::Vector3, engine::Vector3> GameLogic::GetBossAreaCoordinate() {
  RoomGenerateBase* run = RoomSequencer();
  return run != nullptr ? run->GetBossAreaCoordinate() : std::pair<engine::Vector3, engine::Vector3>();
}
void GameLogic::genGreenscreen() {
  if (RoomGenerateBase* run = RoomSequencer()) run->setGreenscreen();
}
// Floor rounds towards minus infinity, unlike a bare cast: 12.9 gives 12, and -0.5 gives -1 rather
// than 0.
int32_t GameLogic::GetParkourMoveDis() { return static_cast<int32_t>(std::floor(SideModeLink::Get().ParkourMoveX())); }
int32_t GameLogic::GetParkourRemainTime() {
  return static_cast<int32_t>(std::floor(SideModeLink::Get().ParkourRemainTime()));
}
void GameLogic::CallPetEquip(int32_t equipId) {
  // A dynamic_cast of null is null, so a missing hero and an entity of another class are both
  // skipped by the one test.
  if (auto* hero = dynamic_cast<EntityHero*>(EntitiesHero())) hero->CallAutoEquip(equipId);
}

// ---- Active-skill energy ----------------------------------------------------------------

void GameLogic::AddIntegral(int32_t value, int64_t max) {
  EntityBase* hero = EntitiesHero();
  // Either of these two buffs stops the gain altogether, before the cap is applied or anything is
  // saved.
  if (hero != nullptr && (hero->getBuffType(2087) || hero->getBuffType(2115))) return;
  const float before = integral;
  const EntityData* data = HeroData();
  // The hero's factor scales the gain, and the cap follows: with factor 1.5 and value 10, an
  // integral of 90 rises to 105 and is cut to a max of 100. Without hero data the factor is 0.
  integral += static_cast<float>((data != nullptr ? data->activeSkillEnergyAddPercent : 0.0) * value);
  integral = std::min(integral, static_cast<float>(max));
  // Only a real change is saved and marked dirty, so gains on a full bar cost no write.
  if (integral != before) {
    RunSave::BattleIn_ChangeIntegral(integral);
    if (auto* self = dynamic_cast<EntityHero*>(hero)) self->isIntegralDirty = true;
  }
}

// The percent is a fraction, with 1 for full energy, and the result is cut to a whole number:
// energy 25 at 0.5 gives 12.
void GameLogic::SetIntegral(float percent) { integral = std::trunc(RoleEnergy() * percent); }

void GameLogic::ClearIntegral() {
  const EntityData* data = HeroData();
  const float energy = RoleEnergy();
  const int64_t times =
      data != nullptr && data->attribute != nullptr ? data->attribute->activeSkillTimeValue.ValueLong() : 0;
  // With two or more uses only one use's energy is taken, so the surplus stays: 180 at energy 100
  // leaves 80. Otherwise everything goes.
  if (times >= 2)
    integral -= energy;
  else
    integral = 0;
  // The hero's initial share is the least that remains after a use. With energy 100 and a share of
  // 0.2, an integral of 0 is lifted to 20, and the screen is sent 20.
  const float floor = static_cast<float>(data != nullptr ? data->activeSkillInitialValuePercent : 0.0) * energy;
  if (integral < floor) integral = floor;
  // A role without energy shows an empty button rather than dividing by 0.
  const int32_t shown = energy > 0 ? static_cast<int32_t>(std::trunc(integral * 100 / energy)) : 0;
  Facade::Instance()->SendNotification("ActiveSkills", shown);
}

void GameLogic::ActiveSkill() {
  EntityBase* hero = EntitiesHero();
  if (hero != nullptr) hero->AddSkill(SkillHelper::GetActiveSkillIdByRoleId(ReleaseManager::CurHeroId()));
  // The energy is spent even when there was no hero to receive the skill.
  ClearIntegral();
  // The hero is looked up again, so the callback goes to whoever is the hero after the skill was
  // added and the notification sent, not to a pointer taken before them.
  hero = EntitiesHero();
  if (hero != nullptr && hero->m_EntityAction && !hero->m_EntityAction->OnHeroSkillExcuted.empty())
    hero->m_EntityAction->OnHeroSkillExcuted.Invoke();
}

// ---- Displays made for the screens --------------------------------------------------------

void GameLogic::CreateEnterAnimator(std::function<void()> endAction) {
  // The inner format gives "scene1" and the outer one "Game/cutscene/scene1".
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>(
      Zek::Util::Utils::FormatString("Game/cutscene/{0}", Zek::Util::Utils::FormatString("scene{0}", 1)));
  if (asset) {
    engine::Ref<engine::GameObject> scene = engine::Instantiate(asset);
    if (scene) {
      scene->transform()->SetLocalScale({2, 2, 2});
      ScreenLink::Get().PlayCutScene(scene.Get(), std::move(endAction), 1, 5);
    }
  }
  // Logged whether or not the scene could be made.
  ServiceLink::Get().dotLogJsonMsg(8015, "{ \"eventName\":\"enterOpening\"}", false);
}

void GameLogic::ShowPowerUpdate(int64_t before, int64_t after) {
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>("UIPanel/MainUI/PowerUpdate");
  engine::GameObject* layer = GameNode::m_FrontEvent();
  // Checked before instantiating, so no panel is created without a layer to hold it.
  if (!asset || layer == nullptr) return;
  engine::Ref<engine::GameObject> panel = engine::Instantiate(asset, layer->transform());
  if (!panel) return;
  // The offset follows the screen height, so the panel sits a tenth of the screen below its
  // anchor: -192 at a height of 1920.
  if (auto* rect = panel->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({0, -0.1f * static_cast<float>(engine::Screen::height())});
  ScreenLink::Get().InitPowerUpdate(panel.Get(), before, after);
}

void GameLogic::LoadAssetBundleConfig() {
  // When bundles are not in use the manager instance is not even asked for.
  if (!ABConst::LoadFromAB) return;
  AssetBundleManager::Instance().LoadAssetBundleConfig();
}
