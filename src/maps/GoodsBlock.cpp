// Goods bodies and their desktop look.
#include "maps/GoodsBlock.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kGoodsBlockRegistered = [] {
  engine::ComponentTypes::Register<GoodsBlock>("GoodsBlock")
      .Field("size", &GoodsBlock::size)
      .Field("color", &GoodsBlock::color)
      .Field("trigger", &GoodsBlock::trigger)
      .Field("solid", &GoodsBlock::solid);
  return true;
}();
}  // namespace

void GoodsBlock::Awake() {
  (void)kGoodsBlockRegistered;
  // The object stands in the centre of its first cell, so the footprint starts half a cell before
  // it. Size (3, 1, 2) gives centre (1, 0.5, 0.5), and the box spans x from -0.5 to 2.5.
  const engine::Vector3 centre{(size.x - 1) / 2, size.y / 2, (size.z - 1) / 2};
  // A box collider already on the object is kept with its own size and trigger setting.
  if (solid && gameObject()->GetComponent<engine::BoxCollider>() == nullptr) {
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    box->SetTrigger(trigger);
  }
  engine::Transform* good = transform()->Find("child/good");
  // An existing tile is reused, and a missing "child" is created first, so the path "child/good"
  // holds afterwards.
  if (good == nullptr) {
    engine::Transform* child = transform()->Find("child");
    if (child == nullptr) child = engine::GameObject::Create("child", transform())->transform();
    good = engine::GameObject::Create("good", child)->transform();
  }
  auto* sprite = good->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (sprite == nullptr) sprite = good->gameObject()->AddComponent<engine::SpriteRenderer>();
  sprite->color = color;
  // Flat on the ground, covering the footprint.
  good->SetLocalPosition({centre.x, 0.01f, centre.z});
  good->SetLocalEulerAngles({90, 0, 0});
  // The quarter turn about x lays the sprite's height along z, so its y scale takes size.z.
  good->SetLocalScale({size.x, size.z, 1});
}
