// The entity's orbiting attachments: the three skill rings, the follower
// rings, the encircling balls with their slots and clock, and the part
// bodies it spawns with their caps per kind.
#include <cmath>

#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityPartBodyBase.h"
#include "framework/clocks/TimeClock.h"
#include "framework/data/GameConfig.h"
#include "framework/links/SdkManager.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"

namespace {

engine::Transform* NodeOf(engine::GameObject* o) { return o != nullptr ? o->transform() : nullptr; }

// The ring is made on the first attachment and reused afterwards, so rotate, allangle and radius
// count only for the call that creates it.
void Add(std::unique_ptr<RotateBallClass>& ring, EntityBase* owner, const char* name, float rotate, float allangle,
         float radius, engine::GameObject* o) {
  if (!ring) {
    ring = std::make_unique<RotateBallClass>();
    ring->SetRadius(radius);
    ring->Init(owner, name, rotate, allangle);
  }
  ring->AddNewRotateAttribute(o);
}

}  // namespace

void EntityBase::AddNewRotateAttribute(engine::GameObject* o) {
  Add(mRotateAttribute, this, "RotateAttribute", -5, 180, 3.5f, o);
}
void EntityBase::AddNewRotateSword(engine::GameObject* o) { Add(mRotateSword, this, "RotateSword", 4, 180, 0.3f, o); }
void EntityBase::AddNewRotateShield(engine::GameObject* o) {
  // The shield ring is a RotateClass and not a RotateBallClass, so it can't go through the Add
  // helper and has its own create-once steps.
  if (!mRotateShield) {
    mRotateShield = std::make_unique<RotateClass>();
    mRotateShield->Init(this, "RotateShield", 1, 360);
  }
  mRotateShield->AddNewRotateAttribute(o);
}
// Does nothing when the ring was never made. An emptied ring is kept for the next attachment.
void EntityBase::RemoveRotateAttribute(engine::GameObject* o) {
  if (mRotateAttribute) mRotateAttribute->Remove(o);
}
void EntityBase::RemoveRotateShield(engine::GameObject* o) {
  if (mRotateShield) mRotateShield->Remove(o);
}
void EntityBase::RemoveRotateSword(engine::GameObject* o) {
  if (mRotateSword) mRotateSword->Remove(o);
}

void EntityBase::DeInitRings() {
  if (mRotateAttribute) mRotateAttribute->DeInit();
  if (mRotateShield) mRotateShield->DeInit();
}

// ---- Followers -------------------------------------------------------------------------------------

void EntityBase::AddRotateFollow(EntityBase* entity) {
  if (entity == nullptr) return;
  const int32_t key = entity->ClassID;
  // One ring serves all followers with the same ClassID. A new key first gets an empty pointer
  // from operator[], which the test below fills before use.
  auto& ring = mRotateFollowList[key];
  if (!ring) {
    ring = std::make_unique<RotateFollowData>(key);
    ring->Init(this, 3, 3);
  }
  ring->Add(entity);
}

void EntityBase::RemoveRotateFollow(EntityBase* entity) {
  if (entity == nullptr) return;
  auto it = mRotateFollowList.find(entity->ClassID);
  if (it != mRotateFollowList.end() && it->second) it->second->Remove(entity);
}

engine::Vector3 EntityBase::GetRotateFollowPosition(EntityBase* entity) const {
  if (entity != nullptr) {
    auto it = mRotateFollowList.find(entity->ClassID);
    if (it != mRotateFollowList.end() && it->second) return it->second->GetPosition(entity);
  }
  // A null follower or a ClassID without a ring gets the entity's own position.
  return position();
}

int32_t EntityBase::GetRotateFollowIndex(int32_t key) const {
  auto it = mRotateIndexList.find(key);
  return it == mRotateIndexList.end() ? 0 : it->second;
}

// ---- Encircling balls ----------------------------------------------------------------------------------

void EntityBase::AddEncircleBall(engine::Transform* ball) {
  if (ball == nullptr || m_EntityData == nullptr) return;
  // The parent node is made once, 2 units above the entity's origin, and kept when the last ball
  // leaves. Turning this one node carries all the balls placed under it.
  if (EncircleBallParent == nullptr) {
    EncircleBallParent = engine::GameObject::Create("EncircleBallParent");
    EncircleBallParent->transform()->SetParent(transform(), false);
    EncircleBallParent->transform()->SetLocalPosition({0, 2, 0});
    EncircleBallParent->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
  // The ball joins the list before the layout, which takes its slot count from the list. It isn't
  // placed here: a later StartEncircl tick does that.
  m_EntityData->mEncircleBall.push_back(ball);
  LayoutEncircleSlots();
  // The clock holds a handle: an entity destroyed while it still holds balls
  // is no longer called.
  if (!m_EntityData->mEncircleBall.empty() && EncircleClockIndex == 0)
    EncircleClockIndex =
        Zek::Util::TimeClock::Register("EncircleBall", encircldelaytime, [self = engine::Ref<EntityBase>(this)] {
          if (self != nullptr) self->StartEncircl();
        });
}

void EntityBase::LayoutEncircleSlots() {
  const float r = GameConfig::GetValue<float>(2004);
  const int n = m_EntityData != nullptr ? static_cast<int>(m_EntityData->mEncircleBall.size()) : 0;
  balllocalpos.clear();
  if (n <= 0) return;
  // Whole degrees per slot, turned to radians with pi taken as 3.14.
  const int degrees = 360 / n;
  // Whole division leaves the remainder in the last gap: 4 balls stand 90 degrees apart, while 7
  // get steps of 51 degrees, so six steps reach 306 and the gap back to the first slot is 54.
  const float theta = static_cast<float>(degrees) * 3.14f / 180.0f;
  const float c = std::cos(theta), s = std::sin(theta);
  engine::Vector3 d(1, 0, 0);
  for (int i = 0; i < n; ++i) {
    balllocalpos.push_back(d * r);
    // Turns the direction by theta in the x-z plane. Both terms read the old d, and normalizing
    // keeps rounding from changing the radius step by step. With n = 4 the slots lie near (r,0,0),
    // (0,0,r), (-r,0,0) and (0,0,-r).
    d = engine::Vector3(d.x * c - d.z * s, 0, d.x * s + d.z * c).Normalized();
  }
  EncircleBalleedUpdate = true;
}

void EntityBase::StartEncircl() {
  if (m_EntityData == nullptr || EncircleBallParent == nullptr) return;
  // The angle comes from the running total and isn't added to the node's present rotation: a total
  // of 2 at speed 90 gives 180 about the y axis.
  encirclTime += encircldelaytime;
  EncircleBallParent->transform()->SetLocalRotation(
      engine::Quaternion::Euler(0, encirclTime * m_EntityData->GetEncirlSpeed(), 0));
  // Balls are moved only after a layout change. While the time scale is 0 the flag stays set, so
  // the placement waits until time runs again.
  if (!EncircleBalleedUpdate || engine::Time::timeScale() <= 0) return;
  EncircleBalleedUpdate = false;
  const auto& balls = m_EntityData->mEncircleBall;
  const int n = static_cast<int>(balls.size());
  for (int i = 0; i < n; ++i) {
    const int k = i % 2 == 0 ? i / 2 : (i - 1) / 2 + n / 2;
    engine::Transform* ball = balls[static_cast<size_t>(i)];
    if (ball == nullptr || static_cast<size_t>(k) >= balllocalpos.size()) continue;
    ball->SetParent(EncircleBallParent->transform(), false);
    ball->SetLocalPosition(balllocalpos[static_cast<size_t>(k)]);
    ball->gameObject()->SetActive(true);
    if (auto* capsule = ball->gameObject()->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
  }
}

void EntityBase::RemoveEncircleBall(engine::Transform* ball) {
  if (m_EntityData == nullptr) return;
  auto& balls = m_EntityData->mEncircleBall;
  for (auto it = balls.begin(); it != balls.end(); ++it) {
    if (*it == ball) {
      balls.erase(it);
      if (ball != nullptr) ball->SetParent(NodeOf(GameNode::m_BulletParent()), false);
      break;
    }
  }
  if (!balls.empty()) {
    // The remaining balls are spread anew. When none remain the clock is dropped, and index 0 lets
    // AddEncircleBall register another.
    LayoutEncircleSlots();
  } else if (EncircleClockIndex != 0) {
    Zek::Util::TimeClock::Unregister(EncircleClockIndex);
    EncircleClockIndex = 0;
  }
}

// ---- Part bodies ------------------------------------------------------------------------------------------

EntityPartBodyBase* EntityBase::CreatePartBody(int32_t partbodyid, engine::Vector3 pos, float time) {
  auto data = mPartBodyList.find(partbodyid);
  // A kind needs an entry in mPartBodyList, and its cap limits the living bodies: with maxcount 2
  // and alivecount 2 nothing is spawned.
  if (data == mPartBodyList.end() || data->second.alivecount >= data->second.maxcount) return nullptr;
  const std::string path = "Game/PartBody/PartBodyNode" + std::to_string(partbodyid);
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  engine::Ref<engine::GameObject> object =
      source != nullptr ? engine::Instantiate(source, NodeOf(GameNode::m_Battle())) : engine::Ref<engine::GameObject>();
  EntityPartBodyBase* body = object != nullptr ? object->GetComponent<EntityPartBodyBase>() : nullptr;
  if (body == nullptr) {
    // No body was made: its slot stays free.
    Zek::link::SdkManager::Bugly_Report("EntityBase.CreatePartBody",
                                        "part body " + std::to_string(partbodyid) + " has no template " + path);
    if (object != nullptr) engine::DestroyImmediate(object);
    return nullptr;
  }
  // The slot is taken before Init and given back by hand if Init fails, since OnRemoveEvent, which
  // gives it back later, isn't set yet.
  ++data->second.alivecount;
  engine::Transform* t = object->transform();
  t->SetLocalPosition(pos);
  t->SetLocalScale(engine::Vector3::One());
  t->SetLocalRotation(engine::Quaternion::Identity());
  body->m_Parent = this;
  if (!body->Init(partbodyid)) {
    --data->second.alivecount;
    engine::DestroyImmediate(object);
    return nullptr;
  }
  if (time > 0) body->SetAliveTime(time);
  // The event holds a handle and not a bare this, so a part body that outlives its entity calls
  // nothing.
  engine::Ref<EntityBase> self(this);
  body->OnRemoveEvent = [self](int32_t id) {
    if (self != nullptr) self->OnPartBodyRemove(id);
  };
  return body;
}

void EntityBase::OnPartBodyRemove(int32_t partbodyid) {
  auto it = mPartBodyList.find(partbodyid);
  if (it != mPartBodyList.end()) --it->second.alivecount;
}
