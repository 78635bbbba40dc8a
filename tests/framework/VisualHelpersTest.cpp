// Visual helper components stepped on the headless engine.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/driver/Updater.h"
#include "framework/links/EntityVisualLink.h"
#include "framework/visual/BeamLine.h"
#include "framework/visual/ColliderEnable.h"
#include "framework/visual/MarkerHelpers.h"
#include "framework/visual/OutlineDrawer.h"
#include "framework/visual/ParticleAtlasSetter.h"
#include "framework/visual/RealTimeAnimation.h"
#include "framework/visual/RealTimeParticle.h"
#include "framework/visual/RotationHelpers.h"
#include "framework/visual/SpecialEffectElement.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

using engine::GameObject;

// Frames run at 60 per second, so Steps(60) is one second in these tests.
class VisualHelpersTest : public FrameworkTest {};

// The texture repeats length / 3 times, here 6 / 3 = 2, and the offset builds up to -8 over the 60
// frames.
TEST_F(VisualHelpersTest, BeamTextureRepeatsEveryThreeUnitsAndScrolls) {
  // The layers are registered and the children built before the controller is added, because it
  // has already found its line when AddComponent returns.
  engine::SortingLayers::SetLayers({"Default", "Hit", "BulletEffect"});
  GameObject* beam = GameObject::Create("beam").Get();
  GameObject* child = GameObject::Create("child", beam->transform()).Get();
  auto* line = child->AddComponent<engine::LineRenderer>();
  line->SetSharedMaterial(std::make_shared<engine::Material>());
  GameObject* end = GameObject::Create("FrostBeamImpact", beam->transform()).Get();
  auto* ctrl = beam->AddComponent<FireLineCtrl>();
  ASSERT_EQ(ctrl->child, line);
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    ctrl->UpdateLine(engine::Vector3{0, 0, 0}, engine::Vector3{6, 0, 0});
  }
  EXPECT_FLOAT_EQ(line->material()->GetTextureScale("_MainTex").x, 2);
  EXPECT_NEAR(line->material()->GetTextureOffset("_MainTex").x, -8, 1e-3);
  EXPECT_FLOAT_EQ(end->transform()->position().x, 6);
  EXPECT_EQ(line->sortingLayerName(), "Hit");
}

TEST_F(VisualHelpersTest, Rot01HoldsTurnsOnceBackwardsThenHolds) {
  GameObject* o = GameObject::Create("rot").Get();
  auto* rot = o->AddComponent<Rot_01>();
  rot->Delay = 0.5f;
  rot->life = 1;
  // Heading a = (sin a, 0, cos a): watch the forward vector turn.
  Steps(29);  // t = 0.5 s (Start adds one frame): not yet turning
  EXPECT_NEAR(o->transform()->forward().z, 1, 1e-3);
  // -360 * 0.25 = -90 degrees, and sin(-90) = -1 puts the forward vector on -x.
  Steps(15);  // tt = 0.25: a quarter turn backwards
  EXPECT_NEAR(o->transform()->forward().x, -1, 1e-2);
  Steps(15);  // tt = 0.5: half way
  EXPECT_NEAR(o->transform()->forward().z, -1, 1e-2);
  Steps(60);  // done, and it holds
  EXPECT_NEAR(o->transform()->forward().z, 1, 1e-3);
  // After a full turn the object faces the same way as before it, so the angle is worked out as
  // well. tt has run past life by now; the clamp gives 1 and the product is -360, which shows that
  // the turn took place.
  EXPECT_FLOAT_EQ(rot->rot_2 * std::clamp(rot->tt / rot->life, 0.0f, 1.0f), -360);
}

TEST_F(VisualHelpersTest, ColliderEnableSwitchesAfterBattleTimeAndWaitsWhilePaused) {
  GameObject* o = GameObject::Create("hit").Get();
  // Kept inactive until both delay fields are set, so that they are in place when the component is
  // enabled. Activation itself switches the sphere off.
  o->SetActive(false);
  auto* sphere = o->AddComponent<engine::SphereCollider>();
  auto* c = o->AddComponent<ColliderEnable>();
  c->bDelayEnable = true;
  c->DelayTime = 0.5f;
  o->SetActive(true);
  EXPECT_FALSE(sphere->enabled());
  Steps(20);
  EXPECT_FALSE(sphere->enabled());
  Zek::link::GameLogic::SetPause(true);
  Steps(60);
  EXPECT_FALSE(sphere->enabled());  // battle time stands still
  Zek::link::GameLogic::SetPause(false);
  // The delay of 0.5 s is 30 frames. 20 ran before the pause and 12 run now, 32 together, so the
  // sphere comes on. Had the 60 paused frames counted, it would have been on before this point.
  Steps(12);
  EXPECT_TRUE(sphere->enabled());
}

TEST_F(VisualHelpersTest, MarkerFillsReachTheirShaders) {
  GameObject* o = GameObject::Create("ring").Get();
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->SetSharedMaterial(std::make_shared<engine::Material>());
  // UpdateFill(90) reaches the shader as half, 45, whereas the adjustable ring passes its radius
  // on unchanged.
  o->AddComponent<TargetTipRing>()->UpdateFill(90);
  EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_Angle"), 45);
  o->AddComponent<TargetAdjustableRing>()->UpdateFill(0.3f);
  EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_InnerRadius"), 0.3f);
}

namespace {
// Counts the callbacks, so the test can see that one change of state fires one call.
struct Part : SpecialEffectElement {
  int enabled = 0, disabled = 0;
  void _OnEnableElement() override { ++enabled; }
  void _OnDisableElement() override { ++disabled; }
};
}  // namespace

// With start 1 and length 2 the interval is [1, 3] and both ends belong to it, so 3 is inside and
// 3.1 is not. Loop has no upper end here: 10 still counts. A length of 0 leaves nothing inside, as
// the last check at 2 shows.
TEST_F(VisualHelpersTest, EffectPartsShowInsideTheirInterval) {
  GameObject* o = GameObject::Create("part").Get();
  auto* p = o->AddComponent<Part>();
  p->startTime = 1;
  p->playTime = 2;
  struct Case {
    ElementPlayStyle style;
    float t;
    bool inside;
  } cases[] = {{ElementPlayStyle::Once, 0.5f, false}, {ElementPlayStyle::Once, 1, true},
               {ElementPlayStyle::Once, 3, true},     {ElementPlayStyle::Once, 3.1f, false},
               {ElementPlayStyle::Loop, 10, true},    {ElementPlayStyle::Unreset, 0.9f, false}};
  for (const Case& c : cases) {
    p->playStyle = c.style;
    EXPECT_EQ(p->IsInPlayTimeInterval(c.t), c.inside) << c.t;
  }
  p->playStyle = ElementPlayStyle::Once;
  p->UpdateState(5);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(p->disabled, 1);
  p->UpdateState(2);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(p->enabled, 1);
  p->playTime = 0;
  EXPECT_FALSE(p->IsInPlayTimeInterval(2));
}

TEST_F(VisualHelpersTest, RealTimeAnimationRunsOnTheRealClock) {
  // Each row: the clip's wrap, whether the game is paused, frames stepped,
  // the sampled x (the clip moves x from 0 to 2 over 2 s) and still playing.
  struct Case {
    engine::WrapMode wrap;
    bool paused;
    int frames;
    float x;
    bool playing;
  } cases[] = {
      {engine::WrapMode::Once, true, 60, 1, true},
      {engine::WrapMode::Once, true, 130, 2, false},  // stopped at its end
      {engine::WrapMode::Once, false, 60, 1, true},   // not advanced twice while time runs
      {engine::WrapMode::Loop, true, 150, 0.5f, true},
      {engine::WrapMode::Loop, false, 270, 0.5f, true},
  };
  for (const Case& c : cases) {
    // Pause and time scale are global, so the row before may have left the game stopped.
    Zek::link::GameLogic::ResetPause();
    engine::Time::SetTimeScale(1);
    if (c.paused) Zek::link::GameLogic::SetPause(true);
    auto clip = std::make_shared<engine::AnimationClip>("move", 2.0f, c.wrap);
    clip->SetChannel("localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 2));
    engine::Ref<GameObject> o = GameObject::Create("anim");
    // Inactive until the clip is in place, since playing starts on activation, as the assertion on
    // IsPlaying shows.
    o->SetActive(false);
    o->AddComponent<engine::LegacyAnimation>()->AddClip(clip);
    auto* real = o->AddComponent<RealTimeAnimation>();
    o->SetActive(true);
    ASSERT_TRUE(real->IsPlaying);
    Steps(c.frames);
    // At 60 frames a second, 60 frames are 1 s, so x is 1. 130 frames pass the 2 s end and x stays
    // at 2. Looping, 150 frames are 2.5 s and 270 are 4.5 s, both 0.5 s into a round.
    EXPECT_NEAR(o->transform()->localPosition().x, c.x, 1e-3) << c.frames;
    EXPECT_EQ(real->IsPlaying, c.playing) << c.frames;
    engine::DestroyImmediate(o.Get());
  }
}

TEST_F(VisualHelpersTest, RealTimeAnimationWithoutAutoPlayWaitsForPlay) {
  auto clip = std::make_shared<engine::AnimationClip>("move", 2.0f);
  clip->SetChannel("localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 2));
  GameObject* o = GameObject::Create("anim").Get();
  o->SetActive(false);
  auto* anim = o->AddComponent<engine::LegacyAnimation>();
  anim->AddClip(clip);
  anim->playAutomatically = false;
  auto* real = o->AddComponent<RealTimeAnimation>();
  o->SetActive(true);
  EXPECT_FALSE(real->IsPlaying);
  Zek::link::GameLogic::SetPause(true);
  Steps(30);
  // Thirty frames of playing would have moved x to 0.5; zero shows that nothing was started. The
  // same thirty frames after Play do reach 0.5 although the game is paused.
  EXPECT_EQ(o->transform()->localPosition().x, 0);
  real->Play();
  Steps(30);
  EXPECT_NEAR(o->transform()->localPosition().x, 0.5f, 1e-3);
  // With no animation, or one without a clip, it stays silent.
  LogCapture log;
  GameObject* bare = GameObject::Create("bare").Get();
  bare->AddComponent<RealTimeAnimation>()->Play();
  GameObject* empty = GameObject::Create("empty").Get();
  empty->AddComponent<engine::LegacyAnimation>();
  empty->AddComponent<RealTimeAnimation>()->Play();
  Steps(2);
  EXPECT_EQ(log.Count(engine::LogKind::Error), 0);
}

// While the game runs the engine steps the systems itself and the component must stay out of it,
// or the times would read 2. Paused, the component moves them on; without withChildren the child
// system stays at 0.
TEST_F(VisualHelpersTest, RealTimeParticleAdvancesOnlyWhileTimeIsStopped) {
  // Each row: with children, paused, and the emitter times after one second
  // (own system, child system).
  struct Case {
    bool withChildren;
    bool paused;
    float own, child;
  } cases[] = {
      {true, true, 1, 1}, {false, true, 1, 0}, {true, false, 1, 1},  // the engine's own stepping, not doubled
  };
  for (const Case& c : cases) {
    Zek::link::GameLogic::ResetPause();
    engine::Time::SetTimeScale(1);
    engine::Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto* own = fx->AddComponent<engine::ParticleSystem>();
    GameObject* sub = GameObject::Create("sub", fx->transform()).Get();
    auto* child = sub->AddComponent<engine::ParticleSystem>();
    fx->AddComponent<RealTimeParticle>()->withChildren = c.withChildren;
    if (c.paused) Zek::link::GameLogic::SetPause(true);
    fx->SetActive(true);
    Steps(61);  // the first frame only takes the clock's reading
    // One frame is about 0.017 s, so the tolerance of 0.02 also takes the running row, where all
    // 61 frames count.
    EXPECT_NEAR(own->time(), c.own, 0.02f) << c.withChildren << c.paused;
    EXPECT_NEAR(child->time(), c.child, 0.02f) << c.withChildren << c.paused;
    EXPECT_TRUE(own->isPlaying() || own->isPaused());
    engine::DestroyImmediate(fx.Get());
  }
}

// The systems are gathered once, by the end of the first frame. Destroying the child leaves its
// slot in that list: the count stays 2, the dead entry is skipped and the object's own system goes
// on.
TEST_F(VisualHelpersTest, RealTimeParticleSkipsAChildSystemDestroyedSinceStart) {
  GameObject* fx = GameObject::Create("fx").Get();
  fx->SetActive(false);
  fx->AddComponent<engine::ParticleSystem>();
  GameObject* sub = GameObject::Create("sub", fx->transform()).Get();
  sub->AddComponent<engine::ParticleSystem>();
  auto* rt = fx->AddComponent<RealTimeParticle>();
  fx->SetActive(true);
  Steps(1);
  EXPECT_EQ(rt->_particles_count, 2);
  Zek::link::GameLogic::SetPause(true);
  engine::DestroyImmediate(sub);
  Steps(5);
  EXPECT_EQ(rt->_particles_count, 2);
  EXPECT_GT(fx->GetComponent<engine::ParticleSystem>()->time(), 0);
}

namespace {

// Entities as the beams see them: a component with a thunder mark and a
// body node.
struct FakeEntity : engine::Component {
  bool mark = false;
};

// Ties the beams to FakeEntity through the callbacks of EntityVisualLink. Entities arrive there as
// plain Component pointers, so the static casts hold only as long as the tests hand in FakeEntity
// objects. Both node callbacks return the entity's own transform, which makes its position the end
// of a beam.
class BeamEntitiesTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::SortingLayers::SetLayers({"Default", "Hit", "BulletEffect"});
    auto& link = Zek::link::EntityVisualLink::Get();
    link.hasThunderLine = [](engine::Component* e) { return static_cast<FakeEntity*>(e)->mark; };
    link.setThunderLine = [](engine::Component* e, bool on) { static_cast<FakeEntity*>(e)->mark = on; };
    link.deadNode = [](engine::Component* e) { return e->transform(); };
    link.effectNode = [](engine::Component* e) { return e->transform(); };
  }
  FakeEntity* Entity(const char* name, engine::Vector3 at) {
    GameObject* o = GameObject::Create(name).Get();
    o->transform()->SetPosition(at);
    return o->AddComponent<FakeEntity>();
  }
};

// The line's x scale is 0.6 times the distance: 10 gives 6, 5 gives 3, 20 gives 12. UpdateEntity
// sets both marks; clearing one freezes the beam, and setting it again lets the beam catch up on
// the next step.
TEST_F(BeamEntitiesTest, ThunderBeamStretchesBetweenMarkedEntitiesAndFreezesWhenAMarkGoes) {
  GameObject* beam = GameObject::Create("thunder").Get();
  GameObject* line = GameObject::Create("line", beam->transform()).Get();
  auto* mesh = line->AddComponent<engine::MeshRenderer>();
  auto* ctrl = beam->AddComponent<ThunderLineCtrl>();
  EXPECT_EQ(mesh->sortingLayerName(), "BulletEffect");
  FakeEntity* a = Entity("a", {0, 0, 0});
  FakeEntity* b = Entity("b", {10, 0, 0});
  ctrl->UpdateEntity(a, b);
  EXPECT_TRUE(a->mark && b->mark);
  EXPECT_FLOAT_EQ(line->transform()->localScale().x, 6);
  EXPECT_FLOAT_EQ(beam->transform()->position().y, 0.5f);
  b->transform()->SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(line->transform()->localScale().x, 3);
  a->mark = false;  // the beam ends: it stays where it was
  b->transform()->SetPosition({20, 0, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(line->transform()->localScale().x, 3);
  a->mark = true;
  Steps(1);
  EXPECT_FLOAT_EQ(line->transform()->localScale().x, 12);
  // Destroy takes effect at the end of the frame, so one step has to pass before the entity is
  // really gone. The pointer b dangles from then on and is cleared.
  engine::Destroy(b->gameObject());
  Steps(1);  // gone at the frame's end
  b = nullptr;
  // The distance to b's last place would be 30 and the scale 18, so 12 shows that the beam was
  // left alone.
  a->transform()->SetPosition({-10, 0, 0});
  Steps(2);  // a dead end draws nothing
  EXPECT_FLOAT_EQ(line->transform()->localScale().x, 12);
}

TEST_F(BeamEntitiesTest, LightningBeamFollowsItsTargetsEffectNode) {
  GameObject* beam = GameObject::Create("lightning").Get();
  GameObject* child = GameObject::Create("child", beam->transform()).Get();
  auto* line = child->AddComponent<engine::LineRenderer>();
  line->SetSharedMaterial(std::make_shared<engine::Material>());
  GameObject* end = GameObject::Create("break", beam->transform()).Get();
  auto* ctrl = beam->AddComponent<LightingLineCtrl>();
  EXPECT_EQ(line->sortingLayerName(), "Hit");
  GameObject* start = GameObject::Create("ball").Get();
  FakeEntity* target = Entity("t", {6, 0, 0});
  // Init draws right away, before any step: the end object sits on the target and the tiling is 6
  // / 3 = 2.
  ctrl->Init(start->transform(), target);
  EXPECT_FLOAT_EQ(end->transform()->position().x, 6);
  EXPECT_FLOAT_EQ(line->material()->GetTextureScale("_MainTex").x, 2);
  target->transform()->SetPosition({9, 0, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(end->transform()->position().x, 9);
  engine::Destroy(target->gameObject());
  Steps(1);  // gone at the frame's end
  // Moved away by hand: a beam still being drawn would put the end back at 9.
  end->transform()->SetPosition({0, 0, 0});
  Steps(2);  // no target: nothing is drawn
  EXPECT_FLOAT_EQ(end->transform()->position().x, 0);
}

TEST_F(VisualHelpersTest, ParticleAtlasSetterTakesTheSpriteTextureOrNamesWhatIsMissing) {
  auto texture = std::make_shared<engine::Texture>();
  auto atlas = std::make_shared<Zek::ZekSpriteAtlas>("fx");
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "spark";
  sprite->texture = texture;
  atlas->sprites.push_back(sprite);
  struct Case {
    const char* name;
    bool renderer, material, withAtlas;
    const char* sprite;
    const char* error;
  };
  // The error text is the part of the message that must appear; a null one marks the row that
  // succeeds. The failing rows break one precondition after another, from the renderer down to the
  // sprite's name.
  const Case cases[] = {
      {"no renderer", false, false, false, "", "no particle renderer"},
      {"no material", true, false, false, "", "has no material"},
      {"no atlas", true, true, false, "spark", "no sprite atlas"},
      {"no sprite name", true, true, true, "", "no sprite name"},
      {"unknown sprite", true, true, true, "smoke", "no sprite named smoke"},
      {"all set", true, true, true, "spark", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One capture per row, so a message from an earlier row cannot satisfy this one.
    LogCapture log;
    GameObject* o = GameObject::Create("particles").Get();
    engine::ParticleSystemRenderer* renderer = nullptr;
    if (c.renderer) renderer = o->AddComponent<engine::ParticleSystemRenderer>();
    // A row that asks for a material must also ask for a renderer, which is null otherwise.
    if (c.material) renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* setter = o->AddComponent<ParticleAtlasSetter>();
    if (c.withAtlas) setter->externalSpriteAtlas = atlas;
    // Set after AddComponent yet before the first step, which is when the setter does its work.
    setter->spriteName = c.sprite;
    Steps(1);
    if (c.error) {
      EXPECT_TRUE(log.Contains(c.error));
      if (renderer && renderer->sharedMaterial()) {
        EXPECT_EQ(renderer->material()->mainTexture(), nullptr);
      }
    } else {
      EXPECT_EQ(renderer->material()->mainTexture(), texture);
    }
  }
}

// Gathering the scene for a camera is what makes the outline attach a buffer to it. Gathering
// again must not add another, so two frames with two cameras end with two entries and not four.
TEST_F(VisualHelpersTest, OutlineDrawerHoldsOneBufferPerCameraUntilDisabled) {
  auto makeCamera = [](const char* name) {
    GameObject* go = GameObject::Create(name).Get();
    go->transform()->SetPosition({0, 10, 0});
    go->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    return cam;
  };
  engine::Camera* a = makeCamera("a");
  engine::Camera* b = makeCamera("b");
  GameObject* o = GameObject::Create("hero").Get();
  auto* mesh = o->AddComponent<engine::MeshRenderer>();
  mesh->sharedMesh =
      std::make_shared<engine::Mesh>(engine::Mesh{"Cube", engine::MeshShape::Box, engine::Vector3::One(), 1});
  mesh->SetSharedMaterials({std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
  auto* outline = o->AddComponent<OutlineDrawer>();
  engine::DrawList list;
  engine::GatherScene(list, a, 200, 100);  // no outline material yet: nothing held
  EXPECT_TRUE(outline->cameras.empty());
  outline->material = std::make_shared<engine::Material>();
  outline->material->SetColor(engine::Color::Yellow());
  for (int frame = 0; frame < 2; ++frame) {
    engine::GatherScene(list, a, 200, 100);
    engine::GatherScene(list, b, 200, 100);
  }
  ASSERT_EQ(outline->cameras.size(), 2u);
  // Stops the test if there is no buffer, because front() on an empty container is undefined.
  ASSERT_EQ(a->GetCommandBuffers(engine::CameraEvent::AfterForwardOpaque).size(), 1u);
  const auto& buffer = a->GetCommandBuffers(engine::CameraEvent::AfterForwardOpaque).front();
  EXPECT_EQ(buffer->name, "Command Buffer");
  EXPECT_EQ(buffer->commands().size(), 2u);  // one draw per material of the renderer
  EXPECT_EQ(list.items().back().color, engine::Color::Yellow());
  // Disabling has to detach from both cameras, which live on and would otherwise keep the buffers.
  outline->SetEnabled(false);
  EXPECT_TRUE(outline->cameras.empty());
  EXPECT_TRUE(a->GetCommandBuffers(engine::CameraEvent::AfterForwardOpaque).empty());
  EXPECT_TRUE(b->GetCommandBuffers(engine::CameraEvent::AfterForwardOpaque).empty());
}

}  // namespace
