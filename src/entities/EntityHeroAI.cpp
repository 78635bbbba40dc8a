/*
 * Steers the fighter by simulated joystick input. RandomMove picks the length and base heading of
 * a walk, RandomJoyAngle bends that heading, and UpdateMove passes the result through mJoyData to
 * the MoveControl, whose movement UpdateFixed then steps. When the walk time is up, UpdateMove
 * releases the stick once and sets bAttack. The fighter then stands until the weapon's callback
 * reaches OnAttackStartEnd, which starts the next walk. OnInit builds the move and aim controls;
 * StartInit adds the weapon, the room bounds and the AI.
 */
#include "entities/EntityHeroAI.h"

#include <memory>
#include <utility>

#include "ai/AIBase.h"
#include "ai/hero/AIHeroPartner.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "maps/MapCreator.h"
#include "platform/res/ComponentTypes.h"
#include "tables/Character_Char.h"

namespace {
// The initialiser runs for its side effect, the registration; the constructor reads the constant
// only so that it counts as used.
const bool kEntityHeroAIRegistered = [] {
  engine::ComponentTypes::Register<EntityHeroAI>("EntityHeroAI");
  return true;
}();

float Now() { return Zek::Util::Updater::AliveTime(); }

MapCreator* Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}
}  // namespace

EntityHeroAI::EntityHeroAI() {
  (void)kEntityHeroAIRegistered;
  ClassName = "EntityHeroAI";
}

EntityHeroAI::~EntityHeroAI() {
  // The static pointer holds the fighter initialised last, so it is cleared only while it still
  // points here. After DeInitAI m_AIBase is empty, and DeInit is not called a second time.
  if (mHeroAI == this) mHeroAI = nullptr;
  if (m_AIBase) m_AIBase->DeInit();
}

void EntityHeroAI::OnInitBefore() { SetEntityType(EntityType::Soldier); }

void EntityHeroAI::InitCharacter() { m_EntityData->Init(this, m_Data != nullptr ? m_Data->CharID : ClassID); }

void EntityHeroAI::OnInit() {
  EntityBase::OnInit();
  mHeroAI = this;
  if (EntityManager* m = EntityManager::Current()) m->Add(this);
  auto move = std::make_unique<MoveControl>();
  move->Init(this);
  m_MoveCtrl = std::move(move);
  auto aim = std::make_unique<AIHeroAttackControl>();
  aim->Init(this);
  m_AttackCtrl = std::move(aim);
  if (m_EntityData) m_EntityData->HittedInterval = 0.5f;
  m_AttackCtrl->SetRotate(0);
  mJoyData = JoyData{};
  mJoyData.name = "MoveJoy";
  mJoyData.action = "Run";
}

void EntityHeroAI::StartInit() {
  InitWeapon(m_Data != nullptr ? m_Data->WeaponID : 0);
  if (MapCreator* map = Map()) {
    // These are the last cell indices, not sizes: a map 11 cells wide gives width 10 and cells 0
    // to 10. They have to be set before RandomMove compares the fighter's cell with them.
    width = map->width - 1;
    height = map->height - 1;
  }
  RandomMove();
  if (m_Weapon) m_Weapon->OnAttackStartEndAction = [this] { OnAttackStartEnd(); };
  retiredAI_.reset();
  // Without a registered AI the fighter goes on with no m_AIBase, so this early return has to stay
  // behind the rest of the setup.
  if (!AIBase::Registry::Instance().Contains("AIHero")) return;
  m_AIBase = AIBase::Registry::Instance().Create("AIHero");
  m_AIBase->SetEntity(this);
  m_AIBase->Init(false);
}

void EntityHeroAI::DeInitAI() {
  if (!m_AIBase) return;
  m_AIBase->DeInit();
  // Its own step may still be on the stack: kept until the next life.
  retiredAI_ = std::move(m_AIBase);
}

void EntityHeroAI::OnDeInitLogic() {
  DeInitAI();
  if (mHeroAI == this) mHeroAI = nullptr;
  EntityBase::OnDeInitLogic();
}

void EntityHeroAI::OnChangeHP(EntityBase* /*entity*/, int64_t /*HP*/) {
  // Without this a room whose fighter falls after every monster never opens
  // its door: the monsters' deaths ran the clear test while it still stood.
  if (!GetIsDead() || GameLogic::BattleData().isEnterSurvivor()) return;
  RoomGenerateBase* sequencer = GameLogic::RoomSequencer();
  // Once the door is open the clear test is not run again.
  if (sequencer != nullptr && !sequencer->openDoorStatus) sequencer->CheckOpenDoor();
}

void EntityHeroAI::UpdateProcess(float delta) {
  EntityBase::UpdateProcess(delta);
  if (m_AttackCtrl) m_AttackCtrl->StepAim();
  UpdateMove();
}

void EntityHeroAI::UpdateFixed() {
  if (m_MoveCtrl) m_MoveCtrl->StepMove();
}

void EntityHeroAI::FellGround() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMonsterSkill(5000004, position());
}

void EntityHeroAI::OnAttackStartEnd() {
  if (auto* move = dynamic_cast<MoveControl*>(m_MoveCtrl.get())) move->OnMoveStart(mJoyData);
  RandomMove();
  bAttack = false;
}

void EntityHeroAI::RandomMove() {
  // 1. A new walk when the last one is up
  const float now = Now();
  // The left side is the time still to walk. A walk of 0.5 s begun at 10.0 has 0.1 s left at 10.4
  // and is kept; at 10.6 it is renewed. A call in mid-walk therefore changes only the heading.
  if (mNextMoveMaxTime - (now - mMoveTime) <= 0) {
    mMoveTime = now;
    const int32_t r = GameLogic::Random(0, 100);
    mNextMoveMaxTime = r <= 79 ? GameLogic::Random(0.3f, 0.6f) : GameLogic::Random(0.6f, 1.0f);
  }
  // 2. The hero's cell
  Cell cell;
  if (MapCreator* map = Map()) cell = map->GetRoomXY(position());
  const int x = cell.x;
  const int y = cell.y;
  // 3. A free heading
  float lo = 0;
  // Inner cells keep the full circle. In the branches below 90 raises x, 180 raises y, 270 lowers
  // x and 0 lowers y, so the corner (0, 0) gets 90 to 180, where both grow. The lower edge of -90
  // lets a range run through 0.
  float hi = 360;
  if (x == 0 && y >= 1 && y < height) {
    lo = 0, hi = 180;
  } else if (x == 0 && y == 0) {
    lo = 90, hi = 180;
  } else if (x == 0 && y == height) {
    lo = 0, hi = 90;
  } else if (x == width && y >= 1 && y < height) {
    lo = 180, hi = 360;
  } else if (x == width && y == 0) {
    lo = 180, hi = 270;
  } else if (x == width && y == height) {
    lo = 270, hi = 360;
  } else if (x >= 1 && x < width && y == height) {
    lo = -90, hi = 90;
  } else if (x >= 1 && x < width && y == 0) {
    lo = 90, hi = 270;
  }
  mMoveStartAngle = GameLogic::Random(lo, hi);
}

void EntityHeroAI::UpdateMove() {
  auto* move = dynamic_cast<MoveControl*>(m_MoveCtrl.get());
  // 1. A new walk when the last one is up
  if (mNextMoveMaxTime < Now() - mMoveTime) {
    if (!bAttack) {
      bAttack = true;
      if (move != nullptr) move->OnMoveEnd(mJoyData);
    }
    return;
  }
  // 2. The stick and a random heading
  CheckJoyMove();
  RandomJoyAngle();
  // The bend is added on every update, so it builds up: with an angle of 2, a heading of 30
  // reaches 50 after ten updates.
  mMoveStartAngle += mJoyMoveAngle;
  mJoyData.UpdateDirectionByAngle(mMoveStartAngle);
  if (move != nullptr) move->OnMoving(mJoyData);
}

void EntityHeroAI::CheckJoyMove() {
  Cell cell;
  if (MapCreator* map = Map()) cell = map->GetRoomXY(position());
  const int x = cell.x;
  const int y = cell.y;
  const int px = mPrevV[0];
  const int py = mPrevV[1];
  // Only the step onto an edge counts: x going from 1 to 0 draws a new heading, while staying at 0
  // does not, so the fighter can walk along a wall without turning at every update.
  if ((px >= 1 && x == 0) || (px < width && x == width) || (y == 0 && py > 0) || (py < height && y == height))
    RandomMove();
  mPrevV[0] = x;
  mPrevV[1] = y;
}

void EntityHeroAI::RandomJoyAngle() {
  const float now = Now();
  // The current bend holds until its time is up. Then about three draws in ten bend the walk
  // again, and the others keep it straight for up to half a second.
  if (!(mJoyMoveMaxTime < now - mJoyTime)) return;
  const int32_t r = GameLogic::Random(0, 100);
  if (r > 69) {
    RandomAngleAndTime();
  } else {
    mJoyMoveAngle = 0;
    mJoyMoveMaxTime = GameLogic::Random(0.0f, 0.5f);
  }
  mJoyTime = now;
}

void EntityHeroAI::RandomAngleAndTime() {
  const int32_t r2 = GameLogic::Random(0, 100);
  if (r2 > 59) {
    mJoyMoveAngle = GameLogic::Random(2.0f, 4.0f);
    mJoyMoveMaxTime = GameLogic::Random(0.0f, 0.15f);
  } else {
    mJoyMoveAngle = GameLogic::Random(0.5f, 1.5f);
    mJoyMoveMaxTime = GameLogic::Random(0.0f, 0.2f);
  }
  // Both ranges above are positive, so the side of the bend comes from this factor alone.
  mJoyMoveAngle *= static_cast<float>(Zek::Util::MathZek::RandomSymbol());
}
