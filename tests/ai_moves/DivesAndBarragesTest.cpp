// The dives, the vanish, the standing barrages and the timed stand, made by
// name from the move registry and run in the fixture room: their timelines,
// where they come up, what they leave switched on after a completed or an
// interrupted run, and the bullets they fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "ai/AIGroundBase.h"
#include "ai_moves/AIMoveRegistry.h"
#include "entities/EntityMonsterBase.h"

using engine::Vector3;

namespace {

// The recording animator with a play length for "Skill".
class TimedAnimator : public RecordingAnimator {
 public:
  float GetAnimationTime(std::string_view state) const override { return state == "Skill" ? skill : 0; }
  float skill = 1;
};

// A monster whose AI is a bare ground AI (its ground-break effect unset).
class GroundMonster : public EntityMonsterBase {
 public:
  void GiveGroundAI() { m_AIBase = std::make_unique<AIGroundBase>(); }
};

int Cells(Cell a, Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

}  // namespace

class DivesAndBarragesTest : public ShotsTest {
 protected:
  // A soldier with the fixture walker's controllers; a monster with a ground
  // AI when `ground`.
  Walker Diver(Vector3 at, bool ground, float skill = 1) {
    Walker w;
    if (ground) {
      engine::GameObject* o = engine::GameObject::Create("monster").Get();
      o->SetLayer(engine::LayerMask::NameToLayer("Player"));
      auto* m = o->AddComponent<GroundMonster>();
      m->m_Type = EntityType::Soldier;
      m->m_EntityData = std::make_unique<EntityData>();
      m->m_EntityData->CurrentHP = 100;
      m->m_EntityData->attribute->MoveSpeed.InitValueCount(300);
      m->m_EntityData->attribute->RotateSpeed.InitValueCount(1000000);
      m->SetPosition(at);
      m->GiveGroundAI();
      w.entity = m;
      o->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
      w.entity->mHitCtrl = std::make_unique<EntityHitCtrl>();
      w.entity->mHitCtrl->Init(w.entity);
      auto aim = std::make_unique<ProbeAim>();
      w.aim = aim.get();
      w.entity->m_AttackCtrl = std::move(aim);
      w.aim->Init(w.entity);
      auto move = std::make_unique<MoveControl>();
      w.move = move.get();
      w.entity->m_MoveCtrl = std::move(move);
      w.move->Init(w.entity);
      w.entity->SetHatredTarget(hero);
      walkers.push_back(w);
    } else {
      w = MakeWalker(at);
    }
    auto a = std::make_unique<TimedAnimator>();
    animator = a.get();
    animator->skill = skill;
    w.entity->m_AniCtrl = std::move(a);
    return w;
  }
  static std::shared_ptr<ActionBasic::ActionBase> Make(EntityBase* e, const std::string& cls,
                                                       const AIMoveRegistry::Args& args) {
    return AIMoveRegistry::Instance().Create(e, cls, args);
  }
  // Runs the move by itself (not from the looping list, which would start
  // it again at once): started now, ticked each frame until it ends or
  // `frames` have passed; the frames it took, or -1.
  int RunAlone(const std::shared_ptr<ActionBasic::ActionBase>& move, int frames) {
    list.ticking = false;
    move->Reset();
    move->Init();
    for (int i = 1; i <= frames; ++i) {
      if (move->IsEnd()) return i - 1;
      Frame();
      move->Update();
    }
    return move->IsEnd() ? frames : -1;
  }
  TimedAnimator* animator = nullptr;
};

// Each dive goes under, travels hidden 5 below the floor and comes up on its
// own timeline (plus at most a frame a step), and comes up where its kind
// says: on the ring around itself, on a cell near itself, or near the hero.
TEST_F(DivesAndBarragesTest, DiveTimelinesAndLandingCells) {
  const struct {
    const char* cls;
    bool ground, calls;
    float skill, down, under, up, onUp;
    const char* attack;
    float attackAt, end;
    enum { Ring, Near, NearHero } lands;
  } cases[] = {
      {"AIMove1026", true, true, 1.2f, 1.0f, 1.1f, 2.6f, 2.9f, nullptr, 0, 3.2f, decltype(cases[0].lands)::Ring},
      {"AIMove1073", true, true, 1.0f, 0.8f, 0.9f, 2.4f, 2.7f, "AttackPrev", 2.9f, 4.2f,
       decltype(cases[0].lands)::Near},
      {"AIMove1074", false, true, 1.0f, 0.8f, 0.9f, 2.4f, 2.7f, "AttackPrev02", 4.1f, 5.1f,
       decltype(cases[0].lands)::Ring},
      {"AIMove1027", false, false, 1.2f, -1, 1.1f, 2.6f, -1, nullptr, 0, 3.1f, decltype(cases[0].lands)::NearHero},
  };
  // Counted from before the frame that starts the move: its first tick and
  // the queue's first step come a frame each later, and a step may come up
  // to a frame after its time, but that lateness does not add up.
  constexpr float kSlack = 0.05f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    SetUp();
    LoadGrid();
    hero->SetPosition(Vector3(3, 0, 3));
    Walker w = Diver({-2, 0, 0}, c.ground, c.skill);
    const Cell startCell = Map().GetRoomXY(w.entity->position());
    float downAt = -1, upCallAt = -1;
    const float t0 = Now();
    AIMoveRegistry::Args args{int32_t{2}};
    if (c.calls) {
      args.push_back(std::function<void()>([&] { downAt = Now() - t0; }));
      args.push_back(std::function<void()>([&] { upCallAt = Now() - t0; }));
    }
    auto move = Make(w.entity, c.cls, args);
    ASSERT_NE(move, nullptr);
    list.Add(move);
    float underAt = -1, upAt = -1, attackAt = -1, endAt = -1;
    for (int i = 0; i < 60 * 7 && endAt < 0; ++i) {
      const int before = list.Ends(move);
      Frame();
      const float t = Now() - t0;
      if (underAt < 0 && w.entity->position().y <= -5) {
        underAt = t;
        EXPECT_FALSE(w.entity->GetColliderEnable());
        EXPECT_EQ(w.entity->showhpcount, 0);
      }
      if (underAt >= 0 && upAt < 0 && w.entity->position().y == 0) upAt = t;
      if (c.attack != nullptr && attackAt < 0 && animator->Has(c.attack)) attackAt = t;
      if (list.Ends(move) > before) endAt = t;
    }
    if (c.down >= 0) {
      EXPECT_NEAR(downAt, c.down, kSlack);
    }
    EXPECT_NEAR(underAt, c.under, kSlack);
    EXPECT_NEAR(upAt, c.up, kSlack);
    if (c.onUp >= 0) {
      EXPECT_NEAR(upCallAt, c.onUp, kSlack);
    }
    if (c.attack != nullptr) {
      EXPECT_NEAR(attackAt, c.attackAt, kSlack);
    }
    EXPECT_NEAR(endAt, c.end, kSlack);
    const Cell at = Map().GetRoomXY(w.entity->position());
    switch (c.lands) {
      case decltype(c.lands)::Ring:
        EXPECT_EQ(Cells(at, startCell), 2);
        break;
      case decltype(c.lands)::Near:
        EXPECT_LE(Cells(at, startCell), 2);
        break;
      case decltype(c.lands)::NearHero:
        EXPECT_LE(Cells(at, Map().GetRoomXY(hero->position())), 2);
        break;
    }
    EXPECT_TRUE(Map().IsEmpty(at));
    TearDown();
  }
}

// Whatever a dive switches off it switches on again exactly once: after a
// completed run, a stun before it goes under, a stun underground, and a
// full run after an interrupted one, the collider and HP-bar counts are
// where they started and the entity stands on the floor.
TEST_F(DivesAndBarragesTest, DivesLeaveColliderAndHPBarAsTheyFoundThem) {
  const struct {
    const char* cls;
    bool ground;
  } dives[] = {{"AIMove1026", true}, {"AIMove1027", false}, {"AIMove1073", true}, {"AIMove1074", false}};
  const struct {
    const char* name;
    int stunFrame;  // -1: runs to its end
  } ends[] = {{"completed", -1}, {"stunned before going under", 18}, {"stunned underground", 90}};
  for (const auto& d : dives) {
    for (const auto& how : ends) {
      SCOPED_TRACE(std::string(d.cls) + " " + how.name);
      SetUp();
      LoadGrid();
      Walker w = Diver({-2, 0, 0}, d.ground, 1.2f);
      const int colliders = w.entity->collidercount, bars = w.entity->showhpcount;
      auto move = Make(w.entity, d.cls, {int32_t{2}});
      ASSERT_NE(move, nullptr);
      if (how.stunFrame < 0) {
        ASSERT_GT(RunAlone(move, 600), 0);
      } else {
        EXPECT_EQ(RunAlone(move, how.stunFrame), -1);
        if (how.stunFrame == 90) {
          EXPECT_EQ(w.entity->position().y, -5);
        }
        w.entity->OnDizzy.Invoke(true);
        EXPECT_TRUE(move->IsEnd());
        w.entity->OnDizzy.Invoke(false);
      }
      EXPECT_EQ(w.entity->collidercount, colliders);
      EXPECT_EQ(w.entity->showhpcount, bars);
      EXPECT_TRUE(w.entity->GetColliderEnable());
      EXPECT_EQ(w.entity->position().y, 0);
      // The next run hides and restores the same way.
      EXPECT_EQ(RunAlone(move, 90), -1);
      EXPECT_EQ(w.entity->showhpcount, bars - 1);
      EXPECT_EQ(w.entity->collidercount, colliders - 1);
      for (int i = 0; i < 600 && !move->IsEnd(); ++i) {
        Frame();
        move->Update();
      }
      ASSERT_TRUE(move->IsEnd());
      EXPECT_EQ(w.entity->collidercount, colliders);
      EXPECT_EQ(w.entity->showhpcount, bars);
      TearDown();
    }
  }
}

// The ground dives need a ground AI: without one they end at once and
// change nothing.
TEST_F(DivesAndBarragesTest, GroundDivesWithoutAGroundAIEndAtOnce) {
  LoadGrid();
  Walker w = Diver({-2, 0, 0}, false);
  for (const char* cls : {"AIMove1026", "AIMove1073"}) {
    SCOPED_TRACE(cls);
    list = LoopList();
    auto move = Make(w.entity, cls, {int32_t{2}});
    list.Add(move);
    EXPECT_EQ(FramesUntilEnd(move, 5), 1);
    EXPECT_EQ(w.entity->collidercount, 1);
    EXPECT_EQ(w.entity->showhpcount, 1);
    EXPECT_EQ(w.entity->position(), Vector3(-2, 0, 0));
  }
}

// The vanish: near the hero it does nothing; else it hides after 0.9 s,
// reappears 1 s later (near the hero or on any free room point) and ends
// at 2.5 s; a stun while hidden shows the entity at once where it vanished.
TEST_F(DivesAndBarragesTest, VanishAndReappear) {
  LoadGrid();
  hero->SetPosition(Vector3(3, 0, 3));
  Walker w = Diver({-3, 0, -3}, false);

  auto near = Make(w.entity, "AIMove1033", {6.0f, int32_t{1}, true});
  list.Add(near);
  hero->SetPosition(Vector3(-1, 0, -3));
  EXPECT_EQ(FramesUntilEnd(near, 5), 1);
  EXPECT_EQ(w.entity->collidercount, 1);
  hero->SetPosition(Vector3(3, 0, 3));

  for (bool toHero : {true, false}) {
    SCOPED_TRACE(toHero ? "near the hero" : "anywhere");
    list = LoopList();
    w.entity->SetPosition(Vector3(-3, 0, -3));
    auto move = Make(w.entity, "AIMove1033", {2.0f, int32_t{1}, toHero});
    list.ticking = false;
    move->Init();
    const float t0 = Now();
    float hiddenAt = -1, shownAt = -1;
    for (int frames = 0; frames < 300 && !move->IsEnd(); ++frames) {
      Frame();
      move->Update();
      if (hiddenAt < 0 && w.entity->showhpcount == 0) hiddenAt = Now() - t0;
      if (hiddenAt >= 0 && shownAt < 0 && w.entity->showhpcount == 1) shownAt = Now() - t0;
    }
    EXPECT_NEAR(hiddenAt, 0.9f, 0.05f);
    EXPECT_NEAR(shownAt, 1.9f, 0.08f);
    EXPECT_NEAR(Now() - t0, 2.5f, 0.05f);
    const Cell at = Map().GetRoomXY(w.entity->position());
    EXPECT_TRUE(Map().IsEmpty(at));
    if (toHero) {
      EXPECT_EQ(Cells(at, Map().GetRoomXY(hero->position())), 1);
    }
    EXPECT_EQ(w.entity->collidercount, 1);
    EXPECT_TRUE(animator->Has("Skill"));
  }

  list = LoopList();
  w.entity->SetPosition(Vector3(-3, 0, -3));
  auto stunned = Make(w.entity, "AIMove1033", {2.0f, int32_t{1}, true});
  list.Add(stunned);
  Frames(80);  // hidden since 0.9 s
  ASSERT_EQ(w.entity->showhpcount, 0);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(stunned->IsEnd());
  EXPECT_EQ(w.entity->showhpcount, 1);
  EXPECT_EQ(w.entity->collidercount, 1);
  EXPECT_EQ(w.entity->position(), Vector3(-3, 0, -3));
  // The stopped list moves it nowhere later.
  w.entity->OnDizzy.Invoke(false);
  list.ticking = false;
  Frames(90);
  EXPECT_EQ(w.entity->position(), Vector3(-3, 0, -3));
}

// The rain: eight bullets 5039 40 above free room points, the first at
// 0.3 s and each 0.3 s after, the move ending with the last.
TEST_F(DivesAndBarragesTest, RainDropsEightBulletsAtStepsOfAThirdOfASecond) {
  LoadGrid();
  Walker w = Diver({0, 0, 0}, false);
  auto rain = Make(w.entity, "AIMove1038", {});
  ASSERT_NE(rain, nullptr);
  list.Add(rain);
  const float t0 = Now();
  std::vector<float> at;
  float endAt = -1;
  for (int i = 0; i < 200 && endAt < 0; ++i) {
    const int before = list.Ends(rain);
    Frame();
    while (at.size() < shots.size()) at.push_back(Now() - t0);
    if (list.Ends(rain) > before) endAt = Now() - t0;
  }
  ASSERT_EQ(at.size(), 8u);
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_NEAR(at[i], 0.3f * static_cast<float>(i + 1), 0.05f) << i;
    if (i > 0) {
      EXPECT_NEAR(at[i] - at[i - 1], 0.3f, 0.02f) << i;
    }
    EXPECT_EQ(shots[i].id, 5039);
    EXPECT_NEAR(shots[i].at.y, 40, 1e-4f);
    EXPECT_EQ(shots[i].heading, 0);
  }
  EXPECT_NEAR(endAt, at.back(), 1e-5f);
  EXPECT_TRUE(animator->Has("Skill"));
}

// The spray: every shot toward a target straight along +z lies within 90
// degrees of it; ended at 1.05 s, eleven shots are out, none follows, and
// the entity goes back to idle.
TEST_F(DivesAndBarragesTest, SprayFiresIntoTheHalfCircleTowardItsTarget) {
  LoadGrid();
  hero->SetPosition(Vector3(0, 0, 4));
  Walker w = Diver({0, 0, -2}, false);
  auto spray = Make(w.entity, "AIMove1041", {});
  ASSERT_NE(spray, nullptr);
  list.Add(spray);
  const float t0 = Now();
  while (Now() - t0 < 1.05f - 1e-4f) Frame();
  spray->ForceEnd();
  EXPECT_EQ(Count(5046), 11);
  for (const Shot& s : shots) {
    EXPECT_LE(std::abs(s.heading), 90.0f);
    EXPECT_NEAR(s.at.y, 2, 1e-4f);
  }
  EXPECT_TRUE(animator->Has("Continuous"));
  EXPECT_TRUE(animator->Has("Idle!"));
  list.ticking = false;
  Frames(60);
  EXPECT_EQ(Count(5046), 11);

  // Left to run, all thirty are out by 2.9 s.
  shots.clear();
  list = LoopList();
  spray->Reset();
  list.Add(spray);
  EXPECT_NEAR(FramesUntilEnd(spray, 400), 2.9f * 60, 3);
  EXPECT_EQ(Count(5046), 30);
}

// The two-stage fire attack lays its three fire bullets only when its first
// animation ends, each on a free room point turned 0 or 90 degrees, and
// ends with the second; a stun between removes both handlers.
TEST_F(DivesAndBarragesTest, FireAttackLaysItsBulletsBetweenItsTwoAnimations) {
  LoadGrid();
  Walker w = Diver({0, 0, 0}, false);
  auto fire = Make(w.entity, "AIMove1037", {});
  ASSERT_NE(fire, nullptr);
  list.Add(fire);
  Frames(30);
  EXPECT_TRUE(shots.empty());
  w.entity->OnSkillActionEnd.Invoke();
  ASSERT_EQ(Count(5037), 3);
  for (const Shot& s : shots) {
    EXPECT_TRUE(s.heading == 0 || s.heading == 90) << s.heading;
    EXPECT_TRUE(Map().IsEmpty(Map().GetRoomXY(s.at)));
  }
  EXPECT_FALSE(fire->IsEnd());
  w.entity->OnSkillActionEnd.Invoke();
  EXPECT_TRUE(fire->IsEnd());
  w.entity->OnSkillActionEnd.Invoke();
  EXPECT_EQ(Count(5037), 3);

  shots.clear();
  list = LoopList();
  fire->Reset();
  list.Add(fire);
  Frame();
  w.entity->OnDizzy.Invoke(true);
  w.entity->OnSkillActionEnd.Invoke();
  w.entity->OnSkillActionEnd.Invoke();
  EXPECT_TRUE(shots.empty());
}

// The timed stand counts whole seconds: made with 2 it plays "Skill" for two
// seconds, then "Idle".
TEST_F(DivesAndBarragesTest, StandCountsWholeSeconds) {
  Walker w = Diver({0, 0, 0}, false);
  auto stand = Make(w.entity, "AIMove1072", {int32_t{2}});
  ASSERT_NE(stand, nullptr);
  list.Add(stand);
  EXPECT_NEAR(FramesUntilEnd(stand, 300), 120, 1);
  EXPECT_TRUE(animator->Has("Skill"));
  EXPECT_EQ(animator->events.back(), "Idle");
}

// The burrow: it sinks with its collider and HP bar off, goes 100 below the
// floor at the first end of its clip, comes up on its point after the clip
// and half a second, its collider on 0.2 s later; the second clip end fires
// the ring of sixteen bullets 22.5 degrees apart from 0, and the move ends
// 0.5 s later with everything back on. A stun while it is below puts it back
// on the floor whole.
TEST_F(DivesAndBarragesTest, BurrowRingVolleyAndItsEndFromOutside) {
  LoadGrid();
  Walker w = Diver({-2, 0, 0}, false, 1.0f);
  auto burrow = Make(w.entity, "AIMove1050", {});
  ASSERT_NE(burrow, nullptr);
  EXPECT_EQ(RunAlone(burrow, 1), -1);
  EXPECT_EQ(w.entity->showhpcount, 0);
  EXPECT_EQ(w.entity->collidercount, 0);
  w.entity->OnSkillActionEnd.Invoke();
  EXPECT_EQ(w.entity->position().y, -100);
  EXPECT_TRUE(shots.empty());
  for (int i = 0; i < 88; ++i) {
    Frame();
    burrow->Update();
  }
  EXPECT_EQ(w.entity->position().y, -100);
  for (int i = 0; i < 4; ++i) {
    Frame();
    burrow->Update();
  }
  EXPECT_EQ(w.entity->position().y, 0);
  EXPECT_TRUE(Map().IsEmpty(Map().GetRoomXY(w.entity->position())));
  EXPECT_EQ(w.entity->collidercount, 0);
  for (int i = 0; i < 14; ++i) {
    Frame();
    burrow->Update();
  }
  EXPECT_EQ(w.entity->collidercount, 1);
  w.entity->OnSkillActionEnd.Invoke();
  ASSERT_EQ(Count(5071), 16);
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_NEAR(movestest::HeadingDelta(shots[i].heading, 22.5f * static_cast<float>(i)), 0, 1e-3f) << i;
    EXPECT_NEAR(shots[i].at.y, 1, 1e-4f);
  }
  int frames = 0;
  while (!burrow->IsEnd() && frames < 60) {
    Frame();
    burrow->Update();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 2);
  EXPECT_EQ(w.entity->collidercount, 1);
  EXPECT_EQ(w.entity->showhpcount, 1);

  // Stunned below the floor.
  w.entity->SetPosition(Vector3(-2, 0, 0));
  EXPECT_EQ(RunAlone(burrow, 1), -1);
  w.entity->OnSkillActionEnd.Invoke();
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(burrow->IsEnd());
  EXPECT_EQ(w.entity->position(), Vector3(-2, 0, 0));
  EXPECT_EQ(w.entity->collidercount, 1);
  EXPECT_EQ(w.entity->showhpcount, 1);
  w.entity->OnDizzy.Invoke(false);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(w.entity->position(), Vector3(-2, 0, 0));
  EXPECT_EQ(Count(5071), 16);
}

// The aimed shot takes the nearest target within the hero's attack range
// at its start; with none (the fixture's hero has no attack range) it
// neither turns nor fires and waits until it is ended from outside, handing
// nothing back twice.
TEST_F(DivesAndBarragesTest, AimedShotWithoutATargetWaits) {
  LoadGrid();
  hero->SetPosition(Vector3(4, 0, 0));
  Walker w = Diver({0, 0, 0}, false);
  auto aimed = Make(w.entity, "AIMove1051", {1.0f, 0.5f});
  ASSERT_NE(aimed, nullptr);
  EXPECT_EQ(RunAlone(aimed, 180), -1);
  EXPECT_TRUE(shots.empty());
  aimed->ForceEnd();
  aimed->ForceEnd();
  EXPECT_TRUE(aimed->IsEnd());
  EXPECT_TRUE(shots.empty());
}

// The straight run beside the hero: it heads for a point 1.5 from the hero,
// never passes it, covers at most the hero's distance at construction and
// stops at its time; its move target is cleared at the end.
TEST_F(DivesAndBarragesTest, StraightRunBesideTheHero) {
  const struct {
    float durTime;
    int endFrame;  // at most
  } cases[] = {{0.5f, 31}, {10, 60 * 4 / 3 + 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.durTime);
    SetUp();
    LoadGrid();
    hero->SetPosition(Vector3(3, 0, 0));
    Walker w = MakeWalker({-1, 0, 0}, 300);
    auto run = Make(w.entity, "AIMove3045", {c.durTime});
    ASSERT_NE(run, nullptr);
    list.Add(run);
    Frame();
    const Vector3 goal = w.entity->move_target;
    EXPECT_NEAR((goal - hero->position()).Magnitude(), 1.5f, 1e-3f);
    const int frames = 1 + FramesUntilEnd(run, 600);
    EXPECT_LE(frames, c.endFrame);
    if (c.durTime < 1) {
      EXPECT_GE(frames, 29);
    }
    const Vector3 start(-1, 0, 0);
    const float walked = (w.entity->position() - start).Magnitude();
    EXPECT_LE(walked, std::min(4.0f, (goal - start).Magnitude()) + 1e-3f);
    EXPECT_GT(walked, 0.5f);
    EXPECT_EQ(w.entity->move_target, Vector3());
    TearDown();
  }
}

// The holds: the empty ones stand until a stun ends them; the timed ones
// end once their time from construction has passed, sending their event,
// so one made long before its first start ends at its first tick.
TEST_F(DivesAndBarragesTest, HoldsInPlace) {
  const struct {
    const char* cls;
    int32_t ms;  // 0: the empty hold
    const char* event;
  } cases[] = {{"AIMove1201", 0, nullptr},
               {"AIMove1303", 0, nullptr},
               {"AIMove1202", 1500, "Skill"},
               {"AIMove1203", 1500, "Call"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    SetUp();
    Walker w = Diver({0, 0, 0}, false);
    AIMoveRegistry::Args args;
    if (c.ms > 0) args.push_back(c.ms);
    auto hold = Make(w.entity, c.cls, args);
    ASSERT_NE(hold, nullptr);
    if (c.ms == 0) {
      EXPECT_EQ(RunAlone(hold, 300), -1);
      EXPECT_EQ(w.entity->position(), Vector3());
      w.entity->OnDizzy.Invoke(true);
      EXPECT_TRUE(hold->IsEnd());
    } else {
      EXPECT_NEAR(RunAlone(hold, 300), 90, 1);
      EXPECT_TRUE(animator->Has(c.event));
      if (std::string(c.cls) == "AIMove1203") {
        EXPECT_GE(std::count(animator->events.begin(), animator->events.end(), "Call"), 89);
      }
      auto late = Make(w.entity, c.cls, args);
      Frames(600);
      EXPECT_EQ(RunAlone(late, 10), 1);
    }
    TearDown();
  }
}
