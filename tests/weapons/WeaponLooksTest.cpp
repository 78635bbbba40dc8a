// The material looks of weapons and bullets: the hand-held weapon's render
// queue while its owner flies, the spinning blade's fade and its colour at
// every new life, and the scrolling texture of the link line and the beam.
#include "WeaponsFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/BulletLineCtrl.h"
#include "weapons/LaserBullet.h"
#include "weapons/SkillBullets.h"
#include "weapons/WeaponBase.h"

namespace weaponstest {
namespace {

using engine::Vector3;

TEST_F(WeaponsTest, TheHandHeldWeaponDrawsLaterWhileItsOwnerFlies) {
  auto shared = std::make_shared<engine::Material>("Sword");
  shared->SetRenderQueue(2000);
  enum class Hand { None, NoRenderer, WithRenderer };
  for (Hand hand : {Hand::None, Hand::NoRenderer, Hand::WithRenderer}) {
    SCOPED_TRACE(static_cast<int>(hand));
    EntityBase* e = Monster({0, 0, 0});
    auto weapon = std::make_unique<WeaponBase>();
    WeaponBase* w = weapon.get();
    e->m_Weapon = std::move(weapon);
    w->Init(*e, 9901);
    engine::MeshRenderer* mesh = nullptr;
    if (hand != Hand::None) {
      engine::GameObject* model = engine::GameObject::Create("sword", e->transform()).Get();
      e->m_WeaponHand = model;
      if (hand == Hand::WithRenderer) {
        engine::GameObject* part = engine::GameObject::Create("blade", model->transform()).Get();
        mesh = part->AddComponent<engine::MeshRenderer>();
        mesh->SetSharedMaterial(shared);
      }
    }
    w->SetFlying(true);
    if (mesh != nullptr) {
      EXPECT_EQ(mesh->sharedMaterial()->renderQueue(), 3000);
    }
    w->SetFlying(false);
    if (mesh != nullptr) {
      EXPECT_EQ(mesh->sharedMaterial()->renderQueue(), 2000);
    }
    w->SetFlying(true);
    // Only this hand's own copy changes; others that share the material do not.
    EXPECT_EQ(shared->renderQueue(), 2000);
  }
}

TEST_F(WeaponsTest, TheSpinningBladeFadesAndStartsEachLifeInItsOwnColour) {
  auto* b = dynamic_cast<Bullet8003*>(BulletPools::Bullet().CreateBullet(nullptr, 9220, {0, 0, 0}, 0));
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->mMaterial);
  ASSERT_TRUE(b->bHasColor);
  const engine::Color colour = b->meshColor;
  EXPECT_FLOAT_EQ(colour.b, 1);
  ASSERT_TRUE(b->meshAlphaAction);
  b->meshAlphaAction(0.3f);
  EXPECT_FLOAT_EQ(b->mMaterial->GetColor("_Color").a, 0.3f);
  EXPECT_FLOAT_EQ(b->mMaterial->GetColor("_Color").b, colour.b);
  auto* mesh = b->childMesh->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
  EXPECT_EQ(mesh->sharedMaterial(), b->mMaterial);
  b->BulletDestroyNoEffect();
  auto* again = dynamic_cast<Bullet8003*>(BulletPools::Bullet().CreateBullet(nullptr, 9220, {0, 0, 0}, 0));
  ASSERT_EQ(again, b);
  EXPECT_FLOAT_EQ(again->mMaterial->GetColor("_Color").a, colour.a);

  // Without a child mesh there is nothing to fade.
  auto* bare = dynamic_cast<Bullet8003*>(BulletPools::Bullet().CreateBullet(nullptr, 9221, {0, 0, 0}, 0));
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->mMaterial);
  bare->meshAlphaAction(0.3f);
  EXPECT_FALSE(bare->mMaterial);
}

TEST_F(WeaponsTest, TheBeamsTextureRepeatsEveryThreeUnitsAndScrolls) {
  Wall({0, 0.5f, 6.5f}, {30, 2, 1}, LayerManager::MapOutWall());
  EntityBase* target = Monster({0, 0, 20});
  auto* b = dynamic_cast<GameFunctional::FunctionalBullets::LaserBullet*>(
      BulletPools::Bullet().CreateBulletAdvance(nullptr, target, 9212, {0, 0, 0}, target->position(), true));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->lines.size(), 1u);
  auto material = b->lines[0]->sharedMaterial();
  ASSERT_TRUE(material);
  // From the bullet on the ground to the end point 6 ahead at 0.8 high.
  EXPECT_NEAR(material->mainTextureScale().x, std::sqrt(36 + 0.64f) / 3, 1e-3f);
  const float first = material->mainTextureOffset().x;
  b->CheckBulletLength();
  EXPECT_NEAR(material->mainTextureOffset().x - first, -8 * Zek::Util::Updater::delta(), 1e-4f);
}

}  // namespace
}  // namespace weaponstest
