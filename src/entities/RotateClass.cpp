/*
 * Keeps groups of objects or entities evenly spread around an owner and turns them by a fixed
 * angle on each updater step. A ring parents its members to one node and turns that node, whereas
 * a follow group moves nothing itself: it advances an angle and computes a follower's point when
 * asked. In both, Init registers the step callback and DeInit, also run by the destructor, takes
 * it off again. Each change of membership lays out the yaws or slot numbers anew, because every
 * share depends on the count.
 */
#include "entities/RotateClass.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"

namespace {
// Builds the updater label, for example "1001.RotateClass" for an owner whose ClassID is 1001, or
// "0.RotateClass" without an owner. DeInit builds it again to unregister, so the owner must still
// exist then, with the same ClassID.
std::string Label(EntityBase* owner, const char* what) {
  return std::to_string(owner != nullptr ? owner->ClassID : 0) + what;
}
}  // namespace

// ---- RotateClass ----------------------------------------------------------------------------

RotateClass::~RotateClass() { DeInit(); }

// Call it before adding members, because only members added while the ring node exists are
// parented to it. A second Init needs a DeInit first, since the callback is registered anew each
// time.
void RotateClass::Init(EntityBase* owner, std::string nodeName, float step, float arc) {
  parent = owner;
  name = std::move(nodeName);
  rotate = step;
  allangle = arc;
  time = 0;
  RotateAttribute = engine::GameObject::Create(name);
  if (owner != nullptr) RotateAttribute->transform()->SetParent(owner->transform(), false);
  RotateAttribute->transform()->SetLocalPosition(engine::Vector3());
  RotateAttribute->transform()->SetLocalRotation(engine::Quaternion::Identity());
  Zek::Util::Updater::AddUpdate(Label(owner, ".RotateClass"),
                                Zek::Util::Updater::UpdateCallback(this, &RotateClass::OnRotateAttributeUpdate));
  registered_ = true;
}

// Does nothing unless Init has run, and a second call is harmless. The ring node and the members
// stay as they are; only the turning stops.
void RotateClass::DeInit() {
  if (!registered_) return;
  registered_ = false;
  Zek::Util::Updater::RemoveUpdate(Label(parent, ".RotateClass"),
                                   Zek::Util::Updater::UpdateCallback(this, &RotateClass::OnRotateAttributeUpdate));
}

// There is no test for an object already in the ring: adding it twice gives it two places.
void RotateClass::AddNewRotateAttribute(engine::GameObject* o) {
  if (o == nullptr) return;
  mRotateAttrList.emplace_back(o);
  if (RotateAttribute != nullptr) o->transform()->SetParent(RotateAttribute->transform(), false);
  o->transform()->SetLocalScale(engine::Vector3::One());
  o->transform()->SetLocalPosition(engine::Vector3());
  RotateAttributeUpdatePosition();
}

// An object that is not a member is still handed to EffectCache; the list is then just laid out
// again.
void RotateClass::Remove(engine::GameObject* o) {
  engine::Ref<engine::GameObject> ref(o);
  if (ref == nullptr) return;
  for (auto it = mRotateAttrList.begin(); it != mRotateAttrList.end(); ++it) {
    if (it->Get() == o) {
      mRotateAttrList.erase(it);
      break;
    }
  }
  GameLogic::EffectCache(ref.Get());
  RotateAttributeUpdatePosition();
}

void RotateClass::RotateAttributeUpdatePosition() {
  const size_t n = mRotateAttrList.size();
  for (size_t i = 0; i < n; ++i) {
    if (mRotateAttrList[i] == nullptr) continue;
    // With an arc of 360 and three members the yaws are 0, 120 and 240. The end of the arc stays
    // empty, which keeps the last member of a full circle off the first. An entry that has become
    // null still counts in n and leaves a gap.
    const float yaw = allangle / static_cast<float>(n) * static_cast<float>(i);
    mRotateAttrList[i]->transform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
  }
  // Runs after the yaws are set, on adding and on removing alike; the ball variant uses it to
  // place its children.
  OnAddorMove();
}

// The step length is ignored, so speed follows the number of steps: a rotate of 3 makes a full
// turn in 120 steps.
void RotateClass::OnRotateAttributeUpdate(float /*delta*/) {
  if (RotateAttribute == nullptr) return;
  engine::Transform* t = RotateAttribute->transform();
  t->SetLocalRotation(t->localRotation() * engine::Quaternion::Euler(0, rotate, 0));
}

// ---- RotateBallClass ----------------------------------------------------------------------------

engine::Transform* RotateBallClass::GetOne(engine::Transform* t, int index) {
  if (t == nullptr || index < 0) return nullptr;
  std::vector<engine::Transform*>& kids = mList[t];
  // Asking for index 1 first grows the row to two entries and leaves entry 0 null until it is
  // asked for.
  if (static_cast<size_t>(index) >= kids.size()) kids.resize(static_cast<size_t>(index) + 1, nullptr);
  // A child that was not found stays null, so the look-up is repeated on the next call.
  if (kids[static_cast<size_t>(index)] == nullptr) kids[static_cast<size_t>(index)] = t->Find(std::to_string(index));
  return kids[static_cast<size_t>(index)];
}

// Only x is changed; y and z keep their values. SetRadius does not call this, so a new radius
// shows at the next add, remove or direct call.
void RotateBallClass::LayoutBalls() {
  for (const auto& member : mRotateAttrList) {
    if (member == nullptr) continue;
    engine::Transform* t = member->transform();
    if (engine::Transform* a = GetOne(t, 0)) {
      engine::Vector3 p = a->localPosition();
      a->SetLocalPosition({radius, p.y, p.z});
    }
    if (engine::Transform* b = GetOne(t, 1)) {
      engine::Vector3 p = b->localPosition();
      b->SetLocalPosition({-radius, p.y, p.z});
    }
  }
}

// ---- RotateFollowData ------------------------------------------------------------------------------

RotateFollowData::~RotateFollowData() { DeInit(); }

void RotateFollowData::Init(EntityBase* leader, float rotateStep, float radius) {
  parent = leader;
  rotate = rotateStep;
  range = radius;
  currentrotate = 0;
  Zek::Util::Updater::AddUpdate(Label(leader, ".RotateFollowData"),
                                Zek::Util::Updater::UpdateCallback(this, &RotateFollowData::OnUpdate));
  registered_ = true;
}

void RotateFollowData::DeInit() {
  if (!registered_) return;
  registered_ = false;
  Zek::Util::Updater::RemoveUpdate(Label(parent, ".RotateFollowData"),
                                   Zek::Util::Updater::UpdateCallback(this, &RotateFollowData::OnUpdate));
}

// An entity already in the list is ignored, since it holds a single index per name and a second
// entry would waste a slot.
void RotateFollowData::Add(EntityBase* entity) {
  if (entity == nullptr) return;
  for (const auto& e : mList)
    if (e.Get() == entity) return;
  mList.emplace_back(entity);
  Renumber();
}

void RotateFollowData::Remove(EntityBase* entity) {
  for (auto it = mList.begin(); it != mList.end(); ++it) {
    if (it->Get() == entity) {
      mList.erase(it);
      Renumber();
      return;
    }
  }
}

// The index is the place in the list, so removal closes the gap: when slot 1 of three leaves, slot
// 2 becomes slot 1.
void RotateFollowData::Renumber() {
  for (size_t i = 0; i < mList.size(); ++i)
    if (mList[i] != nullptr) mList[i]->SetRotateFollowIndex(name, static_cast<int32_t>(i));
}

engine::Vector3 RotateFollowData::GetPosition(EntityBase* entity) const {
  const engine::Vector3 leader = parent != nullptr ? parent->position() : engine::Vector3();
  // Without an entity or any followers the answer is the leader's own point, or the origin when
  // there is no leader.
  if (entity == nullptr || mList.empty()) return leader;
  // Two followers stand 180 apart, so at a current angle of 30 index 1 is at 210. For a single
  // follower the fmod folds 360 to 0.
  const float n = static_cast<float>(mList.size());
  const float angle =
      currentrotate + std::fmod(360.0f / n, 360.0f) * static_cast<float>(entity->GetRotateFollowIndex(name));
  return {leader.x + Zek::Util::MathZek::Sin(angle) * range, leader.y,
          leader.z + Zek::Util::MathZek::Cos(angle) * range};
}

// The fmod keeps the angle from growing without bound and losing float precision; a negative step
// keeps it between -360 and 0.
void RotateFollowData::OnUpdate(float /*delta*/) { currentrotate = std::fmod(currentrotate + rotate, 360.0f); }
