// Room control: colliders, door, text meshes, goods nodes and clouds.
#include "battle/RoomControlBase.h"

#include "battle/GameLogic.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace {

// A null root or an unknown path gives null, which leaves the caller's reference empty.
engine::GameObject* Find(const engine::GameObject* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  engine::Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void SetActiveIf(const engine::Ref<engine::GameObject>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

engine::GameObject* RoomControlBase::Child(std::string_view path) const { return Find(gameObject(), path); }

// The base's own parts are looked up before the hook, so a subclass's OnAwake can already use
// them.
void RoomControlBase::Awake() {
  ColliderAwake();
  CloudAwake();
  LayerAwake();
  OnAwake();
}

// The completion callbacks hold a bare `this` and start the next crossing, so neither tween may
// outlive the control.
void RoomControlBase::OnDestroy() {
  if (cloud01Tween_) cloud01Tween_->Kill();
  if (cloud02Tween_) cloud02Tween_->Kill();
}

// Without a "Collider" node the references stay empty, and Collider_OpenDoor then does nothing.
void RoomControlBase::ColliderAwake() {
  Collider_Parent = Child("Collider");
  if (!Collider_Parent) return;
  Collider_Door = Find(Collider_Parent.Get(), "door");
  Collider_Up = Find(Collider_Parent.Get(), "up");
  Collider_UpSide = Find(Collider_Parent.Get(), "upside");
  Collider_Left = Find(Collider_Parent.Get(), "left");
  Collider_Right = Find(Collider_Parent.Get(), "right");
  Collider_Down = Find(Collider_Parent.Get(), "down");
}

void RoomControlBase::CloudAwake() {
  cloudparent = Child("Cloud");
  if (!cloudparent) return;
  cloud01 = Find(cloudparent.Get(), "cloud01");
  cloud02 = Find(cloudparent.Get(), "cloud02");
}

// Sorting orders rise with the mesh's index, so the third mesh gets 992. A mesh without a renderer
// still uses up its number. `textMeshrenderer` ends as the last renderer found.
void RoomControlBase::LayerAwake() {
  texts_layer.clear();
  const auto meshes = gameObject()->GetComponentsInChildren<engine::TextMesh>(true);
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    texts_layer.emplace_back(meshes[i]);
    if (auto* renderer = meshes[i]->gameObject()->GetComponent<engine::Renderer>()) {
      textMeshrenderer = renderer;
      renderer->SetSortingLayerName("Player");
      renderer->SetSortingOrder(990 + static_cast<int>(i));
    }
  }
}

// The data is stored first because InitCloud reads the room height from it. The hook gets the
// stored copy, not the moved-from argument.
void RoomControlBase::Init(std::any data) {
  mInitData = std::move(data);
  InitCloud();
  OnInit(mInitData);
}

void RoomControlBase::OpenDoor(bool value) {
  Collider_OpenDoor(value);
  OnOpenDoor(value);
}

// "door" and "upside" are active while open, "up" while shut. The flag behind IsDoorOpen is not
// touched here; that is left to the OnOpenDoor hook.
void RoomControlBase::Collider_OpenDoor(bool open) {
  SetActiveIf(Collider_Door, open);
  SetActiveIf(Collider_Up, !open);
  SetActiveIf(Collider_UpSide, open);
}

void RoomControlBase::SetLayer(const std::string& text) {
  for (auto& mesh : texts_layer)
    if (mesh) mesh->SetText(text);
}

// Without a "down" collider the result is the zero vector; without a box only the offset is added.
// With a box centre at x 4, a depth of 2 and an offset of 0.5, x becomes 5.5. The height stays
// that of the node, not of the box centre.
engine::Vector3 RoomControlBase::GetBottomColliderPosition(float offset) const {
  if (!Collider_Down) return engine::Vector3{};
  engine::Vector3 p = Collider_Down->transform()->position();
  float depth = 0;
  if (auto* box = Collider_Down->GetComponent<engine::BoxCollider>()) {
    depth = box->size().z;
    // The wall's middle: a box may sit off its node (a block laid from its
    // first cell), and the hero stands in front of the middle.
    const float y = p.y;
    p = Collider_Down->transform()->TransformPoint(box->center());
    p.y = y;
  }
  p.x += depth / 2 + offset;
  return p;
}

// Separate from the drop node, so goods and dropped pickups can be cleared independently.
engine::GameObject* RoomControlBase::GoodsParent() {
  if (!goodsParent_) goodsParent_ = engine::GameObject::Create("GoodsParent", transform());
  return goodsParent_.Get();
}

engine::GameObject* RoomControlBase::GoodsDropParent() {
  if (!goodsDropParent_) goodsDropParent_ = engine::GameObject::Create("GoodsDropParent", transform());
  return goodsDropParent_.Get();
}

// Keeps the two clouds at least 4 apart in depth where it can. With `other` at 3, draws between -1
// and 7 are thrown away. The first draw counts towards the limit, so at most 63 more follow.
float RoomControlBase::RandomCloudY(float other) const {
  float y = GameLogic::RandomFloat(-randomheight, randomheight);
  for (int i = 1; i < kCloudDrawLimit && std::abs(y - other) < 4; ++i)
    y = GameLogic::RandomFloat(-randomheight, randomheight);
  return y;
}

// Runs once per control: a later Init keeps the height range and the crossing times of the first.
// A room height of 22 gives depths from -10 to 10; without room data 9.5 is used.
void RoomControlBase::InitCloud() {
  if (bCloudInit) return;
  bCloudInit = true;
  randomheight = 9.5f;
  if (const auto* data = std::any_cast<Mode_LevelData>(&mInitData); data && data->room)
    randomheight = static_cast<float>(data->room->RoomHeight) / 2.2f;
  // One cloud is quick and the other slow, and the draw decides which. The two ranges do not
  // overlap, so the clouds never drift at the same pace.
  if (GameLogic::Random(0, 100) < 50) {
    mCloud01MoveTime = GameLogic::RandomFloat(70, 90);
    mCloud02MoveTime = GameLogic::RandomFloat(120, 140);
  } else {
    mCloud01MoveTime = GameLogic::RandomFloat(120, 140);
    mCloud02MoveTime = GameLogic::RandomFloat(70, 90);
  }
  // The first cloud goes first, so that `cloud01y` holds its real depth when the second cloud
  // draws against it.
  if (cloud01) StartCloud01Crossing();
  if (cloud02) {
    const float x0 = GameLogic::RandomFloat(-5, 5);
    cloud02y = RandomCloudY(cloud01y);
    // The second cloud starts in mid-room and gets only the time for the way left, which keeps its
    // speed equal to a full crossing. From x 5 with a full time of 120 it is 20 / 30 * 120 = 80.
    StartCloud02Crossing(x0, (x0 + 15) / 30 * mCloud02MoveTime, true);
  }
}

// Each crossing runs from x 15 to -15 and starts the next on completion, with a depth drawn anew
// against the other cloud. Storing the new tween in the member lets OnDestroy stop the one that is
// running.
void RoomControlBase::StartCloud01Crossing() {
  if (!cloud01) return;
  cloud01y = RandomCloudY(cloud02y);
  engine::Transform* t = cloud01->transform();
  t->SetLocalPosition({15, 0, cloud01y});
  cloud01Tween_ = engine::Tweens::LocalMoveX(t, -15, mCloud01MoveTime);
  cloud01Tween_->SetEase(engine::Ease::Linear).SetLink(engine::Ref<engine::Object>(gameObject()));
  cloud01Tween_->OnComplete([this] { StartCloud01Crossing(); });
}

// The depth must be in `cloud02y` before the call, as it is only read here. `partial` marks the
// shortened first run.
void RoomControlBase::StartCloud02Crossing(float fromX, float seconds, bool partial) {
  if (!cloud02) return;
  engine::Transform* t = cloud02->transform();
  t->SetLocalPosition({fromX, 0, cloud02y});
  cloud02Tween_ = engine::Tweens::LocalMoveX(t, -15, seconds);
  cloud02Tween_->SetEase(engine::Ease::Linear).SetLink(engine::Ref<engine::Object>(gameObject()));
  cloud02Tween_->OnComplete([this, partial] {
    // The first full crossing keeps the depth of the partial one; every
    // repeat after it draws anew.
    if (!partial) cloud02y = RandomCloudY(cloud01y);
    // Every repeat is a full crossing from the right edge, whatever the start of the one before.
    StartCloud02Crossing(15, mCloud02MoveTime, false);
  });
}
