// The action lists and hooks of AI3001 to AI3030.
#include "ai/soldiers/AISoldiers3001To3030.h"

#include <cmath>

#include "ai/soldiers/SoldierKit.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "framework/links/GameLogic.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"

using soldierkit::AliveOnly;
using soldierkit::AttackSpeeds;
using soldierkit::BulletFromHead;
using soldierkit::BulletFromHere;
using soldierkit::If;
using soldierkit::Once;
using soldierkit::Ptr;
using soldierkit::RandomOne;
using soldierkit::Seq;
using soldierkit::TargetDistance;
using soldierkit::Together;
using soldierkit::WallRebounds;
using soldierkit::Weapon;
using soldierkit::Within;

// The distance decides the branch: from 2 upward the soldier only moves. Nearer than that it waits
// briefly, attacks and moves at the same time, and then rests for longer.
void AI3001::OnInit() {
  AddAction(If([this] { return TargetDistance(*this) >= 2; }, Seq({GetMove("AIMove1062", {1.5f, true})}),
               Seq({GetActionWaitRandom("actionwait", 100, 200),
                    Together(GetActionAttack(Weapon(*this), true), GetMove("AIMove1058", {})),
                    GetActionWaitRandom("actionwait", 600, 700)})));
}

// Each step has its own AliveOnly wrapper here, while AI3007 and AI3029 wrap one whole sequence.
void AI3002::OnInit() {
  AddAction(AliveOnly(*this, Seq({GetMove("AIMove1059", {5, 0})})));
  AddAction(AliveOnly(*this, Seq({GetMove("AIMove1061", {6, 3})})));
  AddAction(AliveOnly(*this, Seq({GetActionWaitRandom("actionwait", 400, 2000)})));
}

void AI3003::OnInit() {
  AddAction(Once({GetActionWait("actionwait", 0.5f)}));
  AddAction(GetActionAttack(Weapon(*this), true));
  AddAction(GetMove("AIMoveRandom", {2.0f, -1}));
}

void AI3004::OnInit() {
  AddAction(GetMove("AIMove1068", {1500, -1}));
  AddAction(GetActionAttack(Weapon(*this), true));
  AddAction(GetActionWaitRandom("actionwait", 50, 150));
}

void AI3005::OnInit() {
  AddAction(GetActionWaitRandom("actionwait", 600, 500));
  AddAction(GetActionWaitRandom("actionwait", 200, 400));
  AddAction(GetActionAttack(Weapon(*this), true));
}

void AI3006::OnInit() {
  AddAction(GetActionWaitRandom("actionwait", 1500, 1600));
  AddAction(GetActionAttack(Weapon(*this), true));
}

void AI3007::OnInit() {
  AddAction(AliveOnly(*this, Seq({GetActionAttack(1048, true), GetActionWaitRandom("actionwait", 100, 800),
                                  GetMove("AIMove1075", {5, 0}), GetActionWait("actionwait", 1000)})));
}

// Three moves in a row come before the single rest; AI3012 uses the same list and adds its spawn
// on death.
void AI3008::OnInit() {
  for (int i = 0; i < 3; ++i) AddAction(GetMove("AIMove1065", {1500, -1}));
  AddAction(GetActionWait("actionwait", 1000));
}

void AI3009::OnInit() {
  AddAction(GetMove("AIMove1065", {2000, -1}));
  AddAction(GetActionWait("actionwait", 2000));
}

void AI3010::OnInit() {
  AddAction(GetMove("AIMove1063", {1000, 0}));
  AddAction(GetMove("AIMove1077", {6, 5}));
  AddAction(GetActionWait("actionwait", 500));
}

// The list holds five attacks: the first with true as its last argument, then BulletCount = 4 more
// with false. The count must be set before the loop reads it.
void AI3011::OnInit() {
  BulletCount = 4;
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->AddElement(EElementType::eIce);
  AddAction(GetActionWaitRandom("actionwait", 1500, 1600));
  AddAction(GetActionAttack(Weapon(*this), true));
  for (int i = 0; i < BulletCount; ++i) AddAction(GetActionAttack(Weapon(*this), false));
  AddAction(GetActionWait("actionwait", 400));
}

// Takes back the ice element that OnInit added. Both places make the same test for entity data, so
// the two calls stay paired.
void AI3011::OnAIDeInit() {
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->RemoveElement(EElementType::eIce);
}

// Preloads entity 3008, the one that OnDeadBefore creates.
void AI3012::OnInitOnce() { EntityManager::PreLoadEntities(3008, 3, 12); }

void AI3012::OnInit() {
  for (int i = 0; i < 3; ++i) AddAction(GetMove("AIMove1065", {1500, -1}));
  AddAction(GetActionWait("actionwait", 1000));
}

namespace {
// A point in the unit disc from the game's random draws.
engine::Vector2 InsideUnitCircle() {
  // Draws points in the square from -1 to 1 and keeps the first one inside the circle, which
  // spreads them evenly over the disc. (0.6, 0.8) has a squared length of 1 and is kept; (0.9,
  // 0.9) gives 1.62 and is drawn again. About four tries in five succeed, and after 64 failures
  // the centre is returned, so the loop is bounded.
  for (int i = 0; i < 64; ++i) {
    const float x = Zek::link::GameLogic::Random(-10000, 10001) / 10000.0f;
    const float y = Zek::link::GameLogic::Random(-10000, 10001) / 10000.0f;
    if (x * x + y * y <= 1) return {x, y};
  }
  return {0, 0};
}
}  // namespace

// Spawns three entities around the place of death, or four for an elite. Without a room map none
// are created, but the effect still plays.
void AI3012::OnDeadBefore() {
  if (m_Entity == nullptr) return;
  const int n = m_Entity->IsElite() ? 4 : 3;
  const engine::Vector3 p = m_Entity->position();
  for (int i = 0; i < n; ++i) {
    // Each axis makes its own draw and uses one coordinate of it, so x and z shift independently
    // by up to 0.5. Merging the two calls would change how many random numbers are used up, and
    // with that every later draw from the same source.
    const float dx = 0.5f * InsideUnitCircle().x;
    const float dz = 0.5f * InsideUnitCircle().y;
    if (MapCreator* map = RoomMap()) map->CreateEntityCall(3008, p.x + dx, p.z + dz, false, true);
  }
  const engine::Vector3 fx = m_Entity->m_Body ? m_Entity->m_Body->EffectMask()->position() : p;
  GameLogic::PlayEffect(3100007, fx);
}

void AI3013::OnInitOnce() { WallRebounds(*this, 1); }

void AI3013::OnInit() {
  AddAction(GetActionWait("actionwait", 1000));
  AddAction(GetMove("AIMove1065", {1000, -1}));
  AddAction(GetActionAttack(Weapon(*this), true));
}

void AI3014::OnInit() {
  AddAction(GetMove("AIMove1062", {3.0f, true}));
  AddAction(GetActionAttack(1222, false));
  AddAction(GetActionWait("actionwait", 1000));
}

// The approach comes first, and attack 1222 is a fixed id rather than the entity's own weapon.
void AI3015::OnInit() {
  // Three leaps, all using the move named by Leap(), with a random pause of 1000 to 1500 between
  // them and a fixed 1500 at the end.
  AddAction(GetActionWaitRandom("actionwait", 300, 800));
  AddAction(GetMove(Leap(), {}));
  AddAction(GetActionWaitRandom("actionwait", 1000, 1500));
  AddAction(GetMove(Leap(), {}));
  AddAction(GetActionWaitRandom("actionwait", 1000, 1500));
  AddAction(GetMove(Leap(), {}));
  AddAction(GetActionWait("actionwait", 1500));
}

void AI3016::OnInit() {
  bReRandom = true;
  AddAction(Seq({GetActionAttack(Weapon(*this), true), GetActionWaitRandom("actionwait", 400, 700)}));
  AddAction(GetMove("AIMove1073", {4}));
}

void AI3017::OnInit() {
  if (m_Entity != nullptr) m_Entity->deadEffPath = "Effect/BulletBreak/3017_attack02";
  AddAction(If(
      [this] {
        // This test changes state: every failure raises index. With index at 1, a target 9 away
        // passes and leaves it at 1, so the far branch can be taken again. A target 5 away fails
        // and makes it 2, after which this test cannot pass, since it only counts upward. Calling
        // it an extra time would therefore alter the behaviour.
        const float d = TargetDistance(*this);
        const bool pass = d >= 8 && index == 1;
        if (!pass) ++index;
        return pass;
      },
      Seq({GetMove("AIMove1004", {}), GetActionWaitRandom("actionwait", 100, 200)}),
      Seq({GetMove("AIMove1084", {1.0f, false}), GetActionWaitRandom("actionwait", 50, 150)})));
}

void AI3017::OnDeadBefore() { BulletFromHead(*this, 1230, 0); }

void AI3018::OnInitOnce() { WallRebounds(*this, 2); }

void AI3018::OnInit() {
  // GetActionRemoveAttack follows the special attack after a short pause and comes before the
  // move, so the attack is taken off before the soldier walks. Keep the two in this order.
  AddAction(AliveOnly(
      *this, RandomOne(10, Seq({GetActionAttackSpecial("actionattack", Weapon(*this), true),
                                GetActionWaitRandom("actionwait", 100, 200), GetActionRemoveAttack(),
                                GetMove("AIMove1059", {4, 0}), GetActionWaitRandom("actionwait", 200, 400)}))));
}

void AI3019::OnInit() {
  AddAction(GetMove("AIMove1013", {}));
  AddAction(GetActionWait("actionwait", 1500));
}

void AI3020::OnInit() {
  // An elite rests 1000 instead of 1500. A missing entity counts as a normal one.
  const bool elite = m_Entity != nullptr && m_Entity->IsElite();
  AddAction(GetMove("AIMove1081", {}));
  AddAction(GetActionWait("actionwait", elite ? 1000 : 1500));
}

// Entity 3001 is preloaded here, used by Divide on death and released at the end; all three calls
// must name the same id.
void AI3021::OnInitOnce() { EntityManager::PreLoadEntities(3001, 1, 5); }
void AI3021::OnDeadBefore() { Divide(3001, 1, true); }
void AI3021::OnAIDeInit() { EntityManager::ReleasePreLoadEntities(3001); }

void AI3022::OnInit() {
  AddAction(GetMove("AIMove1059", {2, 0}));
  AddAction(GetMove("AIMove1083", {6, 3}));
  AddAction(GetActionWait("actionwait", 150));
  AddAction(GetMove("AIMove1083", {6, 3}));
  AddAction(GetActionWait("actionwait", 1000));
}

void AI3024::OnInit() {
  AddAction(GetActionWaitRandom("actionwait", 500, 600));
  AddAction(GetActionWaitRandom("actionwait", 1200, 1500));
  AddAction(GetActionAttack(Weapon(*this), true));
}

void AI3025::OnInit() {
  const bool elite = m_Entity != nullptr && m_Entity->IsElite();
  // The lambda runs twice, so each place in the list gets action objects of its own. It may
  // capture by reference because it is called only inside OnInit. The condition it builds runs
  // later and so captures just `this`, not the local `elite`.
  auto choice = [&] {
    // Only the elite's far attack is followed by a wait of 2300; the attack within 5 has none for
    // either kind.
    Ptr far = elite ? Seq({GetActionAttack(skillOneId, true), GetActionWait("actionwait", 2300)})
                    : Seq({GetActionAttack(skillOneId, true)});
    return If([this] { return Within(*this, 5); }, Seq({GetActionAttack(skillTwoId, true)}), far);
  };
  AddAction(GetActionWait("actionwait", 500));
  AddAction(choice());
  AddAction(GetMove("AIMoveRandom", {2.0f, -1}));
  AddAction(choice());
}

void AI3026::OnInit() { InitActions(skillOneId, skillTwoId); }

// Counts the attacks made by id; SkillCondition reads and clears these counts.
void AI3026::OnAttacked(int32_t attackId) { ++skilledDict[attackId]; }

// Without an entity or a target the answer is false, the same as a clear line.
bool AI3026::ObstacleCondition() const {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  return target != nullptr && EntityManager::IsObstacleBetweenEntities(*m_Entity, *target);
}

// A true answer uses up the counts. After two attacks with an id the call returns true and clears
// the counts for all ids, so asking again at once returns false. It must be called only where the
// skill will really follow.
bool AI3026::SkillCondition(int32_t attackId) {
  auto it = skilledDict.find(attackId);
  if (it == skilledDict.end() || it->second < 2) return false;
  skilledDict.clear();
  return true;
}

void AI3026::InitActions(int32_t skillOne, int32_t skillTwo) {
  // The attack speed is raised by 0.5 just before the attack and lowered by the same amount after
  // it. The two values must cancel out, or the change would build up with each round.
  Ptr near = Seq({GetActionDelegate([this] { AttackSpeeds(*this, 0.5f, 0); }), GetActionAttack(skillOne, true),
                  GetActionDelegate([this] { AttackSpeeds(*this, -0.5f, 0); })});
  // The obstacle is tested first, so a blocked line leads to a move and leaves the attack counts
  // untouched. With a clear line, skillTwo follows once skillOne has been counted twice; until
  // then the soldier moves closer.
  Ptr medium = If([this] { return ObstacleCondition(); }, GetMove("AIMove1062", {distanceB, true}),
                  If([this, skillOne] { return SkillCondition(skillOne); }, GetActionAttack(skillTwo, true),
                     GetMove("AIMove1062", {distanceB, true})));
  // Three bands: within distanceB the near attack, between the two distances the medium choice,
  // and beyond distanceA the move alone. The medium band exists only while distanceB is smaller
  // than distanceA.
  AddAction(If([this] { return Within(*this, distanceA); },
               If([this] { return Within(*this, distanceB); }, near, medium),
               GetMove("AIMove1062", {distanceB, true})));
}

void AI3027::OnInit() {
  AddAction(GetActionWait("actionwait", 500));
  AddAction(GetMove("AIMove3027Attack02", {6}));
  AddAction(GetMove("AIMoveRandom", {1.0f, -1}));
  AddAction(GetActionAttack(weaponOneId, true));
  AddAction(GetMove("AIMoveRandom", {1.0f, -1}));
}

void AI3028::OnInitOnce() {
  // Starting from the current position keeps the first distance check from measuring against an
  // unset point.
  if (m_Entity != nullptr) lastPos = m_Entity->position();
}

void AI3028::OnInit() {
  if (m_Entity != nullptr) m_Entity->deadEffPath = "Effect/BulletBreak/3028_attack02";
  AddAction(GetMove("AIMove1084", {2.0f, true}));
  AddAction(GetActionWaitRandom("actionwait", 50, 150));
}

// Drops bullets along the way. The check runs only after more than judgeFrequence has passed, and
// the timer then restarts from zero whether or not a bullet was fired.
void AI3028::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  bulletTimer += delta;
  if (!(bulletTimer > judgeFrequence)) return;
  if (m_Entity != nullptr && m_Entity->m_HatredTarget() != nullptr) {
    const engine::Vector3 d = m_Entity->position() - lastPos;
    // The distance runs from the last shot, not the last check, so short steps add up. If
    // bulletDistance were 2, a check at 1.2 away would do nothing and the next at 2.4 would fire.
    // It is a straight line, so walking back to the start counts as no distance.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) >= bulletDistance) {
      BulletFromHere(*this, bulletId(), 0);
      lastPos = m_Entity->position();
    }
  }
  bulletTimer = 0;
}

void AI3028::OnDeadBefore() { BulletFromHead(*this, 1232, 0); }

// The same pattern as AI3007, with attack 1049 and a shorter upper limit on the first wait, 500
// instead of 800.
void AI3029::OnInit() {
  AddAction(AliveOnly(*this, Seq({GetActionAttack(1049, true), GetActionWaitRandom("actionwait", 100, 500),
                                  GetMove("AIMove1075", {5, 0}), GetActionWait("actionwait", 1000)})));
}

// Each class is registered under its own name as text, so renaming a class means changing both
// arguments together.
AI_REGISTER(AI3001, "AI3001")
AI_REGISTER(AI3002, "AI3002")
AI_REGISTER(AI3003, "AI3003")
AI_REGISTER(AI3004, "AI3004")
AI_REGISTER(AI3005, "AI3005")
AI_REGISTER(AI3006, "AI3006")
AI_REGISTER(AI3007, "AI3007")
AI_REGISTER(AI3008, "AI3008")
AI_REGISTER(AI3009, "AI3009")
AI_REGISTER(AI3010, "AI3010")
AI_REGISTER(AI3011, "AI3011")
AI_REGISTER(AI3012, "AI3012")
AI_REGISTER(AI3013, "AI3013")
AI_REGISTER(AI3014, "AI3014")
AI_REGISTER(AI3015, "AI3015")
AI_REGISTER(AI3016, "AI3016")
AI_REGISTER(AI3017, "AI3017")
AI_REGISTER(AI3018, "AI3018")
AI_REGISTER(AI3019, "AI3019")
AI_REGISTER(AI3020, "AI3020")
AI_REGISTER(AI3021, "AI3021")
AI_REGISTER(AI3022, "AI3022")
AI_REGISTER(AI3023, "AI3023")
AI_REGISTER(AI3024, "AI3024")
AI_REGISTER(AI3025, "AI3025")
AI_REGISTER(AI3026, "AI3026")
AI_REGISTER(AI3027, "AI3027")
AI_REGISTER(AI3028, "AI3028")
AI_REGISTER(AI3029, "AI3029")
AI_REGISTER(AI3030, "AI3030")
