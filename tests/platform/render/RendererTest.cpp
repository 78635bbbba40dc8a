#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace engine {
namespace {

TEST_F(RenderTest, SharedMaterialsUntilARendererAsksForItsOwn) {
  auto shared = std::make_shared<Material>("Body");
  shared->SetColor(Color(0.5f, 0.5f, 0.5f));
  Ref<GameObject> a = GameObject::Create("a");
  Ref<GameObject> b = GameObject::Create("b");
  MeshRenderer* ra = a->AddComponent<MeshRenderer>();
  MeshRenderer* rb = b->AddComponent<MeshRenderer>();
  ra->SetSharedMaterial(shared);
  rb->SetSharedMaterial(shared);
  // A change to the shared material shows on both.
  shared->SetFloat("_Factor", 1);
  EXPECT_FLOAT_EQ(rb->sharedMaterial()->GetFloat("_Factor"), 1);
  // An own copy: made once, named as a copy, and private.
  std::shared_ptr<Material> own = ra->material();
  EXPECT_EQ(own, ra->material());
  EXPECT_EQ(own->name(), "Body (Instance)");
  own->SetColor(Color::Red());
  EXPECT_EQ(rb->sharedMaterial()->color(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(ra->sharedMaterial(), own);
  EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f));
  // Assigning a shared one again drops the copy.
  ra->SetSharedMaterial(shared);
  EXPECT_EQ(ra->sharedMaterial(), shared);
  // All materials copied at once.
  rb->SetSharedMaterials({shared, std::make_shared<Material>("Outline")});
  EXPECT_EQ(rb->materialCount(), 2);
  const auto& mats = rb->materials();
  EXPECT_NE(mats[0], shared);
  EXPECT_EQ(mats[1]->name(), "Outline (Instance)");
  // No material: no copy, no crash.
  Ref<GameObject> c = GameObject::Create("c");
  EXPECT_EQ(c->AddComponent<SpriteRenderer>()->material(), nullptr);
}

TEST_F(RenderTest, RendererSortingLayerByNameFallsBackToTheFirstLayer) {
  Ref<GameObject> go = GameObject::Create("r");
  SpriteRenderer* r = go->AddComponent<SpriteRenderer>();
  EXPECT_EQ(r->sortingLayerName(), "MapBG");  // fresh renderers sit on the first layer
  r->SetSortingLayerName("Hit");
  EXPECT_EQ(r->sortingLayerName(), "Hit");
  r->SetSortingLayerName("BulletEffect");  // not a layer here
  EXPECT_EQ(r->sortingLayerName(), "MapBG");
  r->SetSortingLayerID(12345);
  EXPECT_EQ(r->sortingLayerID(), SortingLayers::firstLayerID());
  r->SetSortingOrder(990);
  EXPECT_EQ(r->sortingOrder(), 990);
}

TEST_F(RenderTest, LinePositionsAndWidths) {
  Ref<GameObject> go = GameObject::Create("line");
  LineRenderer* line = go->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {1, 0, 2});
  line->SetPosition(1, {3, 0, 4});
  line->SetPosition(2, {9, 9, 9});  // outside: reported, ignored
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector3(3, 0, 4));
  EXPECT_EQ(line->GetPosition(5), Vector3());
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(line->positionCount(), 3);
  line->widthMultiplier = 0.5f;
  line->startWidth = 2;
  line->endWidth = 1;
  EXPECT_FLOAT_EQ(line->startWidth * line->widthMultiplier, 1.0f);
}

TEST_F(RenderTest, TrailLaysPointsAsItMovesAndForgetsOldOnes) {
  Ref<GameObject> go = GameObject::Create("bullet");
  TrailRenderer* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  Steps(1);
  EXPECT_EQ(trail->positionCount(), 1);
  Steps(10);  // standing still lays nothing new
  EXPECT_EQ(trail->positionCount(), 1);
  for (int i = 1; i <= 10; ++i) {
    go->transform()->SetPosition({static_cast<float>(i), 0, 0});
    Steps(1);
  }
  EXPECT_EQ(trail->positionCount(), 11);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(trail->GetPosition(10), Vector3(10, 0, 0));
  // Resting: the points fade after half a second and none are laid.
  Steps(20);
  EXPECT_EQ(trail->positionCount(), 10);  // the resting point, laid 40 frames ago, is gone
  Steps(40);
  EXPECT_EQ(trail->positionCount(), 0);
  go->transform()->SetPosition({20, 0, 0});
  Steps(1);
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = false;
  go->transform()->SetPosition({30, 0, 0});
  Steps(1);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
