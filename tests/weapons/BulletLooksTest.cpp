// Bullet looks: the model built once per pooled object and reused without
// scaling its trails again, nodes and spin, the report and stand-in for a
// missing model, and the element trail that replaces the plain trail.
#include "WeaponsFixture.h"
#include "platform/render/TrailRenderer.h"

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, ModelIsBuiltOnceAndReusedWithoutRescaling) {
  BulletManager& pool = BulletPools::Bullet();
  BulletBase* b = pool.CreateBullet(nullptr, 9006, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->mBulletModel, nullptr);
  engine::Transform* model = b->mBulletModel;
  EXPECT_EQ(model->gameObject()->name(), "Arrow");
  EXPECT_EQ(model->localScale().x, 2.0f);
  auto* trail = model->Find("trail")->gameObject()->GetComponent<engine::TrailRenderer>();
  EXPECT_EQ(trail->startWidth, 2.0f);
  EXPECT_EQ(trail->endWidth, 1.0f);
  ASSERT_NE(b->rotateTran, nullptr);
  ASSERT_NE(b->shadow, nullptr);
  Steps(3);
  EXPECT_NEAR(b->rotateTran->localEulerAngles().y, 30.0f, 0.01);  // 10 degrees per step

  b->BulletDestroyNoEffect();
  BulletBase* again = pool.CreateBullet(nullptr, 9006, {0, 0, 0}, 0);
  ASSERT_EQ(again, b);
  EXPECT_EQ(again->mBulletModel, model);
  EXPECT_EQ(trail->startWidth, 2.0f);
  size_t models = 0;
  for (size_t i = 0; i < again->transform()->childCount(); ++i)
    models += again->transform()->GetChild(i)->gameObject()->name() == "Arrow" ? 1 : 0;
  EXPECT_EQ(models, 1u);
}

TEST_F(WeaponsTest, MissingModelIsReportedAndStoodInFor) {
  BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 9010, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Errors("Init_Model BulletID:9010 path:Game/BulletModels/Missing model:Missing is not found!!!"), 1);
  ASSERT_NE(b->mBulletModel, nullptr);
  EXPECT_EQ(b->shadow, nullptr);
  Steps(5);  // still flies
  EXPECT_GT(b->CurrentDistance, 0.0f);
}

TEST_F(WeaponsTest, ElementTrailReplacesThePlainTrail) {
  BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 9006, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  engine::GameObject* plain = b->mBulletModel->Find("trail")->gameObject();
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_EQ(b->trailattrobj, nullptr);

  b->TrailShow(false);
  b->mBulletTransmit.trailType = EElementType::eIce;
  b->TrailShow(true);
  ASSERT_NE(b->trailattrobj, nullptr);
  EXPECT_EQ(b->trailattrobj->transform()->parent(), b->transform());
  EXPECT_EQ(b->trailattrobj->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(plain->activeSelf());

  b->BulletDestroyNoEffect();  // a finish hides the looks
  EXPECT_EQ(b->trailattrobj, nullptr);
}

}  // namespace
}  // namespace weaponstest
