/*
 * Runs goods that the hero must stay beside for a while before they break or open. Trigger enter
 * starts a count, trigger exit cancels it, and Step carries it on to the end. Goods1021 counts
 * frames down, while GoodsHoldOnClock compares the battle clock with an end time and leaves the
 * reactions to its hooks. Breaking goes through BreakHoldGoods, which shuts off the colliders, and
 * for goods with a reward through BreakAndSpray, which also drops it and destroys the whole
 * object. The broken flag is set before that, so a good breaks only once.
 */
#include "maps/Goods1021.h"

#include <algorithm>
#include <any>

#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "framework/pools/AutoTimers.h"
#include "framework/util/Utils.h"
#include "maps/DeadGoodMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Slider.h"
#include "ui/mvc/Facade.h"

namespace {
const bool kGoods1021Registered = [] {
  engine::ComponentTypes::Register<Goods1021>("Goods1021");
  engine::ComponentTypes::Register<Goods1025>("Goods1025");
  engine::ComponentTypes::Register<Goods1026>("Goods1026");
  engine::ComponentTypes::Register<Goods2999>("Goods2999");
  return true;
}();

// Climbs at most two levels and stops early where there is no parent, so the result is not null.
engine::Transform* Grandparent(GoodsBase& goods) {
  engine::Transform* t = goods.transform();
  if (t->parent() != nullptr) t = t->parent();
  if (t->parent() != nullptr) t = t->parent();
  return t;
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}

void Notify(const char* name, engine::GameObject* body) { Facade::Instance()->SendNotification(name, std::any(body)); }
}  // namespace

// Switches off the colliders under the parent so no further touch arrives, and answers the root
// without destroying it. The caller decides what becomes of the object.
engine::Transform* BreakHoldGoods(GoodsBase& goods) {
  (void)kGoods1021Registered;
  engine::Transform* parent = goods.transform()->parent() != nullptr ? goods.transform()->parent() : goods.transform();
  for (engine::Collider* c : parent->gameObject()->GetComponentsInChildren<engine::Collider>(true))
    c->SetEnabled(false);
  return Grandparent(goods);
}

void BreakAndSpray(GoodsBase& goods, std::vector<BattleDropData> reward) {
  engine::Transform* root = BreakHoldGoods(goods);
  // The position is read while the root still stands. Destroying the root takes the goods under it
  // along, so callers make this their last step.
  const engine::Vector3 p = root->position();
  DeadGoodMgr::Instance().StartDrop(p.x, p.y, p.z, std::move(reward), 1);
  engine::Destroy(root->gameObject());
}

// ---- The progress bar ---------------------------------------------------------------------------

void HoldProgressBar::Show(GoodsBase& goods, float value) {
  // The slider is made on the first Show and kept; Hide only switches it off, so later calls use
  // the same one.
  if (!sliderObject) sliderObject = GameLogic::CreateHpSlider();
  if (!sliderObject) return;
  sliderObject->SetActive(true);
  auto* slider = sliderObject->GetComponentInChildren<engine::Slider>(true);
  if (slider == nullptr) return;
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen(Grandparent(goods)->position());
  // Turns the screen point into the bar's local place, lowered by 100: a point at (100, 200)
  // becomes (180, 256).
  slider->transform()->SetLocalPosition({screen.x * 1.8f, screen.y * 1.78f - 100.0f, 0});
  slider->SetValue(value);
}

void HoldProgressBar::Hide() { SetActive(sliderObject, false); }

void HoldProgressBar::Destroy() {
  if (sliderObject) engine::Destroy(sliderObject.Get());
  // Emptied so that a later Show makes a new slider instead of using the destroyed one.
  sliderObject = nullptr;
}

// ---- 1021: counted in steps ---------------------------------------------------------------------

void Goods1021::Init() {
  // trapTime is what counts down; lifeTime keeps the full 90 for the restart when something
  // leaves.
  trapTime = lifeTime = 90;
  bStartCheck = false;
}

void Goods1021::ChildTriggerEnter(engine::GameObject* other) {
  engine::Log::Info("ChildTriggerEnter Goods1021");
  EntityBase* hero = HeroOf(other);
  if (hero != nullptr && Get().Alive(hero) && trapTime > 0) bStartCheck = true;
}

void Goods1021::ChildTriggetExit(engine::GameObject*) {
  engine::Log::Info("ChildTriggetExit Goods1021");
  // Any object leaving restarts the count.
  if (trapTime > 0) {
    trapTime = lifeTime;
    bStartCheck = false;
    bar.Hide();
  }
}

void Goods1021::Step() {
  if (!bStartCheck || trapTime <= 0 || broken) return;
  const int frame = Get().Frame();
  // Several calls within one frame count once, so breaking takes 90 different frames, about 1.5 s
  // at 60 frames a second.
  if (frame == framecount) return;
  framecount = frame;
  --trapTime;
  bar.Show(*this, Progress());
  if (trapTime == 0) {
    broken = true;
    bStartCheck = false;
    bar.Hide();
    BreakAndSpray(*this, GameLogic::GetExpList(10));
  }
}

// ---- On the battle clock ------------------------------------------------------------------------

void GoodsHoldOnClock::Init() {
  bStartCheck = false;
  trapTime = 0;
}

void GoodsHoldOnClock::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  // A second enter during the count is ignored, otherwise it would push the end time back.
  if (hero == nullptr || !Get().Alive(hero) || bStartCheck || broken) return;
  bStartCheck = true;
  // Holds an end time here, not a remainder: entering at 10 with a lifeTime of 2 gives 12.
  trapTime = Get().Now() + lifeTime;
  OnCountStart();
}

void GoodsHoldOnClock::ChildTriggetExit(engine::GameObject* other) {
  if (HeroOf(other) == nullptr || !bStartCheck) return;
  // Only the hero leaving before the end time cancels. Leaving at or after it keeps the count
  // alive, and the next Step breaks the goods.
  if (Get().Now() < trapTime) {
    bStartCheck = false;
    trapTime = 0;
    OnLeftEarly();
  }
}

void GoodsHoldOnClock::Step() {
  if (!bStartCheck || broken) return;
  if (oncePerFrame_) {
    const int frame = Get().Frame();
    if (frame == framecount) return;
    framecount = frame;
  }
  if (Get().Now() >= trapTime) {
    // Both flags change before OnBreak, because that hook may destroy the object.
    broken = true;
    bStartCheck = false;
    OnBreak();
  } else {
    OnCounting();
  }
}

// ---- 1025 ---------------------------------------------------------------------------------------

float Goods1025::Progress() const {
  // Reads as full while nobody is holding. During the count the remaining time is used, kept from
  // going below zero once the end has passed.
  if (!bStartCheck) return 100.0f;
  return HoldProgressBar::Value(std::max(0.0f, trapTime - Get().Now()), lifeTime);
}

void Goods1025::OnBreak() {
  bar.Hide();
  BreakAndSpray(*this, GameLogic::GetExpList(10));
}

// ---- 1026: the crystal --------------------------------------------------------------------------

void Goods1026::Awake() {
  // Taken before any pulse runs, so the pulse always has the true size to return to.
  if (engine::Transform* parent = transform()->parent()) initialScale = parent->localScale();
}

// A speed of 2 halves the hold time; zero or less keeps the base time and avoids the division.
void Goods1026::Init() {
  GoodsHoldOnClock::Init();
  // The speed-up shortens the base hold time (each enable starts from it,
  // so re-enabling does not shorten it again).
  lifeTime = GameLogic::CrystalVipSpeed > 0 ? kLifeTime / GameLogic::CrystalVipSpeed : kLifeTime;
}

void Goods1026::OnCountStart() {
  // The dig effect is created only for the first count. Later counts switch the same object back
  // on, if it still exists.
  if (!bPlayDig) {
    bPlayDig = true;
    const engine::Vector3 at = Grandparent(*this)->position() + engine::Vector3{0.5f, 1, 0};
    sliderObject = GameLogic::PlayEffectWithRet(2100013, at);
    if (sliderObject) {
      auto* despawn = sliderObject->GetComponent<AutoDespawn>();
      if (despawn == nullptr) despawn = sliderObject->AddComponent<AutoDespawn>();
      despawn->SetDespawnTime(lifeTime);
    }
  } else {
    SetActive(sliderObject, true);
  }
  engine::Transform* parent = transform()->parent();
  if (parent == nullptr) return;
  // Ends an earlier pulse first, so two loops do not scale the same parent at once.
  StopPulse();
  animationSequence = engine::Tweens::NewSequence();
  // One round lasts 0.37 s: a wait of 0.25, then 0.06 down to nine tenths and 0.06 back. It
  // repeats without end, so StopPulse has to end it.
  animationSequence->AppendInterval(0.25f)
      .Append(engine::Tweens::Scale(parent, initialScale * 0.9f, 0.06f))
      .Append(engine::Tweens::Scale(parent, initialScale, 0.06f));
  animationSequence->SetLoops(-1);
}

void Goods1026::StopPulse() {
  // Works with no pulse running too, so break, leave and destroy can all call it in any order.
  if (animationSequence) animationSequence->Kill();
  animationSequence.reset();
}

void Goods1026::OnLeftEarly() {
  SetActive(sliderObject, false);
  StopPulse();
  // The pulse may have been cut while the parent was shrunk, so its size is put back by hand.
  if (engine::Transform* parent = transform()->parent()) parent->SetLocalScale(initialScale);
}

void Goods1026::OnBreak() {
  // The pulse scales the parent, so it is stopped before the root above that parent is destroyed.
  StopPulse();
  BreakAndSpray(
      *this, {BattleDropData(FoodType::eSurvivorGold, static_cast<FoodOneType>(foodOneType), BattleDropData::Data(0))});
}

void Goods1026::OnDestroy() { StopPulse(); }

// ---- 2999: the parkour door switch --------------------------------------------------------------

void Goods2999::Start() { SetActive(tipObj, true); }

void Goods2999::OnCountStart() {
  Notify("Parkour_ShowOpenDoorTip", gameObject());
  SetActive(effObject, true);
}

void Goods2999::OnLeftEarly() {
  Notify("Parkour_HideOpenDoorTip", gameObject());
  SetActive(effObject, false);
}

void Goods2999::OnBreak() {
  // The returned root is not used: the switch stays in the room with its colliders off, and no
  // reward is dropped.
  BreakHoldGoods(*this);
  isDoneOpen = true;
  SetActive(effObject, false);
  SetActive(effObjectBefore, false);
  SetActive(tipObj, false);
  Notify("Parkour_HideOpenDoorTip", gameObject());
  // The door is opened last, once the switch is marked as done and its effects and tip are hidden.
  SideModeLink::Get().OpenParkourDoor();
}
