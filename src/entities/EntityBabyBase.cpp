/*
 * Builds a pet on top of the base entity's life cycle: OnInit loads its row, makes its move and
 * attack controllers, copies the owner's attributes and hooks two subscriptions, one to room
 * changes and one to the owner's level-ups. Each owner level-up then runs pool refresh, weighted
 * draw and AddSkill in turn. The pool, the taken ids in babykills and the weight sum must change
 * together, because the draw relies on the sum matching the rows. Attack numbers are worked out on
 * request from the row and m_BabyAddData. Both OnDeInitLogic and the destructor release the
 * subscriptions.
 */
#include "entities/EntityBabyBase.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityManager.h"
#include "entities/EntityRunMode.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "platform/core/Log.h"
#include "platform/res/ComponentTypes.h"
#include "tables/generated/LocalModels.h"

namespace {
const bool kEntityBabyBaseRegistered = [] {
  engine::ComponentTypes::Register<EntityBabyBase>("EntityBabyBase")
      .Field("checkFrequence", static_cast<float EntityBabyBase::*>(&EntityBase::checkFrequence));
  return true;
}();

// The low 32 bits of an addition, as the row's numbers are 32-bit.
int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
}  // namespace

EntityBabyBase::EntityBabyBase() { ClassName = "EntityBabyBase"; }

// Covers a pet destroyed without a tear-down; after OnDeInitLogic the token is 0 and levelOwner_
// is empty, so both steps do nothing.
EntityBabyBase::~EntityBabyBase() {
  StopLevelUpDraws();
  if (roomToken_ != 0) {
    if (ReleaseModeManager* mode = EntityRunMode::Get()) mode->UnsubscribeGotoNextRoom(roomToken_);
  }
}

EntityData* EntityBabyBase::OwnerData() const {
  EntityBase* owner = m_Parent.Get();
  return owner != nullptr ? owner->m_EntityData.get() : nullptr;
}

// An override must still store an AttackControl or a class derived from it, since OnInit downcasts
// m_AttackCtrl without a check.
void EntityBabyBase::InitAttackControl() { m_AttackCtrl = std::make_unique<AttackControl>(); }

void EntityBabyBase::OnInit() {
  // 1, 2. A pet without its row is reported once per id; its numbers then
  // fall back to one attack, one bullet and no pause.
  m_BabyData = TableTool::LocalModelManager::Instance().Character_Baby()->GetBeanById(std::to_string(ClassID));
  static std::set<int32_t> reported;
  if (m_BabyData == nullptr && reported.insert(ClassID).second)
    engine::Log::Error("EntityBabyBase: pet " + std::to_string(ClassID) + " has no Character_Baby row");
  m_BabyAddData = {};
  // 3. Move and attack controllers
  m_MoveCtrl = std::make_unique<MoveControl>();
  InitAttackControl();
  static_cast<MoveControl*>(m_MoveCtrl.get())->Init(this);
  static_cast<AttackControl*>(m_AttackCtrl.get())->Init(this);
  // 4. The room's pet
  if (EntityManager* m = EntityManager::Current()) m->SetBaby(this);
  // 5. Attributes from its owner
  UpdateAttributes();
  // 6. Whether bullets hit it
  const EntityData* owner = OwnerData();
  // This is a counted switch, not a plain assignment: it moves the base's collidercount up or down
  // by one.
  SetCollider(owner != nullptr && owner->GetBabyResistBullet());
  // 7, 8. No HP bar and no hit colliders
  ShowHP(false);
  if (mHitCtrl) mHitCtrl->RemoveColliders();
  // 9. It follows the owner into each room
  if (ReleaseModeManager* mode = EntityRunMode::Get(); mode != nullptr && roomToken_ == 0) {
    // The token test keeps a pet that is initialised again from subscribing twice; OnDeInitLogic
    // sets it back to 0 so that the next life can subscribe.
    engine::Ref<EntityBabyBase> self(this);
    roomToken_ = mode->SubscribeGotoNextRoom([self](const RoomGenerateBase::Room&) {
      if (self != nullptr) self->OnGotoNextRoom();
    });
  }
  // 10. The state callback
  if (AddBabyState) AddBabyState();
  // The pet's own skill draw follows its owner's level-ups; a pet taken up
  // again starts with an empty pool.
  babykills.clear();
  babyWeightAll = 0;
  mBabySkillList.clear();
  StopLevelUpDraws();
  if (EntityBase* parent = m_Parent.Get()) {
    parent->OnBattleLevelUp.AddUnique({this, &EntityBabyBase::OnOwnerBattleLevelUp});
    levelOwner_ = engine::Ref<EntityBase>(parent);
  }
}

void EntityBabyBase::StopLevelUpDraws() {
  // Unhooks from the owner remembered at subscription rather than from m_Parent, which may name
  // another entity by now. A second call finds no owner and does nothing.
  if (EntityBase* owner = levelOwner_.Get())
    owner->OnBattleLevelUp.Remove({this, &EntityBabyBase::OnOwnerBattleLevelUp});
  levelOwner_ = engine::Ref<EntityBase>();
}

void EntityBabyBase::OnDeInitLogic() {
  StopLevelUpDraws();
  if (roomToken_ != 0) {
    if (ReleaseModeManager* mode = EntityRunMode::Get()) mode->UnsubscribeGotoNextRoom(roomToken_);
    roomToken_ = 0;
  }
  EntityCallBase::OnDeInitLogic();
}

void EntityBabyBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  if (m_EntityData && m_EntityData->CurrentHP > 0 && m_AttackCtrl) m_AttackCtrl->StepAim();
}

// The base version is not called here, and a pet without HP neither moves nor, in UpdateProcess,
// aims.
void EntityBabyBase::UpdateFixed() {
  if (m_EntityData && m_EntityData->CurrentHP > 0 && m_MoveCtrl) m_MoveCtrl->StepMove();
}

bool EntityBabyBase::SetHitted(const HittedData& /*data*/) { return false; }

int32_t EntityBabyBase::GetAttackNum() const {
  const int32_t row = m_BabyData != nullptr ? m_BabyData->AttackNum : 0;
  // With a row value of 1 and an addition of -3 the sum is -2, which is raised to 1, so a volley
  // is never empty.
  return std::max(1, row + Low32(m_BabyAddData.AttackNum));
}

int32_t EntityBabyBase::GetBulletNum() const {
  const int32_t row = m_BabyData != nullptr ? m_BabyData->BulletNum : 0;
  return std::max(1, row + Low32(m_BabyAddData.BulletNum));
}

float EntityBabyBase::GetAttackTime() const {
  const float seconds = m_BabyData != nullptr ? m_BabyData->AttackTime : 0.0f;
  // The integer division makes the addition count in whole hundreds. With a row time of 0.5 s, an
  // addition of 250 gives q = 2 and 0.5 * 1000 * 3 = 1500 ms, while 99 gives q = 0 and leaves 500
  // ms.
  const int64_t q = m_BabyAddData.AttackTime / 100;
  return seconds * 1000.0f * static_cast<float>(q + 1);
}

float EntityBabyBase::GetAttackRange() const { return 1.0f + static_cast<float>(m_BabyAddData.AttackRange); }

void EntityBabyBase::RemoveAlreadyAddAttributes() {
  if (!m_EntityData) return;
  // The list is taken out first, so the undo loop walks its own copy; the clear is needed because
  // a moved-from vector has no guaranteed content.
  const std::vector<std::string> added = std::move(m_EntityData->mSelfAttributes);
  m_EntityData->mSelfAttributes.clear();
  // Each copied attribute is applied again with its value negated, so that
  // a "-" attribute is undone as well as a "+" one.
  for (const std::string& text : added) m_EntityData->ExcuteAttributeList({text}, -1);
}

void EntityBabyBase::UpdateAttributes() {
  // Undoing the earlier copies first lets this be called again without stacking them. It also
  // happens when there is no owner, which leaves the pet with no copied attributes.
  RemoveAlreadyAddAttributes();
  const EntityData* owner = OwnerData();
  if (owner == nullptr || !m_EntityData) return;
  const std::vector<std::string> list = owner->mBabyAttributes;
  for (const std::string& text : list) {
    m_EntityData->mSelfAttributes.push_back(text);
    m_EntityData->ExcuteAttributes(std::string_view(text));
  }
}

void EntityBabyBase::UpdateSkillIds() {
  const EntityData* owner = OwnerData();
  if (owner == nullptr) return;
  // Works on a copy, so a skill that changes the owner's list while being added cannot upset the
  // loop. Skills are added here but not taken away when the owner's list shrinks.
  const std::vector<int32_t> ids = owner->mBabySkillIds;
  for (int32_t id : ids)
    if (skillsList.count(id) == 0) AddSkill(id);
}

void EntityBabyBase::AddBabyAttackNum(int64_t value) {
  m_BabyAddData.AttackNum += value;
  babyStateChange.Invoke();
}

// ---- The pet's own skill draw -----------------------------------------------------------------

void EntityBabyBase::CheckUpdateBabySkill() {
  auto* model = TableTool::LocalModelManager::Instance().Skill_babyslotin();
  if (model == nullptr) return;
  auto taken = [this](int32_t id) { return std::find(babykills.begin(), babykills.end(), id) != babykills.end(); };
  // A skill waiting in the pool counts as held just like a learned one. Rows accepted earlier in
  // the same pass can therefore satisfy or block later ones, which makes the table's order matter.
  auto held = [&](int32_t id) { return skillsList.count(id) != 0 || taken(id); };
  auto inPool = [this](const TableTool::Skill_babyslotin* row) {
    return std::find(mBabySkillList.begin(), mBabySkillList.end(), row) != mBabySkillList.end();
  };
  // The row must be in the pool and its id in babykills, since erasing at a failed find is
  // undefined behaviour.
  auto leave = [this](const TableTool::Skill_babyslotin* row) {
    mBabySkillList.erase(std::find(mBabySkillList.begin(), mBabySkillList.end(), row));
    babykills.erase(std::find(babykills.begin(), babykills.end(), row->SkillID));
    babyWeightAll -= row->Weight;
  };
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  for (const auto& bean : model->GetAllBeans()) {
    const TableTool::Skill_babyslotin* row = bean.get();
    // A row already taken into the pool leaves it at the next check, as does
    // one whose skill the pet has learned.
    if (skillsList.count(row->SkillID) != 0 || taken(row->SkillID) || stage < row->UnlockStage || row->Weight < 1) {
      // The id may have been taken by another row with the same SkillID, so the pool is checked
      // for this very row before it is removed.
      if (taken(row->SkillID) && inPool(row)) leave(row);
      continue;
    }
    bool belongs = FollowsFormerAndRepulsion(*row, held);
    if (row->Special == 2 && (!m_EntityData || m_EntityData->GetBabyCount() < 1)) belongs = false;
    if (belongs && !inPool(row)) {
      mBabySkillList.push_back(row);
      babykills.push_back(row->SkillID);
      babyWeightAll += row->Weight;
    } else if (!belongs && inPool(row)) {
      leave(row);
    }
  }
}

bool EntityBabyBase::FollowsFormerAndRepulsion(const TableTool::Skill_babyslotin& row,
                                               const std::function<bool(int32_t)>& held) {
  const int32_t former0 = row.Former.size() > 0 ? row.Former[0] : 0;
  const int32_t former1 = row.Former.size() > 1 ? row.Former[1] : 0;
  const int32_t repulsion0 = row.Repulsion.size() > 0 ? row.Repulsion[0] : 0;
  const int32_t repulsion1 = row.Repulsion.size() > 1 ? row.Repulsion[1] : 0;
  // Missing entries read as 0. With Former {5, 7} and only 7 held the row passes, with neither
  // held it fails, and with {5} alone skill 5 is required.
  if (former0 != 0 && !held(former0) && (former1 == 0 || !held(former1))) return false;
  return repulsion0 == 0 || (!held(repulsion0) && !held(repulsion1));
}

int32_t EntityBabyBase::DrawFromPool(std::vector<const TableTool::Skill_babyslotin*>& pool, int32_t r) {
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    const TableTool::Skill_babyslotin* row = *it;
    // Each row covers a stretch as long as its weight. For weights 10, 20 and 5, r = 12 passes the
    // first row, becomes 2 and falls inside the second. Moving that row to the end leaves the
    // weight sum unchanged.
    if (r < row->Weight) {
      pool.erase(it);
      pool.push_back(row);
      return row->SkillID;
    }
    r -= row->Weight;
  }
  return 0;
}

int32_t EntityBabyBase::GetBabyEquipSkill() {
  CheckUpdateBabySkill();
  // The refresh must come first, as it sets the sum that bounds the random number. An empty pool
  // yields 0 whatever the number is.
  return DrawFromPool(mBabySkillList, GameLogic::Random(0, babyWeightAll));
}

void EntityBabyBase::OnOwnerBattleLevelUp(int32_t /*level*/) {
  const int32_t skill = GetBabyEquipSkill();
  if (skill != 0) AddSkill(skill);
}
