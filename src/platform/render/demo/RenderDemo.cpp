/*
 * Builds a fixed test picture in which the shapes are set apart by position and colour. The camera
 * is orthographic, so a shape's height above the ground does not change how large it looks.
 * Positions come from RenderDemoLayout, so a check that reads the same constants follows when a
 * shape is moved.
 */
#include "platform/render/demo/RenderDemo.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Every call makes a new material, so recolouring one shape later leaves the others alone.
std::shared_ptr<Material> Solid(const char* name, Color color) {
  auto m = std::make_shared<Material>(name);
  m->SetColor(color);
  return m;
}

}  // namespace

void BuildRenderDemo() {
  Ref<GameObject> cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // straight down, +z up the screen
  Camera* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;

  Ref<GameObject> box = GameObject::Create("Red Box");
  box->transform()->SetPosition(RenderDemoLayout::kBox);
  // Only x and z are enlarged: seen from straight above, the height along y does not show.
  box->transform()->SetLocalScale({2.5f, 1, 2.5f});
  MeshRenderer* boxView = box->AddComponent<MeshRenderer>();
  boxView->sharedMesh = std::make_shared<Mesh>(Mesh{"Cube", MeshShape::Box, Vector3::One(), 1});
  boxView->SetSharedMaterial(Solid("Red", Color::Red()));

  Ref<GameObject> sphere = GameObject::Create("Green Sphere");
  sphere->transform()->SetPosition(RenderDemoLayout::kSphere);
  // Scaled equally on all three axes, which keeps it a sphere instead of an ellipsoid.
  sphere->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
  MeshRenderer* sphereView = sphere->AddComponent<MeshRenderer>();
  sphereView->sharedMesh = std::make_shared<Mesh>(Mesh{"Sphere", MeshShape::Sphere, Vector3::One(), 1});
  sphereView->SetSharedMaterial(Solid("Green", Color::Green()));

  Ref<GameObject> line = GameObject::Create("Blue Line");
  LineRenderer* lineView = line->AddComponent<LineRenderer>();
  // The end points carry the whole placement; this object's transform is left as created.
  lineView->SetPositions({RenderDemoLayout::kLineFrom, RenderDemoLayout::kLineTo});
  lineView->startWidth = lineView->endWidth = 0.4f;
  lineView->SetSharedMaterial(Solid("Blue", Color::Blue()));
}

}  // namespace engine
