// The animation state controller: the state table, the event rules, the
// playability test, the speeds and the per-state queues.
#include "entity_view/AnimationCtrlBase.h"

#include <algorithm>
#include <set>

#include "entities/EntityBase.h"
#include "entity_view/AnimatorBase.h"
#include "framework/startup/GameDebugger.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "tables/Character_Char.h"

namespace {

// The names already reported, so that each missing clip or state is told once.
std::set<std::string>& Reported() {
  static std::set<std::string> names;
  return names;
}

// Emptying the set on a reset lets the same missing clip or state be reported again afterwards.
const engine::ResetRegistry::Entry kAnimationCtrlBaseReset("entity_view.AnimationCtrlBase", [] { Reported().clear(); });

void ReportOnce(const std::string& key, const std::string& text) {
  // insert gives false in its second field when the key is already there, so one lookup both tests
  // and records it.
  if (!Reported().insert(key).second) return;
  engine::Log::Warning(text);
}

}  // namespace

// ---- The state record ------------------------------------------------------------------

AnimationCtrlBase::AniClass::AniClass(std::string n, std::string clip, std::vector<std::string> allowed)
    : name(std::move(n)), value(std::move(clip)), action_list(std::move(allowed)) {}

// The list keeps its order and takes a name once; adding a name it already holds changes nothing.
void AnimationCtrlBase::AniClass::AddAction(const std::string& next) {
  if (!HaveEvent(next)) action_list.push_back(next);
}

bool AnimationCtrlBase::AniClass::HaveEvent(std::string_view next) const {
  return std::find(action_list.begin(), action_list.end(), next) != action_list.end();
}

// ---- Construction and binding ------------------------------------------------------------

AnimationCtrlBase::AnimationCtrlBase() {
  // SetBool writes only to names already in this list, so the flag has to be entered here before
  // it can be switched on.
  mAniBoolList.emplace("TouchMoveJoy", false);
  bPlayHittedAction = true;
  // A global event skips the transition lists in SendEvent, so death can interrupt a state that
  // does not name it.
  mGlobalActList.push_back(Dead);
  // The base table; a variant with a table of its own builds it again in
  // its constructor.
  ExcuteInit();
}

AnimationCtrlBase::~AnimationCtrlBase() {
  for (auto& [name, queue] : mActionList) queue->DeInit();
}

// The clip name starts out equal to the state name. mAniStringList owns the record and order_
// keeps a bare pointer to it, so a table that is built anew needs both emptied first; replacing a
// record alone would leave order_ pointing at freed memory.
void AnimationCtrlBase::AddState(const char* name, std::vector<std::string> allowed) {
  auto state = std::make_unique<AniClass>(name, name, std::move(allowed));
  order_.push_back(state.get());
  mAniStringList[name] = std::move(state);
}

// Each list names the events its state accepts without force. From Idle a Run event passes, while
// from Skill only Dizzy does. An empty list, as for Dizzy, means that the state is left only by a
// forced or global event, or by code that sets the state directly.
void AnimationCtrlBase::ExcuteInit() {
  AddState(AttackPrev, {AttackEnd, Run, Roll, Dizzy});
  AddState(AttackEnd, {Dizzy, Run, Roll});
  AddState(Call, {Dizzy});
  AddState(Dead, {});
  AddState(Hitted, {AttackPrev, Skill, Call, Continuous, Dizzy});
  AddState(Run, {Idle, Hitted, AttackPrev, Skill, Call, Continuous, Dizzy, Roll});
  AddState(Roll, {Idle, Hitted, AttackPrev, Skill, Call, Continuous, Dizzy, Run});
  AddState(Reset, {Run, Roll, Hitted, AttackPrev, Skill, Call, Continuous, Dizzy});
  AddState(Idle, {Run, Roll, Hitted, AttackPrev, Skill, Call, Continuous, Dizzy});
  AddState(Skill, {Dizzy});
  AddState(Continuous, {Dizzy});
  AddState(Dizzy, {});
  AddState(SkillEnd, {Skill});
  AddState(AttackPrev_d, {});
  AddState(AttackEnd_d, {});
}

void AnimationCtrlBase::Hook(const char* name, void (AnimationCtrlBase::*hook)()) {
  // The hook captures this controller, so the controller must not be copied or moved while its
  // states hold hooks. A state absent from the table is skipped quietly.
  if (AniClass* s = Find(name)) s->eventCmd = [this, hook] { (this->*hook)(); };
}

void AnimationCtrlBase::OnStart() {
  // Set directly and not through ChangeState, so no entry hook runs and no clip is started here.
  // Until this call, a state change would find no hooks to run.
  CurrentState = Find(Idle);
  Hook(AttackPrev, &AnimationCtrlBase::Event_AttackPrev);
  Hook(AttackEnd, &AnimationCtrlBase::Event_AttackEnd);
  Hook(Call, &AnimationCtrlBase::Event_Call);
  Hook(Dead, &AnimationCtrlBase::Event_Dead);
  Hook(Hitted, &AnimationCtrlBase::Event_Hitted);
  Hook(Run, &AnimationCtrlBase::Event_Run);
  Hook(Roll, &AnimationCtrlBase::Event_Roll);
  Hook(Idle, &AnimationCtrlBase::Event_Idle);
  Hook(Skill, &AnimationCtrlBase::Event_Skill);
  Hook(Continuous, &AnimationCtrlBase::Event_Continuous);
  Hook(Dizzy, &AnimationCtrlBase::Event_Dizzy);
  Hook(SkillEnd, &AnimationCtrlBase::Event_SkillEnd);
  // Reset is left out on purpose of this list: it has neither a hook nor a queue, so entering it
  // plays nothing.
  for (const char* name : {Idle, Run, Roll, Hitted, AttackPrev, AttackEnd, Call, Skill, Dizzy, Continuous, Dead,
                           SkillEnd, AttackPrev_d, AttackEnd_d}) {
    auto& queue = mActionList[name];
    // A second start keeps the existing queue objects, so pointers handed out by Queue stay valid.
    if (!queue) queue = std::make_unique<ActionBasic>();
    queue->Init();
    // Room for a few queued steps (a state's wait and its follow-up), so
    // queueing on a state later asks nothing of the heap.
    if (queue->GetActionCount() == 0) {
      for (int i = 0; i < 4; ++i) queue->AddActionDelegate({});
      queue->ActionClear();
    }
  }
}

void AnimationCtrlBase::DeInit() {
  for (auto& [name, queue] : mActionList) queue->DeInit();
}

void AnimationCtrlBase::SetAnimatorBase(AnimatorBase* facade) {
  // A null facade also drops the entity. Without an entity or a table row, the design speeds below
  // stay as they were.
  mAniBase = facade;
  m_Entity = facade != nullptr ? facade->m_Entity : nullptr;
  const TableTool::Character_Char* row = m_Entity != nullptr ? m_Entity->m_Data : nullptr;
  if (row != nullptr) {
    const std::vector<float>& speeds = row->ActionSpeed;
    if (speeds.size() < kActionSpeedCount) {
      ReportOnce("ActionSpeed." + std::to_string(row->CharID),
                 "AnimationCtrlBase: character " + std::to_string(row->CharID) + " has " +
                     std::to_string(speeds.size()) + " action speeds, needs 12; the missing ones stay 1");
    }
    // Short rows are filled up with 1. With three speeds, Hitted at index 2 still takes its own
    // value, while AttackPrev at index 3 gets 1.
    auto at = [&](size_t i) { return i < speeds.size() ? speeds[i] : 1.0f; };
    // The numbers are positions in the row's ActionSpeed, so this list has to follow the column
    // order of the table. SkillEnd has no column and gets its speed separately below.
    const std::pair<const char*, size_t> design[] = {
        {Idle, 0}, {Run, 1},   {Hitted, 2},     {AttackPrev, 3}, {AttackEnd, 4},     {Dead, 5},
        {Call, 6}, {Skill, 7}, {Continuous, 8}, {Dizzy, 9},      {AttackPrev_d, 10}, {AttackEnd_d, 11}};
    for (const auto& [name, index] : design)
      if (AniClass* s = Find(name)) s->InitSpeedInit(at(index));
  }
  if (AniClass* s = Find(SkillEnd)) s->InitSpeedInit(1);
  for (AniClass* s : order_) s->UpdateSpeedIn(0);
}

void AnimationCtrlBase::SetAnimation(engine::LegacyAnimation* player) { ani = player; }

void AnimationCtrlBase::SetAnimator(engine::Animator* animator) {
  // An animator that has no controller, or no named state with a clip of some length, is refused.
  // The previous animator and its clip lists then remain in use.
  if (animator == nullptr || !animator->hasController()) return;
  const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
  if (info.name.empty() || animator->GetCurrentClipLength(0) <= 0) return;
  aniCtr = animator;
  allClips.clear();
  allAnimationName.clear();
  for (const engine::AnimationClip& clip : animator->controller()->clips()) {
    // allClips and allAnimationName are filled in step, so an index found in one is valid in the
    // other. The clips belong to the controller, and the stored addresses hold only as long as it
    // keeps them.
    allClips.push_back(&clip);
    allAnimationName.push_back(clip.name());
  }
}

void AnimationCtrlBase::SetHittedCallBack(std::function<void()> callback) { mActionHitted = std::move(callback); }

// ---- Lookups --------------------------------------------------------------------------------

AnimationCtrlBase::AniClass* AnimationCtrlBase::Find(std::string_view name) {
  auto it = mAniStringList.find(name);
  return it != mAniStringList.end() ? it->second.get() : nullptr;
}

const AnimationCtrlBase::AniClass* AnimationCtrlBase::Find(std::string_view name) const {
  auto it = mAniStringList.find(name);
  return it != mAniStringList.end() ? it->second.get() : nullptr;
}

// Null for a name without a queue, such as Reset, or for any name before OnStart has run.
ActionBasic* AnimationCtrlBase::Queue(std::string_view name) {
  auto it = mActionList.find(name);
  return it != mActionList.end() ? it->second.get() : nullptr;
}

void AnimationCtrlBase::ClearQueue(std::string_view name) {
  if (ActionBasic* q = Queue(name)) q->ActionClear();
}

// ---- Events -----------------------------------------------------------------------------------

void AnimationCtrlBase::SendEvent(std::string_view event, bool force) {
  // 1, 2. The skill lock holds every event but a death: an entity that
  // dies while its active skill holds the lock still falls.
  if (!bPlayHittedAction && event == Hitted) return;
  if (bPlaySkillAction && event != Dead) return;
  // 3, 4. Hits
  if (event == Hitted && mActionHitted) mActionHitted();
  // This runs before the event is accepted or refused, so even an event that changes nothing ends
  // the hit notice. The hit callback above likewise fires for a hit that leaves the state alone.
  if (CurrentState != nullptr && CurrentState->name == Hitted) PlayHittedAction(false);
  AniClass* target = Find(event);
  if (target == nullptr) {
    // A controller with an empty table stays quiet here, since every event would be unknown to it.
    if (!mAniStringList.empty())
      ReportOnce("state." + std::string(event), "AnimationCtrlBase: no animation state \"" + std::string(event) + "\"");
    return;
  }
  // Empty when there is no current state; such a controller can still be moved by a global or
  // forced event.
  const std::string current = CurrentState != nullptr ? CurrentState->name : std::string();
  // 5. Global actions change at once
  if (std::find(mGlobalActList.begin(), mGlobalActList.end(), event) != mGlobalActList.end()) {
    // The event is used up here even when ChangeState refuses it for want of a clip.
    ChangeState(*target);
    return;
  }
  // 6. A forced event
  if (force && !(current == AttackPrev && (event == Idle || event == Run)) && current != Dead) {
    // Force overrides the lists except when leaving Dead, or when going from AttackPrev to Idle or
    // Run. Those exceptions fall through to the next rule: in the base table AttackPrev lists Run,
    // so Run still passes there, while Idle is dropped.
    ChangeState(*target);
    return;
  }
  // 7. An event of the current state
  if (CurrentState != nullptr && CurrentState->HaveEvent(event)) {
    ChangeState(*target);
    return;
  }
  // 8. From the reset state
  if (current == Reset) ChangeState(*target);
}

bool AnimationCtrlBase::CanPlay(const AniClass& state) const {
  // The legacy player takes precedence; the animator's clips are looked at only without one. With
  // neither attached nothing is playable, so ChangeState refuses every state.
  if (ani != nullptr) return !state.value.empty() && ani->HasClip(state.value);
  if (aniCtr != nullptr)
    return !state.value.empty() &&
           std::find(allAnimationName.begin(), allAnimationName.end(), state.value) != allAnimationName.end();
  return false;
}

void AnimationCtrlBase::ReportMissingClip(const std::string& state, const std::string& clip) const {
  const std::string who = m_Entity != nullptr ? std::to_string(m_Entity->ClassID) : std::string("?");
  ReportOnce("clip." + who + "." + clip, "AnimationCtrlBase: entity " + who + " has no clip \"" + clip +
                                             "\" for state \"" + state + "\"; it keeps its pose");
}

bool AnimationCtrlBase::ChangeState(AniClass& state) {
  if (!CanPlay(state)) {
    // An empty clip name is how SetAnimationClear switches a state off, so that refusal is not
    // reported.
    if ((ani != nullptr || aniCtr != nullptr) && !state.value.empty()) ReportMissingClip(state.name, state.value);
    return false;
  }
  // Both pointers are set before the hook runs, so code called from the hook already sees the new
  // state as current. A refused change touches neither.
  PrevState = CurrentState;
  CurrentState = &state;
  if (state.eventCmd) state.eventCmd();
  return true;
}

void AnimationCtrlBase::Reborn() {
  // Goes straight to ChangeState because SendEvent would refuse Idle from Dead, even when forced.
  if (AniClass* s = Find(Idle)) ChangeState(*s);
}

bool AnimationCtrlBase::IsCurrentState(std::string_view name) const {
  return CurrentState != nullptr && CurrentState->name == name;
}

void AnimationCtrlBase::UpdateTouch() {
  if (mAniStringList.empty()) return;
  if (m_Entity != nullptr && m_Entity->IsSelf()) {
    // For the player's own entity nothing is played here; the move to Reset only lets the next
    // event in, whichever state was current.
    ResetCurrentState();
    return;
  }
  // Force is needed because states such as Skill list neither Run nor Idle.
  SendEvent(GetBool("TouchMoveJoy") ? Run : Idle, true);
}

// Bypasses ChangeState: there is no clip test and no hook, the queues keep their steps, and the
// clip being played is not touched. This also leads out of Dead.
void AnimationCtrlBase::ResetCurrentState() {
  AniClass* reset = Find(Reset);
  if (reset == nullptr) return;
  PrevState = reset;
  CurrentState = reset;
}

void AnimationCtrlBase::ResetPrevState() { PrevState = Find(Idle); }

void AnimationCtrlBase::SetBool(std::string_view name, bool value) {
  auto it = mAniBoolList.find(name);
  // A name that was never entered is ignored, and GetBool answers false for it.
  if (it != mAniBoolList.end()) it->second = value;
}

bool AnimationCtrlBase::GetBool(std::string_view name) const {
  auto it = mAniBoolList.find(name);
  return it != mAniBoolList.end() && it->second;
}

void AnimationCtrlBase::PlayHittedAction(bool playing) {
  // Listeners hear only changes, so repeated calls with the same value cost nothing. The flag is
  // stored before the call out, which stops a listener that calls back with the same value from
  // looping.
  if (playing == bHittedCallback) return;
  bHittedCallback = playing;
  if (m_Entity != nullptr) m_Entity->OnPlayHittedAction.Invoke(playing);
}

void AnimationCtrlBase::StopAllActions() {
  for (auto& [name, queue] : mActionList) queue->ActionClear();
  // Listeners that were told of a hit animation also hear its end, even though the queued steps
  // are gone.
  PlayHittedAction(false);
}

// ---- Entry hooks ---------------------------------------------------------------------------

void AnimationCtrlBase::Event_Idle() {
  // Unlike the other hooks, this one clears no queue, so steps waiting on other states go on.
  if (AniClass* s = Find(Idle)) Event_IdleI(*s);
}
// Drops the steps waiting on AttackPrev and Roll so that they cannot act during the run. Run's own
// queue is left alone; Roll does the same with the roles swapped.
void AnimationCtrlBase::Event_Run() {
  ClearQueue(AttackPrev);
  ClearQueue(Roll);
  if (AniClass* s = Find(Run)) Event_RunI(*s);
}
void AnimationCtrlBase::Event_Roll() {
  ClearQueue(AttackPrev);
  ClearQueue(Run);
  if (AniClass* s = Find(Roll)) Event_RollI(*s);
}
// Clears the state's own queue first, so steps left from an earlier entry do not mix with those of
// this one. The hooks from here to SkillEnd follow the same pattern.
void AnimationCtrlBase::Event_Hitted() {
  ClearQueue(Hitted);
  if (AniClass* s = Find(Hitted)) Event_HittedZI(*s);
}
void AnimationCtrlBase::Event_AttackPrev() {
  ClearQueue(AttackPrev);
  if (AniClass* s = Find(AttackPrev)) Event_AttackPrevI(*s);
}
void AnimationCtrlBase::Event_AttackEnd() {
  ClearQueue(AttackEnd);
  if (AniClass* s = Find(AttackEnd)) Event_AttackEndI(*s);
}
void AnimationCtrlBase::Event_Call() {
  ClearQueue(Call);
  if (AniClass* s = Find(Call)) Event_CallI(*s);
}
void AnimationCtrlBase::Event_Skill() {
  ClearQueue(Skill);
  if (AniClass* s = Find(Skill)) Event_SkillI(*s);
}
void AnimationCtrlBase::Event_Continuous() {
  ClearQueue(Continuous);
  if (AniClass* s = Find(Continuous)) Event_ContinuousI(*s);
}
void AnimationCtrlBase::Event_SkillEnd() {
  ClearQueue(SkillEnd);
  if (AniClass* s = Find(SkillEnd)) Event_SkillEndI(*s);
}
// Every queue is emptied and the attack interrupted before the state's own part runs, so steps it
// queues are not wiped again.
void AnimationCtrlBase::Event_Dizzy() {
  StopAllActions();
  AttackInterrupt();
  if (AniClass* s = Find(Dizzy)) Event_DizzyI(*s);
}
// As for Dizzy, the clearing has to come before the state's own part; AttackInterrupt is not
// called from here.
void AnimationCtrlBase::Event_Dead() {
  StopAllActions();
  if (AniClass* s = Find(Dead)) Event_DeadI(*s);
}

// ---- Clip names ------------------------------------------------------------------------------

void AnimationCtrlBase::SetAnimationValue(std::string_view state, std::string_view clip) {
  if (state.empty()) return;
  AniClass* s = Find(state);
  if (s == nullptr) return;
  // An empty clip name restores the default, the state's own name. To make a state unplayable, use
  // SetAnimationClear instead.
  s->value = clip.empty() ? s->name : std::string(clip);
}

std::string AnimationCtrlBase::GetAnimationValue(std::string_view state) const {
  const AniClass* s = Find(state);
  return s != nullptr ? s->value : std::string();
}

void AnimationCtrlBase::SetAnimationClear(std::string_view state) {
  if (AniClass* s = Find(state)) s->value.clear();
}

void AnimationCtrlBase::SetAnimationRevert(std::string_view state, bool revert) {
  if (AniClass* s = Find(state)) s->revert = revert;
}

bool AnimationCtrlBase::GetAnimationRevert(std::string_view state) const {
  const AniClass* s = Find(state);
  return s != nullptr && s->revert;
}

// ---- Speeds ------------------------------------------------------------------------------------

void AnimationCtrlBase::UpdateAnimationSpeed(std::string_view state, float s) {
  if (AniClass* a = Find(state)) a->UpdateSpeedIn(s);
}

void AnimationCtrlBase::UpdateAnimationSpeed(AniClass& state) {
  // A reverted state plays backwards: a Speed of 1.5 becomes -1.5. Speed itself stays positive or
  // negative as stored, so GetAnimationTime is not affected by the flag.
  const float speed = state.Speed * (state.revert ? -1.0f : 1.0f);
  if (ani != nullptr) {
    if (ani->HasClip(state.value)) {
      if (engine::LegacyClipState* cs = ani->GetState(state.value)) cs->speed = speed;
    }
    // With a legacy player attached the animator is never touched, even if the clip is missing.
    return;
  }
  // The legacy branch sets the speed of one clip, but this sets that of the whole animator,
  // whichever state it is in.
  if (aniCtr != nullptr) aniCtr->SetSpeed(speed);
}

void AnimationCtrlBase::UpdateSpeedOut(float s) {
  for (const char* name : {AttackPrev, AttackEnd})
    if (AniClass* a = Find(name)) a->UpdateSpeedOut(s);
}

void AnimationCtrlBase::InitWeaponSpeed(float x) {
  for (const char* name : {AttackPrev, AttackEnd})
    if (AniClass* a = Find(name)) a->UpdateSpeedWeapon(x);
}

void AnimationCtrlBase::UpdateWeaponSpeed(float s) {
  if (mAniStringList.empty()) return;
  // Turns a signed change into a factor: -0.5 gives 0.5, 0 gives 1 and 0.5 gives 1 / (1 - 0.5) =
  // 2. The input has to stay above -1 for a positive factor, and below 1, where the divisor
  // reaches zero.
  float f = 1;
  if (s < 0) f = 1 + s;
  if (s > 0) f = 1 / (1 - s);
  InitWeaponSpeed(f);
}

void AnimationCtrlBase::SetAllSpeed(float s) {
  for (AniClass* a : order_) UpdateAnimationSpeed(a->name, s);
  // The two attack states thus receive the change twice, once like every other state and once as
  // the weapon factor.
  UpdateWeaponSpeed(s);
}

float AnimationCtrlBase::GetAnimationSpeed(std::string_view state) const {
  const AniClass* s = Find(state);
  // The stored speed is given only with a legacy player; with just an animator the answer is 1.
  return s != nullptr && ani != nullptr ? s->Speed : 1.0f;
}

float AnimationCtrlBase::GetAnimationTime(std::string_view state) {
  AniClass* s = Find(state);
  // Zero speed would divide by zero below, so it answers 1 like an unknown state.
  if (s == nullptr || s->Speed == 0) return 1;
  if (aniCtr != nullptr) {
    auto it = std::find(allAnimationName.begin(), allAnimationName.end(), s->value);
    // A clip name that is not among the animator's clips answers as an unknown state.
    if (it == allAnimationName.end()) return 1;
    // A clip of 1.2 seconds at Speed 2 gives 0.6. Here the animator is asked before the legacy
    // player, the reverse of CanPlay.
    return allClips[static_cast<size_t>(it - allAnimationName.begin())]->length() / s->Speed;
  }
  if (ani != nullptr) {
    GameDebugger::Log("GetAnimationTime " + s->name);
    if (!ani->HasClip(s->value)) return 1;
    const engine::LegacyClipState* cs = ani->GetState(s->value);
    return cs != nullptr ? cs->length() / s->Speed : 1.0f;
  }
  return 1;
}

// ---- Animator pass-through ------------------------------------------------------------------------

void AnimationCtrlBase::SetAnimatorFloat(std::string_view parameter, float value) {
  // Parameters differ between controllers, so one that this animator lacks is skipped without a
  // report.
  if (aniCtr != nullptr && aniCtr->HasParameter(std::string(parameter)))
    aniCtr->SetFloat(std::string(parameter), value);
}

void AnimationCtrlBase::SetAnimatorBool(std::string_view parameter, bool value) {
  if (aniCtr != nullptr && aniCtr->HasParameter(std::string(parameter))) aniCtr->SetBool(std::string(parameter), value);
}

bool AnimationCtrlBase::GetAnimatorBool(std::string_view parameter) const {
  return aniCtr != nullptr && aniCtr->HasParameter(std::string(parameter)) && aniCtr->GetBool(std::string(parameter));
}

float AnimationCtrlBase::GetAnimatorSpeed() const { return aniCtr != nullptr ? aniCtr->speed() : 0.0f; }

void AnimationCtrlBase::SetAnimatorSpeed(float s) {
  if (aniCtr != nullptr) aniCtr->SetSpeed(s);
}

int AnimationCtrlBase::getIndexByName(std::string_view clip) const {
  // The first match wins when names repeat. The result also indexes allClips; -1 covers both an
  // unknown clip and a controller that has not accepted an animator yet.
  auto it = std::find(allAnimationName.begin(), allAnimationName.end(), clip);
  return it != allAnimationName.end() ? static_cast<int>(it - allAnimationName.begin()) : -1;
}
