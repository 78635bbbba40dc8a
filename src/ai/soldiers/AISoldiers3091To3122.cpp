// The action lists and hooks of AI3091 to AI3122.
#include "ai/soldiers/AISoldiers3091To3122.h"

#include <cmath>
#include <limits>
#include <utility>

#include "ai/soldiers/SoldierKit.h"
#include "battle/BattleResourceCreator.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/Entity3097BaseCtrl.h"
#include "framework/links/GameLogic.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using soldierkit::AliveOnly;
using soldierkit::Ptr;
using soldierkit::Seq;
using soldierkit::Weapon;

namespace {

// Builds the behaviour of a run of numbered monsters as lists of moves, waits and attacks.
// One-time setup sits in OnInitOnce and the list itself in OnInit, where the elite flag picks
// bullets, speeds and pauses; an AI without an entity counts as not elite. Conditions and
// delegates hold the AI by reference or pointer and run later, so the AI must outlive its actions.
// The two turrets differ: AI3098 fires from a timed sequence instead of a list, and AI3102 holds a
// thunder chain that it must end itself.
bool AISoldiers3091To3122IsElite(const AIBase& ai) { return ai.GetEntity() != nullptr && ai.GetEntity()->IsElite(); }

// Weights are relative shares, not percentages: 15 against 10 gives the first child 60% and the
// second 40%.
Ptr AISoldiers3091To3122Weighted(std::initializer_list<std::pair<int32_t, Ptr>> choices) {
  auto r = std::make_shared<AIBase::ActionChooseRandom>();
  r->name = "actionchooser";
  for (const auto& [weight, child] : choices) r->AddAction(weight, child);
  return r;
}

// Writes the same ConditionBase field as AliveOnly, so a step can carry only one of the two
// guards; the later call replaces the earlier. The target is looked up when the condition is
// tested, not when the list is built.
Ptr WithTarget(AIBase& ai, Ptr step) {
  step->ConditionBase = [&ai] { return ai.GetHaveHatred(); };
  return step;
}

void AISoldiers3091To3122MoveSpeedPercent(AIBase& ai, int64_t amount) {
  EntityBase* e = ai.GetEntity();
  if (e != nullptr && e->m_EntityData) e->m_EntityData->ExcuteAttributes("MoveSpeed%", amount);
}

// The turret body's dress: its colour effect under the body and the base
// under its effect point's parent with the colour's texture.
void DressTurret(AIBase& ai, const std::string& colour) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr || !e->m_Body) return;
  // A missing effect skips only this part; the base below is still fetched and textured.
  if (engine::GameObject* fx = GameLogic::EffectGet("Effect/Monster/" + colour))
    GameTools::SetParentNormal(fx, e->m_Body->gameObject());
  engine::Transform* point = e->m_Body->EffectMask();
  engine::GameObject* base =
      BattleResourceCreator::Instance().Get3097Base(point != nullptr ? point->parent() : nullptr);
  if (base == nullptr) return;
  auto* ctrl = base->GetComponent<Entity3097BaseCtrl>();
  // Reuses a control already on the base, so dressing it again does not stack a second one.
  if (ctrl == nullptr) ctrl = base->AddComponent<Entity3097BaseCtrl>();
  ctrl->SetTexture(colour);
}

}  // namespace

void AI3091::OnInit() {
  const bool elite = AISoldiers3091To3122IsElite(*this);
  const int32_t w = elite ? 200 : 400, b = elite ? 1097 : Weapon(*this), m = elite ? 300 : 600;
  // Equal weights make moving and shooting equally likely. The alive guard sits on the chooser as
  // a whole, not on the steps inside it.
  AddAction(
      AliveOnly(*this, AISoldiers3091To3122Weighted(
                           {{15, Seq({GetMove("AIMove1002", {600, -1}), GetActionWait("actionwait1", w)})},
                            {15, Seq({GetActionAttack(b, true), GetActionWaitRandom("actionwaitr1", 400, m)})}})));
}

void AI3092::OnInit() {
  const bool elite = AISoldiers3091To3122IsElite(*this);
  auto attack = std::make_shared<AIBase::ActionSequence>("actionseq2", nullptr);
  // The elite gets a second shot in front: shot, 400, shot, 400, move, 400. The normal one runs
  // shot, 1000, move, 400.
  if (elite) {
    attack->AddAction(GetActionAttack(Weapon(*this), true));
    attack->AddAction(GetActionWait("actionwait1", 400));
  }
  attack->AddAction(GetActionAttack(Weapon(*this), true));
  attack->AddAction(GetActionWait("actionwait1", elite ? 400 : 1000));
  attack->AddAction(GetMove("AIMove1052", {2}));
  attack->AddAction(GetActionWait("actionwait1", 400));
  AddAction(AliveOnly(
      *this,
      AISoldiers3091To3122Weighted(
          {{10, Seq({GetMove("AIMove1052", {3}), GetActionWaitRandom("actionwaitr1", 600, 1200)})}, {10, attack}})));
}

void AI3093::OnInit() {
  AddAction(WithTarget(*this, Seq({GetActionWaitRandom("actionwaitr1", 200, 600), GetMove("AIMove1051", {1.0f, 0.4f}),
                                   GetActionWait("actionwait1", 100), GetMove("AIMove1052", {3}),
                                   GetActionWaitRandom("actionwaitr2", 300, 700)})));
}

void AI3094::OnInitOnce() {
  // Entry 0 stands for the move and entry 1 for the shot, the numbers OnInit compares with. They
  // are added here because adding them in OnInit would pile up new entries on every lap.
  weight.Add(0, 15);
  weight.Add(1, 10);
}
void AI3094::OnInit() {
  // Has the list rebuilt every lap. The draw below happens while the list is being built, so
  // without the rebuild the first result would repeat for good.
  bReRandom = true;
  if (weight.GetRandom() == 0)
    AddAction(GetMove("AIMove1052", {3}));
  else
    AddAction(
        WithTarget(*this, Seq({GetActionAttack(Weapon(*this), true), GetActionWaitRandom("actionwaitr1", 400, 600)})));
}

void AI3095::OnInit() {
  const int32_t b = AISoldiers3091To3122IsElite(*this) ? 1093 : Weapon(*this);
  AddAction(
      AliveOnly(*this, AISoldiers3091To3122Weighted(
                           {{15, Seq({GetMove("AIMove1052", {3})})},
                            {10, Seq({GetActionAttack(b, true), GetActionWaitRandom("actionwaitr1", 400, 600)})}})));
}

void AI3096::OnInit() {
  auto r = std::make_shared<AIBase::ActionChooseRandom>();
  r->name = "actionchooser";
  // The normal one moves on 15 of 25 draws, 60%. The elite's extra branch raises the total to 35,
  // so its move falls to about 43% and each attack branch gets about 29%.
  r->AddAction(15, Seq({GetMove("AIMove1052", {3})}));
  r->AddAction(10, Seq({GetActionAttack(Weapon(*this), true), GetActionAttack(Weapon(*this), false),
                        GetActionWaitRandom("actionwaitr1", 400, 600)}));
  if (AISoldiers3091To3122IsElite(*this))
    r->AddAction(10, Seq({GetActionAttack(1099, true), GetActionWait("actionwait1", 900)}));
  AddAction(AliveOnly(*this, r));
}

void AI3097::OnInit() {
  const bool elite = AISoldiers3091To3122IsElite(*this);
  // One wait comes before the shot and two after it. Together they last 900 to 1800 for the elite
  // and 1500 to 3000 for the normal one.
  AddAction(GetActionWaitRandom("actionwaitr1", elite ? 400 : 600, elite ? 800 : 1200));
  AddAction(GetActionAttackSpecial("actionattack", Weapon(*this), true));
  AddAction(GetActionWaitRandom("actionwaitr2", elite ? 200 : 400, elite ? 400 : 800));
  AddAction(GetActionWaitRandom("actionwaitr3", elite ? 300 : 500, elite ? 600 : 1000));
}

void AI3098::OnInitOnce() {
  DressTurret(*this, "3097_blue");
  // Starts on a multiple of 45 degrees, so the shots keep to the same eight directions whatever
  // the draw.
  startangle = 45.0f * static_cast<float>(Zek::link::GameLogic::Random(0, 8));
  const float start = GameLogic::Random(1.5f, 2.0f);
  // Two sequences are used so that the start delay is not repeated: the lead waits 1.5 to 2 s
  // once, then starts an endless loop that fires first and pauses 0.5 s after. Both come from
  // mSeqPool, so clearing the pool in OnAIDeInit covers both; their callbacks hold this and must
  // not outlast it.
  engine::SequencePtr lead = mSeqPool.Get();
  lead->AppendInterval(start);
  lead->AppendCallback([this] {
    engine::SequencePtr loop = mSeqPool.Get();
    loop->AppendCallback([this] { Fire(); });
    loop->AppendInterval(0.5f);
    loop->SetLoops(-1);
  });
}
void AI3098::Fire() {
  EntityBase* e = GetEntity();
  if (e == nullptr) return;
  // The heading is not wrapped at 360: a start of 90 with index 6 gives 360, which sine and cosine
  // treat as 0.
  const float heading = startangle + 45.0f * static_cast<float>(index);
  const float rad = heading * 3.14159265358979f / 180.0f;
  // Heading 0 points along +z and 90 along +x, so at 90 the bullet starts 0.5 to the +x side of
  // the muzzle. Without a body the entity's own position stands in for the muzzle.
  const engine::Vector3 from = (e->m_Body ? e->m_Body->LeftBullet()->position() : e->position()) +
                               engine::Vector3(std::sin(rad), 0, std::cos(rad)) * 0.5f;
  BulletPools::Bullet().CreateBullet(e, Weapon(*this), from, heading);
  ++index;
  // The turret keeps no action list, so its shots are what it does.
  MarkActed();
}

void AI3099::OnUpdate(float delta) {
  AIBase::OnUpdate(delta);
  // One made ahead and waiting in the pool does not count.
  if (m_Entity != nullptr && m_Entity->gameObject() != nullptr && m_Entity->gameObject()->activeInHierarchy() &&
      !m_Entity->GetIsDead())
    MarkActed();
}

void AI3100::OnInitOnce() {
  // The limits are stored under callid, the same id that OnInit passes to GetCanCall and
  // AddActionAddCall; the three must agree.
  InitCallData(callid, 3, std::numeric_limits<int32_t>::max(), 1, 1, 10);
  bReRandom = true;
}
void AI3100::OnInit() {
  const int32_t n = Zek::link::GameLogic::Random(1, 3);
  for (int32_t i = 0; i < n; ++i) AddAction(GetMove("AIMove1002", {500, 1000}));
  call = Zek::link::GameLogic::Random(0, 100) < 50;
  // The summon limit is tested while the lap's list is built, before its moves have run. A refused
  // call leaves a lap of moves only.
  if (call && GetCanCall(callid)) AddActionAddCall(callid, 1081);
}

void AI3101::OnInitOnce() {
  // Done in the one-time hook so that the bonus is not applied again whenever the list is rebuilt.
  if (AISoldiers3091To3122IsElite(*this)) AISoldiers3091To3122MoveSpeedPercent(*this, 7000);
}
void AI3101::OnInit() {
  const bool elite = AISoldiers3091To3122IsElite(*this);
  AddAction(GetMove("AIMove1022", {elite ? 4.2f : 3.3f}));
  AddAction(GetActionAttack(Weapon(*this), true));
  AddAction(GetActionWait("actionwait1", elite ? 400 : 1000));
}

void AI3102::OnInitOnce() {
  AIBase::OnInitOnce();
  DressTurret(*this, "3097_yellow");
  const bool elite = AISoldiers3091To3122IsElite(*this);
  // Set before the first chain starts, because the delegate in OnInit reads these fields when it
  // runs.
  bulletid = elite ? 1095 : Weapon(*this);
  prev_scale = elite ? 1.5f : 1.0f;
}
void AI3102::OnInit() {
  // One draw feeds both waits, so the cycle keeps its length wherever the chain falls: 900 before
  // it leaves 3100 after it, 4000 in all.
  const int32_t w = Zek::link::GameLogic::Random(500, 1500);
  AddAction(GetActionWait("actionwaitr1", w));
  AddAction(GetActionDelegate([this] {
    // The last cycle's chain has struck by now; ending it gives its previews
    // back, which would otherwise stay in the room for good.
    if (receive) receive->Deinit();
    receive = ThunderContinueMgr::GetThunderContinue({m_Entity, bulletid, count, delay, prev_scale});
  }));
  AddAction(GetActionWait("actionwaitr1", 4000 - w));
}
void AI3102::OnAIDeInit() {
  // Ends a chain still running when the AI goes away. Dropping the handle afterwards makes a
  // second call harmless, as the test then finds nothing.
  if (receive) receive->Deinit();
  receive.reset();
}

void AI3103::OnInit() { AddAction(GetMove("AIMove1007", {})); }

void AI3104::OnInitOnce() {
  AIBase::OnInitOnce();
  if (AISoldiers3091To3122IsElite(*this) && m_Entity != nullptr) m_Entity->AddSkill(1100014);
}
void AI3104::OnInit() {
  for (int i = 0; i < 4; ++i) AddAction(GetMove("AIMove1034", {}));
  AddAction(GetActionWait("actionwait1", 1000));
}

void AI3105::OnInit() {
  AddAction(GetMove("AIMove1002", {500, 1000}));
  AddAction(GetActionAttack(Weapon(*this), true));
  AddAction(GetMove("AIMove1002", {500, 1000}));
  AddAction(GetActionWaitRandom("actionwaitr1", 500, 1000));
}

void AI3106::OnInit() { AddAction(Seq({GetMove("AIMoveBomberman", {3}), GetActionWait("actionwait1", 600)})); }

// From AI3107 on, the classes are empty and take their lists from their base. Changing AI3091
// therefore also changes AI3114, and changing AI3095 changes AI3111, each still firing the weapon
// of its own character row.
AI_REGISTER(AI3091, "AI3091")
AI_REGISTER(AI3092, "AI3092")
AI_REGISTER(AI3093, "AI3093")
AI_REGISTER(AI3094, "AI3094")
AI_REGISTER(AI3095, "AI3095")
AI_REGISTER(AI3096, "AI3096")
AI_REGISTER(AI3097, "AI3097")
AI_REGISTER(AI3098, "AI3098")
AI_REGISTER(AI3099, "AI3099")
AI_REGISTER(AI3100, "AI3100")
AI_REGISTER(AI3101, "AI3101")
AI_REGISTER(AI3102, "AI3102")
AI_REGISTER(AI3103, "AI3103")
AI_REGISTER(AI3104, "AI3104")
AI_REGISTER(AI3105, "AI3105")
AI_REGISTER(AI3106, "AI3106")
AI_REGISTER(AI3107, "AI3107")
AI_REGISTER(AI3109, "AI3109")
AI_REGISTER(AI3111, "AI3111")
AI_REGISTER(AI3112, "AI3112")
AI_REGISTER(AI3113, "AI3113")
AI_REGISTER(AI3114, "AI3114")
AI_REGISTER(AI3115, "AI3115")
AI_REGISTER(AI3116, "AI3116")
AI_REGISTER(AI3117, "AI3117")
AI_REGISTER(AI3118, "AI3118")
AI_REGISTER(AI3119, "AI3119")
AI_REGISTER(AI3120, "AI3120")
AI_REGISTER(AI3121, "AI3121")
AI_REGISTER(AI3122, "AI3122")
