// The hero demo scene: a camera over the ground, the hero with its move
// controller and automatic attack, a hit dummy, the number canvas with the
// run's floating-number pool, and a stick driven by keys or a mouse drag.
#include "app/HeroDemo.h"

#include <cmath>
#include <memory>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/HpChangerFlow.h"
#include "entity_view/HpChangerManager.h"
#include "entity_view/MoveControlHero.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "maps/ProjectLayers.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextMetrics.h"
#include "platform/widgets/WidgetSystem.h"
#include "ui/ScrollCircle.h"
#include "weapons/BulletBase.h"
#include "weapons/WeaponBase.h"

namespace app {
namespace {

std::shared_ptr<engine::Material> Solid(const char* name, engine::Color color) {
  auto m = std::make_shared<engine::Material>(name);
  m->SetColor(color);
  return m;
}

void AddShape(engine::GameObject* o, engine::MeshShape shape, engine::Color color) {
  auto* view = o->AddComponent<engine::MeshRenderer>();
  view->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh{"Shape", shape, engine::Vector3::One(), 1});
  view->SetSharedMaterial(Solid("Shape", color));
}

// The stick: WASD or the arrows, else a drag with the left mouse button
// from where it was pressed; start, drag and release records as the
// on-screen stick sends them.
class DemoStick : public engine::Component {
 protected:
  void Update() override {
    using engine::Input;
    using engine::KeyCode;
    engine::Vector2 dir;
    if (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) dir.y += 1;
    if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) dir.y -= 1;
    if (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)) dir.x -= 1;
    if (Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) dir.x += 1;
    if (Input::GetMouseButtonDown(0)) pressAt_ = Input::mousePosition();
    if (dir.x == 0 && dir.y == 0 && Input::GetMouseButton(0)) {
      const engine::Vector2 d = Input::mousePosition() - pressAt_;
      if (d.Magnitude() > 8) dir = d;
    }
    const float m = dir.Magnitude();
    if (m == 0) {
      if (touching_) {
        JoyData end;
        end.name = "MoveJoy";
        ScrollCircle::On_JoyTouchEnd().Invoke(end);
      }
      touching_ = false;
      return;
    }
    JoyData data;
    data.name = "MoveJoy";
    data.direction = engine::Vector3(dir.x / m, 0, dir.y / m * 1.23f);
    data.angle = Zek::Util::Utils::getAngle(data.direction);
    data.length = 100;
    data.action = "Run";
    if (!touching_) ScrollCircle::On_JoyTouchStart().Invoke(data);
    touching_ = true;
    ScrollCircle::On_JoyTouching().Invoke(data);
  }

 private:
  bool touching_ = false;
  engine::Vector2 pressAt_;
};

// Shows a number over the dummy every quarter second, through the kinds and
// elements a battle shows.
class DemoHits : public engine::Component {
 public:
  EntityBase* dummy = nullptr;

 protected:
  void Update() override {
    timer_ += engine::Time::deltaTime();
    if (timer_ < HeroDemoLayout::kHitEvery || dummy == nullptr) return;
    timer_ = 0;
    struct Hit {
      const char* element;
      const char* kind;
      int64_t value;
    };
    static constexpr Hit kHits[] = {{"eNone", "Normal", -120}, {"eNone", "Crit", -340}, {"eFire", "Normal", -75},
                                    {"eNone", "Add", 25},      {"eIce", "Normal", -60}, {"eNone", "HeadShot", -999}};
    const Hit& h = kHits[next_++ % (sizeof kHits / sizeof kHits[0])];
    HpChangerFlow::CreateHpChanger(dummy, h.element, h.value - static_cast<int64_t>(next_ % 7), h.kind);
  }

 private:
  float timer_ = 0;
  unsigned next_ = 0;
};

// The hero's bow in the demo: the plain volley, each bullet drawn as a
// small bright sphere.
class DemoBow : public WeaponBase {
 protected:
  void OnBulletCreate(BulletBase* bullet) override {
    if (bullet->gameObject()->GetComponent<engine::MeshRenderer>() != nullptr) return;
    engine::GameObject* look = engine::GameObject::Create("look", bullet->transform()).Get();
    look->transform()->SetLocalScale({0.25f, 0.25f, 0.6f});
    AddShape(look, engine::MeshShape::Sphere, {1, 0.85f, 0.3f, 1});
    bullet->gameObject()->AddComponent<engine::MeshRenderer>();
  }
};

// Fires the hero's volley at the dummy every so often: three abreast with a
// fan of two, so that the volley's shape shows.
class DemoVolley : public engine::Component {
 public:
  EntityBase* hero = nullptr;
  EntityBase* dummy = nullptr;

 protected:
  void Update() override {
    timer_ += engine::Time::deltaTime();
    if (timer_ < 0.6f || hero == nullptr || !hero->m_Weapon) return;
    timer_ = 0;
    hero->m_Weapon->Target = dummy;
    hero->m_Weapon->Attack();
  }

 private:
  float timer_ = 0;
};

HpChangerManager& DemoPool() {
  static HpChangerManager pool;
  return pool;
}

}  // namespace

void BuildHeroDemo() {
  engine::WidgetSystem::Install();
  engine::TextMetrics::LoadBundledFonts();
  Zek::link::GameLogic::SetScreenSize(1280, 720);

  engine::Ref<engine::GameObject> cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 6;

  engine::Ref<engine::GameObject> ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.6f, 0});
  ground->transform()->SetLocalScale({22, 0.1f, 13});
  AddShape(ground.Get(), engine::MeshShape::Box, {0.22f, 0.26f, 0.24f, 1});

  // The hit dummy.
  engine::GameObject* dummyObject = engine::GameObject::Create("Dummy").Get();
  dummyObject->transform()->SetPosition(HeroDemoLayout::kDummy);
  auto* dummy = dummyObject->AddComponent<EntityBase>();
  dummy->m_Type = EntityType::Soldier;
  dummy->m_EntityData = std::make_unique<EntityData>();
  dummy->m_EntityData->CurrentHP = dummy->m_EntityData->MaxHP = 1000000;
  engine::GameObject* dummyBody = engine::GameObject::Create("body", dummyObject->transform()).Get();
  dummyBody->transform()->SetLocalScale({1.2f, 1.5f, 1.2f});
  AddShape(dummyBody, engine::MeshShape::Box, {0.85f, 0.3f, 0.25f, 1});
  dummy->m_Body = engine::Ref<BodyMaskBase>(dummyBody->AddComponent<BodyMaskBase>());
  dummy->SetPosition(HeroDemoLayout::kDummy);
  // Its hit collider on the entities' layer, where the hero's search looks.
  ProjectLayers::Apply();
  dummyObject->SetLayer(engine::LayerMask::NameToLayer("Player"));
  auto* dummyCollider = dummyObject->AddComponent<engine::SphereCollider>();
  dummyCollider->SetRadius(0.6f);
  dummyCollider->SetTrigger(true);

  // The run holder: its live registry answers the hero's target search.
  engine::GameObject* runObject = engine::GameObject::Create("Run").Get();
  GameLogic::SetRelease(runObject->AddComponent<ReleaseManager>());
  EntityManager& registry = GameLogic::Release()->Entity();
  registry.Add(dummy);

  // The hero with its controllers.
  engine::GameObject* heroObject = engine::GameObject::Create("Hero").Get();
  heroObject->transform()->SetPosition(HeroDemoLayout::kHero);
  auto* hero = heroObject->AddComponent<EntityHero>();
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP = 1000;
  hero->m_EntityData->attribute->MoveSpeed.InitValueCount(500);
  hero->m_EntityData->attribute->RotateSpeed.InitValueCount(720);
  hero->child = engine::GameObject::Create("model", heroObject->transform());
  AddShape(hero->child.Get(), engine::MeshShape::Sphere, {0.3f, 0.55f, 0.95f, 1});
  engine::GameObject* nose = engine::GameObject::Create("nose", hero->child->transform()).Get();
  nose->transform()->SetLocalPosition({0, 0, 0.7f});
  nose->transform()->SetLocalScale({0.3f, 0.3f, 0.5f});
  AddShape(nose, engine::MeshShape::Box, {0.95f, 0.95f, 0.95f, 1});
  hero->SetPosition(HeroDemoLayout::kHero);
  registry.SetSelf(hero);
  auto move = std::make_unique<MoveControlHero>();
  move->Init(hero);
  hero->m_MoveCtrl = std::move(move);
  auto attack = std::make_unique<HeroAttackControl>();
  attack->Init(hero);
  attack->SetRotate(0);
  hero->m_AttackCtrl = std::move(attack);
  hero->m_MoveCtrl->Start();
  hero->m_AttackCtrl->Start();
  heroObject->AddComponent<DemoStick>();
  // The bow and its volleys.
  hero->m_EntityData->attribute->Bullet_Forward.InitValueCount(3);
  hero->m_EntityData->attribute->Bullet_ForSide.InitValueCount(1);
  hero->m_Weapon = std::make_unique<DemoBow>();
  hero->m_Weapon->m_WeaponID = 1001;
  hero->m_Weapon->Init(*hero, 1001);
  auto* volley = heroObject->AddComponent<DemoVolley>();
  volley->hero = hero;
  volley->dummy = dummy;

  // The number canvas: the numbers' battle-canvas positions (screen point
  // times 1.8 and 1.78) are scaled back onto the screen.
  engine::GameObject* ui = engine::GameObject::Create("UIRoot2").Get();
  auto* canvas = ui->AddComponent<engine::Canvas>();
  (void)canvas;
  ui->AddComponent<engine::RectTransform>();
  engine::GameObject* parent = engine::GameObject::Create("HpChangeParent", ui->transform()).Get();
  auto* rect = parent->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({0, 0});
  parent->transform()->SetLocalScale({1 / 1.8f, 1 / 1.78f, 1});
  HpChangerFlow::Pool() = [] { return &DemoPool(); };
  DemoPool().Prewarm(HpChangerManager::kBattleKey, 20);
  auto* hits = ui->AddComponent<DemoHits>();
  hits->dummy = dummy;
}

}  // namespace app
