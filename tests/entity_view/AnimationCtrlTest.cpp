// The animation state controllers on real entities with clip players: the
// rule table of events, the attack cycle's timing and notices, speeds, the
// interruptions, the controller chosen per kind, the survivor filter, and
// bodies that lack clips.
#include <string>
#include <vector>

#include "EntityViewFixture.h"
#include "entity_view/AnimationCtrlBoss.h"
#include "entity_view/AnimationCtrlHero.h"
#include "entity_view/AnimationCtrlMonster.h"
#include "entity_view/AnimationCtrlMonsterAdvance.h"
#include "entity_view/AnimationCtrlSurvivorMonster.h"
#include "entity_view/MoveControl.h"
#include "platform/anim/Animator.h"

class AnimationCtrlTest : public EntityViewTest {
 protected:
  // Steps until the weapon has fired `volleys` times; the seconds it took.
  float TimeToVolley(Made& m, int volleys, int limit = 600) {
    const float start = Zek::Util::Updater::AliveTime();
    for (int i = 0; i < limit && m.weapon->volleys < volleys; ++i) Steps(1);
    return Zek::Util::Updater::AliveTime() - start;
  }
  static std::string Current(const Made& m) {
    return m.ctrl()->CurrentState != nullptr ? m.ctrl()->CurrentState->name : std::string("none");
  }
  // Puts the controller into a state, past the rules.
  static void Enter(Made& m, const char* state) {
    if (std::string(state) == AnimationCtrlBase::Reset) {
      m.ctrl()->ResetCurrentState();
      return;
    }
    m.ctrl()->ChangeState(*m.ctrl()->Find(state));
    m.ctrl()->StopAllActions();
  }
};

TEST_F(AnimationCtrlTest, TheRuleTableOfEvents) {
  struct Case {
    const char* from;
    const char* event;
    bool force;
    bool entered;
  };
  const Case cases[] = {
      {"AttackPrev", "Idle", true, false}, {"AttackPrev", "Idle", false, false},   {"AttackPrev", "Run", false, true},
      {"AttackPrev", "Run", true, true},   {"AttackPrev", "Hitted", false, false}, {"AttackPrev", "Dizzy", false, true},
      {"AttackEnd", "Idle", true, true},   {"AttackEnd", "Idle", false, false},    {"Dead", "Idle", true, false},
      {"Dead", "Run", true, false},        {"Dead", "Hitted", false, false},       {"Dead", "Dead", false, true},
      {"Reset", "Idle", false, true},      {"Reset", "Call", false, true},         {"Reset", "Skill", false, true},
      {"Idle", "AttackEnd", false, false}, {"Idle", "AttackPrev02", true, false},  {"Run", "Run", false, false},
  };
  for (const Case& c : cases) {
    Made m = Make(EntityType::Soldier);
    Enter(m, c.from);
    m.facade()->SendEvent(c.event, c.force);
    const std::string expect = c.entered ? c.event : c.from;
    EXPECT_EQ(Current(m), expect) << c.from << " + " << c.event << (c.force ? " (forced)" : "");
  }
  // "Dead" from every state.
  for (const char* from : {"Idle", "Run", "Roll", "Hitted", "AttackPrev", "AttackEnd", "Call", "Skill", "SkillEnd",
                           "Continuous", "Dizzy", "Dead", "Reset"}) {
    Made m = Make(EntityType::Soldier);
    Enter(m, from);
    m.facade()->SendEvent("Dead", false);
    EXPECT_EQ(Current(m), "Dead") << "from " << from;
  }
}

TEST_F(AnimationCtrlTest, LocksAndTheHitCallback) {
  Made m = Make(EntityType::Soldier);
  int hits = 0;
  m.ctrl()->SetHittedCallBack([&] { hits++; });
  Enter(m, "Dead");
  m.facade()->SendEvent("Hitted", false);
  EXPECT_EQ(hits, 1);  // runs even though the change is refused
  EXPECT_EQ(Current(m), "Dead");

  m.ctrl()->Reborn();
  EXPECT_EQ(Current(m), "Idle");
  m.ctrl()->SetDontPlayHittedAction();
  m.facade()->SendEvent("Hitted", false);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Current(m), "Idle");

  // The skill lock drops every event, the hit callback's too, but a death:
  // the body falls, and the forced "Run" that ends the skill finds it dead.
  m.ctrl()->SetSkillLock(true);
  m.facade()->SendEvent("Run", true);
  m.ctrl()->bPlayHittedAction = true;
  m.facade()->SendEvent("Hitted", false);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Current(m), "Idle");
  m.ctrl()->SetSkillLock(false);
  m.facade()->SendEvent("Run", false);
  EXPECT_EQ(Current(m), "Run");
  m.ctrl()->SetSkillLock(true);
  m.facade()->SendEvent("Dead", false);
  EXPECT_EQ(Current(m), "Dead");
  m.ctrl()->SetSkillLock(false);
  m.facade()->SendEvent("Run", true);
  EXPECT_EQ(Current(m), "Dead");
}

TEST_F(AnimationCtrlTest, TheAttackCycleFiresOncePerWindUpAfterItsClipOverItsSpeed) {
  Made m = Make(EntityType::Soldier);
  m.facade()->SendEvent("AttackPrev", false);
  ASSERT_EQ(Current(m), "AttackPrev");
  const float windUp = TimeToVolley(m, 1);
  // The wait starts on the queue's next step and the fire step follows it
  // one step later: the clip length plus at most three frames.
  EXPECT_GE(windUp, 0.5f);
  EXPECT_LE(windUp, 0.5f + 3.0f / 60);
  EXPECT_EQ(Current(m), "AttackEnd");
  Steps(60);
  EXPECT_EQ(m.weapon->volleys, 1);  // once per wind-up
  EXPECT_EQ(Current(m), "Idle");
  // The shot sends "AttackEnd" before the volley leaves.
  const std::vector<std::string> cycle{"StartStart", "EndStart", "Attack", "StartEnd", "EndEnd"};
  EXPECT_EQ(m.weapon->log, cycle);

  // Attack speed halving the state's speed doubles the wait.
  m.ctrl()->UpdateWeaponSpeed(-0.5f);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("AttackPrev")->Speed, 0.5f);
  m.facade()->SendEvent("AttackPrev", false);
  const float slow = TimeToVolley(m, 2);
  EXPECT_NEAR(slow - windUp, 0.5f, 1.0f / 60 + 1e-4f);
  EXPECT_NEAR(m.facade()->GetAnimationTime("AttackPrev"), 1.0f, 1e-5f);
  EXPECT_EQ(m.facade()->GetAnimationTime("AttackPrev02"), 1.0f);  // no such state
}

TEST_F(AnimationCtrlTest, SpeedChangesRestoreAndScale) {
  Made m = Make(EntityType::Soldier);
  AnimationCtrlBase* c = m.ctrl();
  c->UpdateWeaponSpeed(0);
  EXPECT_FLOAT_EQ(c->Find("AttackPrev")->Speed, 1);
  c->UpdateWeaponSpeed(0.5f);
  EXPECT_FLOAT_EQ(c->Find("AttackEnd")->Speed, 2);
  c->UpdateWeaponSpeed(-0.5f);
  EXPECT_FLOAT_EQ(c->Find("AttackEnd")->Speed, 1);
  c->UpdateWeaponSpeed(0.25f);
  EXPECT_NEAR(c->Find("AttackPrev")->Speed, 1.3333f, 1e-4f);
  c->UpdateWeaponSpeed(-0.25f);
  EXPECT_NEAR(c->Find("AttackPrev")->Speed, 1.0f, 1e-5f);
  c->UpdateAnimationSpeed("Run", 0.2f);
  c->UpdateAnimationSpeed("Run", -0.2f);
  EXPECT_NEAR(c->Find("Run")->Speed, 1, 1e-6f);
  // Applying a reversed state's speed to the body.
  c->SetAnimationRevert("Run", true);
  c->UpdateAnimationSpeed(*c->Find("Run"));
  EXPECT_FLOAT_EQ(m.clips->GetState("Run")->speed, -1);
}

TEST_F(AnimationCtrlTest, TheInterruptionNotices) {
  // "Run" during the wind-up cancels the shot and tells the weapon.
  {
    Made m = Make(EntityType::Soldier);
    m.facade()->SendEvent("AttackPrev", false);
    Steps(5);
    m.facade()->SendEvent("Run", false);
    Steps(60);
    EXPECT_EQ(m.weapon->volleys, 0);
    EXPECT_EQ(m.weapon->Count("Interrupt"), 1);
    EXPECT_EQ(m.weapon->Count("EndEnd"), 1);
  }
  // A stun cancels it too.
  {
    Made m = Make(EntityType::Soldier);
    m.facade()->SendEvent("AttackPrev", false);
    m.facade()->SendEvent("Dizzy", false);
    Steps(60);
    EXPECT_EQ(m.weapon->volleys, 0);
    EXPECT_EQ(m.weapon->Count("EndEnd"), 1);
  }
  // The hero back in "Reset" after its cycle hears no interruption on "Run".
  {
    Made m = Make(EntityType::Hero);
    m.facade()->SendEvent("AttackPrev", false);
    Steps(60);
    EXPECT_EQ(Current(m), "Reset");
    m.facade()->SendEvent("Run", false);
    EXPECT_EQ(Current(m), "Run");
    EXPECT_EQ(m.weapon->Count("Interrupt"), 0);
  }
  // A soldier still holding its move stick when the follow-through ends
  // runs on: its weapon hears the end once and no interruption.
  {
    Made m = Make(EntityType::Soldier);
    m.facade()->SetBool("TouchMoveJoy", true);
    m.facade()->SendEvent("AttackPrev", false);
    Steps(60);
    EXPECT_EQ(Current(m), "Run");
    EXPECT_EQ(m.weapon->Count("EndEnd"), 1);
    EXPECT_EQ(m.weapon->Count("Interrupt"), 0);
  }
  // "Roll" out of "Run" tells the weapon.
  {
    Made m = Make(EntityType::Soldier);
    m.facade()->SendEvent("Run", false);
    m.facade()->SendEvent("Roll", false);
    EXPECT_EQ(Current(m), "Roll");
    EXPECT_EQ(m.weapon->Count("Interrupt"), 1);
  }
}

TEST_F(AnimationCtrlTest, ALoopingAttackWaitsForItsWeapon) {
  Made m = Make(EntityType::Soldier, StandardClips(), false);
  m.entity->isUseLoopAttackAnimation = true;
  m.entity->m_AniCtrl = std::make_unique<AnimatorBase>();
  m.entity->m_AniCtrl->Init(*m.entity);
  ASSERT_NE(dynamic_cast<AnimationCtrlMonsterAdvance*>(m.ctrl()), nullptr);
  m.weapon->loop = true;
  m.weapon->finished = false;
  m.facade()->SendEvent("AttackPrev", false);
  Steps(120);
  EXPECT_EQ(m.weapon->volleys, 0);
  m.weapon->finished = true;
  Steps(3);
  EXPECT_EQ(m.weapon->volleys, 1);
}

TEST_F(AnimationCtrlTest, TheControllerIsChosenPerKindAndSurvivorSoldiersAreFiltered) {
  struct Case {
    EntityType type;
    bool loop, survivor, gold, elite, keepAnimator;
    const char* expected;
  };
  const Case cases[] = {
      {EntityType::Hero, false, false, false, false, false, "Hero"},
      {EntityType::Elite, false, false, false, false, false, "Hero"},
      {EntityType::Baby, false, false, false, false, false, "Hero"},
      {EntityType::Tower, false, false, false, false, false, "Hero"},
      {EntityType::Boss, false, false, false, false, false, "Boss"},
      {EntityType::Boss, true, false, false, false, false, "MonsterAdvance"},
      {EntityType::Soldier, true, true, false, false, false, "MonsterAdvance"},
      {EntityType::Soldier, false, false, false, false, false, "Monster"},
      {EntityType::Soldier, false, true, false, false, false, "SurvivorMonster"},
      {EntityType::Soldier, false, true, false, true, false, "Monster"},
      {EntityType::Soldier, false, true, false, false, true, "Monster"},
      {EntityType::Soldier, false, true, true, false, false, "Monster"},
  };
  for (const Case& c : cases) {
    Made m = Make(c.type, StandardClips(), false);
    m.entity->isUseLoopAttackAnimation = c.loop;
    m.entity->IsUseAnimatorInSurvivor = c.keepAnimator;
    const_cast<TableTool::Character_Char*>(m.entity->m_Data)->IsSurvivorElite = c.elite;
    auto made = AnimatorBase::MakeController(*m.entity, c.survivor, c.gold);
    const char* got = dynamic_cast<AnimationCtrlMonsterAdvance*>(made.get())    ? "MonsterAdvance"
                      : dynamic_cast<AnimationCtrlSurvivorMonster*>(made.get()) ? "SurvivorMonster"
                      : dynamic_cast<AnimationCtrlBoss*>(made.get())            ? "Boss"
                      : dynamic_cast<AnimationCtrlMonster*>(made.get())         ? "Monster"
                                                                                : "Hero";
    EXPECT_STREQ(got, c.expected) << static_cast<int>(c.type) << (c.survivor ? " survivor" : "");
  }
  // The inert controller has no table and no queues.
  AnimationCtrlSurvivorMonster inert;
  inert.OnStart();
  EXPECT_TRUE(inert.mAniStringList.empty());
  EXPECT_TRUE(inert.mActionList.empty());
  EXPECT_EQ(inert.GetAnimationTime("Run"), 1);
}

TEST_F(AnimationCtrlTest, ASurvivorEliteHearsOnlyRunOutsideTheGoldDungeon) {
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eMaterialDungeon);
  GameLogic::BattleData().ResetInitData();
  ASSERT_TRUE(GameLogic::BattleData().isEnterSurvivor());
  Made m = Make(EntityType::Soldier, StandardClips(), false);
  const_cast<TableTool::Character_Char*>(m.entity->m_Data)->IsSurvivorElite = true;
  m.entity->m_AniCtrl = std::make_unique<AnimatorBase>();
  m.entity->m_AniCtrl->Init(*m.entity);
  ASSERT_NE(dynamic_cast<AnimationCtrlMonster*>(m.ctrl()), nullptr);
  EXPECT_EQ(Current(m), "Idle");  // the start state, never played through the filter
  for (const char* e : {"AttackPrev", "Hitted", "Idle"}) {
    m.facade()->SendEvent(e, false);
    EXPECT_EQ(Current(m), "Idle") << e;
  }
  m.facade()->SendEvent("Run", false);
  EXPECT_EQ(Current(m), "Run");
  // With its survivor animation flag it hears everything.
  m.entity->IsSurvivorAnimation = true;
  m.facade()->SendEvent("AttackPrev", false);
  EXPECT_EQ(Current(m), "AttackPrev");
}

TEST_F(AnimationCtrlTest, AMissingClipIsReportedOnceAndTheEntityKeepsItsPose) {
  std::map<std::string, float> clips = StandardClips();
  clips.erase("Skill");
  Made m = Make(EntityType::Soldier, clips);
  std::vector<std::string> warnings;
  const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Warning) warnings.push_back(text);
  });
  m.facade()->SendEvent("Run", false);
  for (int i = 0; i < 3; ++i) m.facade()->SendEvent("Skill", false);
  EXPECT_EQ(Current(m), "Run");
  EXPECT_TRUE(m.clips->IsPlaying("Run"));
  int skill = 0;
  for (const auto& w : warnings) skill += w.find("\"Skill\"") != std::string::npos;
  EXPECT_EQ(skill, 1);
  // An event that names no state is reported once too.
  m.facade()->SendEvent("NoSuchState", false);
  m.facade()->SendEvent("NoSuchState", false);
  int unknown = 0;
  for (const auto& w : warnings) unknown += w.find("\"NoSuchState\"") != std::string::npos;
  EXPECT_EQ(unknown, 1);
  EXPECT_EQ(Current(m), "Run");
  // A cleared clip name disables the state; an empty name restores it.
  m.facade()->ClearString("Run");
  m.facade()->SendEvent("Idle", true);
  m.facade()->SendEvent("Run", false);
  EXPECT_EQ(Current(m), "Idle");
  m.facade()->SetString("Run", "");
  m.facade()->SendEvent("Run", false);
  EXPECT_EQ(Current(m), "Run");
  EXPECT_EQ(m.facade()->GetString("NoSuchState"), "");
  engine::Log::RemoveListener(listener);
}

// A hero animated by an animator: its alternative clips, the layer of its
// attack clips while it walks, the waits taken from the plain clips, and the
// weapon drone that fires without waiting.
class AnimatorBodyTest : public AnimationCtrlTest {
 protected:
  static std::shared_ptr<engine::AnimatorController> Controller() {
    auto c = std::make_shared<engine::AnimatorController>("Hero");
    const std::pair<const char*, float> clips[] = {{"Idle", 1},          {"Idle_d", 1},        {"Run", 0.8f},
                                                   {"Run_d", 0.8f},      {"AttackPrev", 0.5f}, {"AttackPrev_d", 2},
                                                   {"AttackEnd", 0.25f}, {"AttackEnd_d", 2},   {"Empty", 1}};
    for (const auto& [name, length] : clips) c->AddClip(engine::AnimationClip(name, length, engine::WrapMode::Loop));
    for (const auto& [name, length] : clips) c->AddState(0, engine::AnimatorStateDesc(name, name));
    c->AddState(1, engine::AnimatorStateDesc("Empty", "Empty"));
    for (const char* name : {"AttackPrev", "AttackPrev_d", "AttackEnd", "AttackEnd_d"})
      c->AddState(1, engine::AnimatorStateDesc(name, name));
    return c;
  }
  Made MakeAnimated(EntityType type, int32_t classId = 1001) {
    Made m = Make(type, {}, false, classId);
    auto* animator = m.body->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(Controller());
    m.entity->m_AniCtrl = std::make_unique<AnimatorBase>();
    m.entity->m_AniCtrl->Init(*m.entity);
    return m;
  }
  static std::string Playing(const Made& m, int layer) {
    return m.facade()->m_AnimatorBase->GetCurrentStateInfo(layer).name;
  }
};

TEST_F(AnimatorBodyTest, TheHeroPlaysItsAlternativeClipsAndTimesThemByThePlainOnes) {
  GameLogic::My_EquipID = 140001;
  Made m = MakeAnimated(EntityType::Hero);
  auto* hero = dynamic_cast<AnimationCtrlHero*>(m.ctrl());
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(m.ctrl()->aniCtr, nullptr);  // accepted: it plays a clip on layer 0
  hero->goods = {{140000, 0}, {140001, 1}};
  m.facade()->SendEvent("Idle", true);
  EXPECT_TRUE(hero->flag);
  EXPECT_EQ(Playing(m, 0), "Idle_d");
  m.facade()->SendEvent("AttackPrev", false);
  EXPECT_EQ(Playing(m, 0), "AttackPrev_d");
  const float windUp = TimeToVolley(m, 1);
  EXPECT_LE(windUp, 0.5f + 3.0f / 60);  // the plain clip's 0.5 s, not the alternative's 2 s
  Steps(30);
  EXPECT_EQ(Current(m), "Reset");

  // Walking, the hero plays its attack on layer 1 at the animator's own speed.
  auto* move = new MoveControl();
  m.entity->m_MoveCtrl.reset(move);
  move->Init(m.entity);
  move->bMoveing = true;
  m.ctrl()->Find("AttackPrev")->UpdateSpeedIn(1);  // speed 2
  m.facade()->SendEvent("AttackPrev", false);
  EXPECT_EQ(Playing(m, 1), "AttackPrev_d");
  EXPECT_FLOAT_EQ(m.facade()->m_AnimatorBase->speed(), 1);
  EXPECT_LE(TimeToVolley(m, 2), 0.25f + 3.0f / 60);  // the wait still uses the state's speed

  // Another worn weapon switches the alternative clips off.
  GameLogic::My_EquipID = 140000;
  Steps(30);
  m.facade()->SendEvent("Idle", true);
  EXPECT_FALSE(hero->flag);
  EXPECT_EQ(Playing(m, 0), "Idle");
  GameLogic::My_EquipID = 0;
}

TEST_F(AnimatorBodyTest, TheWeaponDroneFiresOnTheNextQueueStep) {
  Made drone = MakeAnimated(EntityType::Baby, AnimationCtrlHero::kWeaponDroneId);
  drone.facade()->SendEvent("AttackPrev", false);
  Steps(2);
  EXPECT_EQ(drone.weapon->volleys, 1);
  Made other = MakeAnimated(EntityType::Baby);
  other.facade()->SendEvent("AttackPrev", false);
  Steps(2);
  EXPECT_EQ(other.weapon->volleys, 0);
  // A clip name the animator lacks times as 1 s; a state it has by its clip.
  EXPECT_FLOAT_EQ(other.facade()->GetAnimationTime("AttackEnd"), 0.25f);
  other.facade()->SetString("Call", "NoSuchClip");
  EXPECT_EQ(other.facade()->GetAnimationTime("Call"), 1);
}

TEST_F(AnimationCtrlTest, ASkillEndsIntoItsFollowUpOrBackToTheMoveState) {
  Made m = Make(EntityType::Soldier);
  int ended = 0;
  struct Counter {
    int* n;
    void On() { ++*n; }
  } counter{&ended};
  m.entity->OnSkillActionEnd.Add(engine::Callback<void()>(&counter, &Counter::On));
  m.facade()->SendEvent("Skill", true);
  Steps(60);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Current(m), "Idle");
  // An AI's follow-up clip on "SkillEnd": the skill ends into it, then back.
  m.facade()->SetString("SkillEnd", "Call");
  m.facade()->SendEvent("Skill", true);
  Steps(50);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(Current(m), "SkillEnd");
  Steps(60);
  EXPECT_EQ(Current(m), "Idle");
}

TEST_F(AnimationCtrlTest, DesignSpeedsComeFromTheRowAndAShortRowKeepsTheRestAtOne) {
  Made m = Make(EntityType::Soldier, StandardClips(), false);
  auto* row = const_cast<TableTool::Character_Char*>(m.entity->m_Data);
  row->ActionSpeed = {0.5f, 2, 1, 4};  // Idle, Run, Hitted, AttackPrev only
  std::vector<std::string> warnings;
  const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Warning) warnings.push_back(text);
  });
  m.entity->m_AniCtrl = std::make_unique<AnimatorBase>();
  m.entity->m_AniCtrl->Init(*m.entity);
  engine::Log::RemoveListener(listener);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("Idle")->Speed, 0.5f);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("Run")->Speed, 2);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("AttackPrev")->Speed, 4);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("AttackEnd")->Speed, 1);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("Dizzy")->Speed, 1);
  EXPECT_FLOAT_EQ(m.ctrl()->Find("SkillEnd")->Speed, 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("has 4 action speeds"), std::string::npos);
}

TEST_F(AnimatorBodyTest, TheFacadeBindsAFreshControllerToWhatTheBodyCanPlay) {
  // A model made again mid wind-up: the old controller's shot never comes.
  Made m = Make(EntityType::Soldier);
  m.facade()->SendEvent("AttackPrev", false);
  Steps(10);
  m.entity->m_AniCtrl->Init(*m.entity);
  EXPECT_EQ(Current(m), "Idle");
  Steps(60);
  EXPECT_EQ(m.weapon->volleys, 0);

  // Neither clip player nor animator: the rules pass events, no state is entered.
  Made bare = Make(EntityType::Soldier, {});
  bare.facade()->SendEvent("Run", false);
  bare.facade()->SendEvent("AttackPrev", true);
  EXPECT_EQ(Current(bare), "Idle");
  EXPECT_TRUE(bare.ctrl()->IsCurrentState("Idle"));

  // An animator that plays nothing on layer 0 is not taken.
  Made idle = Make(EntityType::Soldier, {}, false);
  auto still = std::make_shared<engine::AnimatorController>("Still");
  still->AddClip(engine::AnimationClip("Run", 1));
  idle.body->gameObject()->AddComponent<engine::Animator>()->SetController(still);
  idle.entity->m_AniCtrl = std::make_unique<AnimatorBase>();
  idle.entity->m_AniCtrl->Init(*idle.entity);
  EXPECT_EQ(idle.ctrl()->aniCtr, nullptr);
  idle.facade()->SendEvent("Run", false);
  EXPECT_EQ(Current(idle), "Idle");
}
