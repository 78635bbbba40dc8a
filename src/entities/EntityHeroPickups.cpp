// The hero's pickups (applied on arrival, with the collect sound and effect
// at most every 0.1 s per food), the counted magnet requests, and the move
// callbacks the scripts register for the start, the steps and the end of a
// stick move.
#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityHero.h"
#include "entity_view/JoyData.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "save/equip/EquipOne.h"

namespace {

// The collect sound of a pickup where the hero stands.
void PlayGetGoods(int32_t soundId, engine::Vector3 at) {
  // Without a sound manager the pickup goes on silently.
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayGetGoods(soundId, at);
}

}  // namespace

// Maps a food id to its collect effect: 3002 plays 1200001 and 1001 plays 1200002. A food that is
// not listed keeps effect 0 and shows none.
const std::map<int32_t, int32_t> EntityHero::AbsorbDic = {
    {3001, 1200001}, {3002, 1200001}, {2001, 1200004}, {2002, 1200004},
    {2003, 1200004}, {2004, 1200004}, {1001, 1200002},
};

// ---- Pickups ------------------------------------------------------------------------------------

float EntityHero::GetAbsorbTime(int32_t foodId) const {
  // An id not picked up yet reads as time 0. The lookup uses find so that asking does not create
  // an entry.
  auto it = mAbsorbTimes.find(foodId);
  return it != mAbsorbTimes.end() ? it->second : 0.0f;
}

void EntityHero::UpdateAbsorbTime(int32_t foodId) { mAbsorbTimes[foodId] = engine::Time::time(); }

bool EntityHero::IntervalPassed(int32_t key) const {
  // Strictly greater: with an interval of 0.1, a pickup stamped at 5.00 blocks one at 5.05 and
  // lets one at 5.20 through.
  return engine::Time::time() - GetAbsorbTime(key) > mAbsorbInterval;
}

void EntityHero::PlayEffectAt(int32_t fxId) {
  if (fxId != 0) PlayEffect(fxId);
}

// The goods are granted on each call; the interval limits just the sound and the effect.
void EntityHero::AbsorbFoods(PickupFood& food) {
  int32_t effect = 0;
  int32_t key = food.FoodId();
  if (food.IsEquipFood()) {
    // The local any must outlive the pointer taken from it on the next line. That pointer form of
    // any_cast yields null for another type instead of throwing, in which case no equip is added.
    const std::any item = food.EquipItem();
    if (const auto* one = std::any_cast<LocalSaveParts::EquipOne>(&item)) GameLogic::BattleData().AddEquip(*one);
    effect = kEquipAbsorbEffect;
    // Equip foods share one key, so a burst of different ones plays a single effect per interval.
    key = kEquipAbsorbKey;
  } else {
    auto it = AbsorbDic.find(food.FoodId());
    if (it != AbsorbDic.end()) effect = it->second;
    food.GetGoods(*this);
    // Tests the interval without stamping it. Stamping here would make the check below fail and
    // lose the effect that belongs to this sound.
    if (IntervalPassed(food.FoodId()) && food.GetSound() != 0) {
      PlayGetGoods(food.GetSound(), position());
    }
  }
  if (IntervalPassed(key)) {
    PlayEffectAt(effect);
    UpdateAbsorbTime(key);
  }
}

// Here the effect falls back to 1200001 when the food names none, and the stamp comes last so that
// sound and effect share one interval.
void EntityHero::AbsorbFoods(PickupSurvivorFood& food) {
  food.GetGoods(*this);
  const int32_t id = food.FoodId();
  if (!IntervalPassed(id)) return;
  if (food.GetSound() != 0) PlayGetGoods(food.GetSound(), position());
  PlayEffectAt(food.CollectFx() != 0 ? food.CollectFx() : 1200001);
  UpdateAbsorbTime(id);
}

// No interval applies here. The effect is attached to the body's effect mask, or to the hero
// without a body, and its local position and scale are then reset so it sits exactly there.
void EntityHero::AbsorbEquips(PickupEquip& equip) {
  engine::Ref<engine::GameObject> fx = GameLogic::EffectGet("Effect/AbsorbExp");
  if (fx != nullptr) {
    fx->transform()->SetParent(m_Body != nullptr ? m_Body->EffectMask() : transform(), false);
    fx->transform()->SetLocalPosition(engine::Vector3());
    fx->transform()->SetLocalScale(engine::Vector3::One());
  }
  equip.GetGoods(*this);
  if (equip.GetSound() != 0) PlayGetGoods(equip.GetSound(), position());
}

// ---- Magnet --------------------------------------------------------------------------------------

void EntityHero::SetAbsorb(bool enable, int32_t source) {
  // Drops a repeated request from the last source. From a count of 0, enabling with source 1 gives
  // 1 and shows the node; enabling again with source 1 changes nothing; disabling with source 1
  // returns to 0 and hides it.
  if (source == lastSourceWay && (mAbsorb == 1) == enable) return;
  lastSourceWay = source;
  mAbsorb += enable ? 1 : -1;
  engine::GameObject* node = Coin_Absorb.Get();
  // The count has already changed by now, so it stays right even while there is no node to show.
  if (node == nullptr) return;
  if (mAbsorb == 1 && enable) node->SetActive(true);
  if (mAbsorb == 0 && !enable) node->SetActive(false);
}

// ---- Move callbacks ---------------------------------------------------------------------------

namespace {

template <class List, class Record>
void AddOnce(List& list, const Record& record) {
  // Null records are refused, so the code that walks these lists can dereference entries without a
  // check.
  if (record == nullptr) return;
  if (std::find(list.begin(), list.end(), record) == list.end()) list.push_back(record);
}

// Callbacks compare by the target and function they were made from; records
// made for the same callback compare equal through the record itself.
template <class List, class Record>
void RemoveFirst(List& list, const Record& record) {
  auto it = std::find(list.begin(), list.end(), record);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void EntityHero::AddMoveStart(std::shared_ptr<EventMoveStartData> data) { AddOnce(mMoveStartList, data); }
void EntityHero::AddMoving(std::shared_ptr<EventMovingData> data) { AddOnce(mMovingList, data); }
void EntityHero::AddMoveEnd(std::shared_ptr<EventMoveEndData> data) { AddOnce(mMoveEndList, data); }
void EntityHero::RemoveMoveStart(const std::shared_ptr<EventMoveStartData>& data) { RemoveFirst(mMoveStartList, data); }
void EntityHero::RemoveMoving(const std::shared_ptr<EventMovingData>& data) { RemoveFirst(mMovingList, data); }
void EntityHero::RemoveMoveEnd(const std::shared_ptr<EventMoveEndData>& data) { RemoveFirst(mMoveEndList, data); }

void EntityHero::Delay(float seconds, std::function<void()> callback) {
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(seconds);
  // This guard also protects RunRecords, whose delayed callback holds a raw pointer to a list
  // inside the hero.
  engine::Ref<EntityHero> self(this);
  seq->AppendCallback([self, callback = std::move(callback)] {
    if (self != nullptr) callback();
  });
  // Kept so that the room change can kill delays still pending. Finished sequences are not taken
  // out here.
  mSequenceList.push_back(seq);
}

// A delayed callback runs the record it was scheduled for; a record removed
// meanwhile runs nothing.
template <class Record, class Run>
static void RunRecords(EntityHero& hero, const std::vector<std::shared_ptr<Record>>& list, const Run& run,
                       const std::function<void(float, std::function<void()>)>& delay) {
  // The count is fixed up front, so a record added by a running callback waits for the next event;
  // the second bound covers a list that shrinks meanwhile.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    // A copy: running the record may change the list and drop its own entry.
    std::shared_ptr<Record> record = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
    if (record->delay <= 0) {
      run(*record);
      continue;
    }
    // A pending delay must not keep a removed record alive, hence the weak pointer.
    std::weak_ptr<Record> weak = record;
    const auto* listPtr = &list;
    delay(record->delay, [weak, listPtr, run] {
      std::shared_ptr<Record> r = weak.lock();
      if (r == nullptr) return;
      // Being alive is not enough, since someone else may still hold the record; it must also
      // still be registered.
      if (std::find(listPtr->begin(), listPtr->end(), r) == listPtr->end()) return;
      run(*r);
    });
  }
  (void)hero;
}

void EntityHero::DoMoveStart() {
  RunRecords(
      *this, mMoveStartList,
      [](EventMoveStartData& r) {
        if (r.mEvent) r.mEvent();
      },
      [this](float s, std::function<void()> cb) { Delay(s, std::move(cb)); });
}

void EntityHero::DoMoving(const JoyData& data) {
  // The stick data is captured by value because a delayed callback runs after the caller's record
  // may be gone. It sees the stick as it was at the step that scheduled it.
  RunRecords(
      *this, mMovingList,
      [data](EventMovingData& r) {
        if (r.mEvent) r.mEvent(data);
      },
      [this](float s, std::function<void()> cb) { Delay(s, std::move(cb)); });
}

// Cancels no earlier delays: a start callback with a delay of 1 s still runs if the stick is
// released after 0.3 s.
void EntityHero::DoMoveEnd() {
  RunRecords(
      *this, mMoveEndList,
      [](EventMoveEndData& r) {
        if (r.mEvent) r.mEvent();
      },
      [this](float s, std::function<void()> cb) { Delay(s, std::move(cb)); });
}
