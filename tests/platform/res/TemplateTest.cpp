// Object templates: reading the tree and its component fields, reporting
// what is skipped, and instantiating copies that are complete before their
// first hook runs.
#include <gtest/gtest.h>

#include <cmath>

#include "TestComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"

using engine::ObjectTemplate;
using engine::Resources;
using engine::Vector3;

namespace {

// Positions and angles come out of float arithmetic on rotations and parents, so the parts are
// compared within 1e-4 rather than for equality.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The four objects counted are the root, "shadow", "child" and "child/rotate". Pointers fetched
// along the way are checked with ASSERT before use, because a failed EXPECT would let the test run
// on into a null pointer.
TEST_F(ResTest, TemplateWithNestedObjectsInstantiatesWithItsFields) {
  auto tmpl = Resources::Load<ObjectTemplate>("Game/Bullet/Bullet1001");
  ASSERT_TRUE(tmpl);
  EXPECT_EQ(tmpl->objectCount(), 4);
  auto obj = engine::Instantiate(tmpl);
  ASSERT_TRUE(obj);

  EXPECT_EQ(obj->name(), "Bullet1001");
  EXPECT_EQ(obj->layer(), 9);
  EXPECT_EQ(obj->tag(), "Bullet");
  EXPECT_TRUE(obj->activeInHierarchy());
  ExpectNear(obj->transform()->position(), {0, 1, 0});
  ExpectNear(obj->transform()->eulerAngles(), {0, 90, 0});
  ExpectNear(obj->transform()->localScale(), {2, 2, 2});

  auto* bullet = obj->GetComponent<TestBullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_FLOAT_EQ(bullet->speed, 12.5f);
  EXPECT_EQ(bullet->damage, 30);
  EXPECT_TRUE(bullet->pierce);
  EXPECT_EQ(bullet->hitEffect, "Effect/Hit/Spark");
  ExpectNear(bullet->offset, {0.5f, 0, -1});
  EXPECT_NEAR(bullet->tint.r, 1.0f, 1e-6);
  // 128 / 255 is about 0.50196, and the tolerance of 1e-6 is tight enough to tell it from a
  // channel rounded to 0.5.
  EXPECT_NEAR(bullet->tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(bullet->tint.b, 0.0f, 1e-6);
  EXPECT_NEAR(bullet->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(bullet->kind, BulletKind::Bounce);
  EXPECT_EQ(bullet->hitCounts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bullet->names, (std::vector<std::string>{"a", "b"}));
  // Awake ran once the whole object was built and active, fields in place.
  EXPECT_FLOAT_EQ(bullet->speedAtAwake, 12.5f);
  // Both values differ from the members' initial -1 and false, so they can only come from Awake.
  // Had Awake run before the fields were filled in, speedAtAwake would hold the class default of 1
  // instead of 12.5.
  EXPECT_TRUE(bullet->activeAtAwake);

  auto* t = obj->transform();
  // Direct children only: "rotate" hangs below "child", so a template of four objects gives a root
  // with two children.
  ASSERT_EQ(t->childCount(), 2u);
  auto* shadow = t->Find("shadow");
  ASSERT_NE(shadow, nullptr);
  ExpectNear(shadow->localPosition(), {0, -1, 0});
  EXPECT_EQ(shadow->gameObject()->GetComponent<TestMarker>()->label, "shadow");

  // Find follows a path with slashes. "child" is switched off itself, while "rotate" keeps its own
  // active flag and is inactive only through its parent, which is why activeSelf and
  // activeInHierarchy differ here.
  auto* rotate = t->Find("child/rotate");
  ASSERT_NE(rotate, nullptr);
  EXPECT_FALSE(t->Find("child")->gameObject()->activeSelf());
  EXPECT_TRUE(rotate->gameObject()->activeSelf());
  EXPECT_FALSE(rotate->gameObject()->activeInHierarchy());
  EXPECT_EQ(rotate->gameObject()->layer(), 3);
  ExpectNear(rotate->localEulerAngles(), {0, 0, 45});
  auto* spin = rotate->gameObject()->GetComponent<TestMarker>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->label, "spin");
  // The enabled flag belongs to the component and is read from the template separately from the
  // object's active flag, which is true for "rotate".
  EXPECT_FALSE(spin->enabled());
  EXPECT_EQ(Errors(), 0);
}

// Vectors are the telling case for sharing: after the push, a holds four hit counts and b must
// still hold the template's three.
TEST_F(ResTest, CopiesAreIndependentOfEachOtherAndOfTheTemplate) {
  auto tmpl = Resources::Load<ObjectTemplate>("Game/Bullet/Bullet1001");
  auto a = engine::Instantiate(tmpl);
  auto b = engine::Instantiate(tmpl);
  a->GetComponent<TestBullet>()->hitCounts.push_back(9);
  EXPECT_EQ(b->GetComponent<TestBullet>()->hitCounts.size(), 3u);
  // Unloading the template must leave finished copies whole, children included. The reference to
  // the unloaded template then counts as empty, so Instantiate returns nothing and logs an error
  // naming itself instead of building from it.
  Resources::Unload(tmpl);
  EXPECT_TRUE(a);
  EXPECT_EQ(a->transform()->childCount(), 2u);
  EXPECT_FALSE(engine::Instantiate(tmpl));
  EXPECT_TRUE(ErrorMentions("Instantiate"));
}

// Three rounds of loading and instantiating must give four errors in total, one for each of the
// four faults checked below, and not twelve. The faults cost only the parts they sit in: the
// bullet keeps its good speed of 3 and the child "trail" is still built.
TEST_F(ResTest, UnknownClassesAndFieldsAreReportedOnceAndSkipped) {
  for (int i = 0; i < 3; ++i) {
    auto tmpl = Resources::Load<ObjectTemplate>("Game/Bullet/Bullet1002");
    ASSERT_TRUE(tmpl);
    auto obj = engine::Instantiate(tmpl);
    ASSERT_TRUE(obj);
    auto* bullet = obj->GetComponent<TestBullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->speed, 3.0f);
    // The value in the file was refused, so damage stays at the default that TestBullet gives it.
    EXPECT_EQ(bullet->damage, 0);
    EXPECT_EQ(obj->GetComponents<engine::Component>().size(), 2u);  // its Transform and the bullet
    EXPECT_NE(obj->transform()->Find("trail"), nullptr);
  }
  const std::string file = "Game/Bullet/Bullet1002.json";
  EXPECT_EQ(Errors(), 4);
  EXPECT_TRUE(ErrorMentions(file, "unknown component class \"NoSuchBehaviour\""));
  EXPECT_TRUE(ErrorMentions(file, "field \"damage\" skipped: expected a whole number"));
  EXPECT_TRUE(ErrorMentions(file, "unknown field \"colour\""));
  EXPECT_TRUE(ErrorMentions(file, "unknown key \"glow\""));
}

// A template that cannot be read gives an empty reference at each of the three attempts but is
// logged once, so two paths make two errors. The message has to carry both the path and the cause.
TEST_F(ResTest, MalformedTemplatesAreReportedOnceWithTheirCause) {
  struct Case {
    const char* path;
    const char* cause;
  };
  const Case cases[] = {{"Broken/Malformed", "not valid JSON"}, {"Broken/NotAnObject", "not an object"}};
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Resources::Load<ObjectTemplate>(c.path));
    EXPECT_TRUE(ErrorMentions(c.path, c.cause)) << c.path;
  }
  EXPECT_EQ(Errors(), 2);
  // The program goes on: other templates still load.
  EXPECT_TRUE(Resources::Load<ObjectTemplate>("Game/Hero/Flare"));
}

// Parse has two ways to complain. Faults in single entries go to the issues list and a template
// still comes back; text that is no JSON object at all gives a null result and adds no issues.
TEST_F(ResTest, ReaderHandlesBadShapesWithoutGivingUp) {
  struct Case {
    const char* json;
    int issues;
    bool refused;
  };
  // Bad entries are counted one by one: in the components list holding an entry without a type and
  // the number 7, both are reported, giving 2. The text "null" is valid JSON yet refused, since
  // the root must be an object.
  const Case cases[] = {
      {R"({"name": 5})", 1, false},
      {R"({"layer": 40})", 1, false},
      {R"({"position": [1, 2]})", 1, false},
      {R"({"components": {"type": "TestMarker"}})", 1, false},
      {R"({"components": [{"fields": {}}, 7]})", 2, false},
      {R"({"children": [1, {"template": 3}]})", 2, false},
      {R"({"children": [{"template": "Game/Parts/Shadow", "children": [{}]}]})", 1, false},
      {R"({"template": "Game/Parts/Shadow"})", 1, false},
      {"", 0, true},
      {"null", 0, true},
  };
  for (const Case& c : cases) {
    std::string text = c.json;
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::string error;
    std::vector<std::string> issues;
    auto t = ObjectTemplate::Parse("Test/Shape", bytes, &error, &issues);
    EXPECT_EQ(t == nullptr, c.refused) << c.json;
    EXPECT_EQ(static_cast<int>(issues.size()), c.issues) << c.json;
  }
  // A tree nested deeper than the reader follows is refused, not recursed.
  std::string deep;
  // Each round opens one object and its children list, and the second loop closes them in reverse.
  // The text is therefore valid JSON with an empty object below 200 levels, and only its depth can
  // be the cause of the refusal.
  for (int i = 0; i < 200; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < 200; ++i) deep += "]}";
  std::string error;
  std::vector<std::string> issues;
  EXPECT_FALSE(
      ObjectTemplate::Parse("Test/Deep", std::vector<std::uint8_t>(deep.begin(), deep.end()), &error, &issues));
  EXPECT_NE(error.find("nested deeper"), std::string::npos);
}

// The child is looked up as "myShadow", the name given where it is placed. Position, layer and
// even a field of one of its components are taken from that place too.
TEST_F(ResTest, PlacedTemplatesTakeTheOverridesOfTheirPlace) {
  auto obj = engine::Instantiate(Resources::Load<ObjectTemplate>("Game/Parts/WithShadow"));
  ASSERT_TRUE(obj);
  auto* shadow = obj->transform()->Find("myShadow");
  ASSERT_NE(shadow, nullptr);
  ExpectNear(shadow->localPosition(), {1, 0, 0});
  EXPECT_EQ(shadow->gameObject()->layer(), 4);
  EXPECT_EQ(shadow->gameObject()->GetComponent<TestMarker>()->label, "placed");

  // A template that places itself stops at the depth limit, reported once.
  auto loop = engine::Instantiate(Resources::Load<ObjectTemplate>("Game/Parts/Loop"));
  // The second copy is made only for its effect on the log: the count below must stay at 1. The
  // first copy is still usable, as reaching the limit cuts the nesting off without failing the
  // whole call.
  engine::Instantiate(Resources::Load<ObjectTemplate>("Game/Parts/Loop"));
  ASSERT_TRUE(loop);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(ErrorMentions("Game/Parts/Loop", "deep"));
}

// Under a parent, the template's position is kept as the local one, so the world position is (10,
// 0, 0) + (0, 1, 0) = (10, 1, 0).
TEST_F(ResTest, InstantiateUnderAParentOrAtAPlace) {
  auto tmpl = Resources::Load<ObjectTemplate>("Game/Bullet/Bullet1001");
  auto parent = engine::GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  auto child = engine::Instantiate(tmpl, parent->transform());
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  ExpectNear(child->transform()->localPosition(), {0, 1, 0});
  ExpectNear(child->transform()->position(), {10, 1, 0});

  // A given place replaces the root's own position and rotation instead of adding to them: y is 0,
  // not the template's 1, and a half turn from +z faces -z without the template's yaw of 90 mixed
  // in.
  auto placed = engine::Instantiate(tmpl, Vector3{5, 0, 5}, engine::Quaternion::Yaw(180));
  ExpectNear(placed->transform()->position(), {5, 0, 5});
  ExpectNear(placed->transform()->forward(), {0, 0, -1});
  EXPECT_FALSE(engine::Instantiate(engine::AssetRef<ObjectTemplate>()));
}

// Until activation speedAtAwake keeps its initial -1, which shows that Awake has not run.
// SetActive runs it before returning, with the template's speed of 7 already in place.
TEST_F(ResTest, InactiveTemplateRootWaitsForActivationToAwake) {
  std::string text =
      R"({"name": "Sleeper", "active": false, "components": [{"type": "TestBullet", "fields": {"speed": 7}}]})";
  std::string error;
  std::vector<std::string> issues;
  auto tmpl =
      ObjectTemplate::Parse("Test/Sleeper", std::vector<std::uint8_t>(text.begin(), text.end()), &error, &issues);
  ASSERT_TRUE(tmpl);
  auto obj = engine::Instantiate(*tmpl);
  auto* bullet = obj->GetComponent<TestBullet>();
  EXPECT_FLOAT_EQ(bullet->speedAtAwake, -1.0f);
  obj->SetActive(true);
  EXPECT_FLOAT_EQ(bullet->speedAtAwake, 7.0f);
}

}  // namespace
