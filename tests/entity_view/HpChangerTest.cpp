// Floating numbers from the fixture number template: the number texts, the
// kinds and element texts, the service point's way to the run's pool, the pool's
// limits, the 0.6 s lifetime on the game clock (frozen while paused), the
// room change that returns every shown number once, and the survivor look.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/HitStruct.h"
#include "entity_view/HpChangerFlow.h"
#include "entity_view/HpChangerManager.h"
#include "entity_view/HpChangerMono.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/util/NumberText.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/RunKind.h"

namespace {

using engine::Vector3;
using Zek::Util::NumberText;

// The switch to exponent form is checked from both sides: 1234567 has seven digits and stays
// plain, 12345678 has eight and rounds to 1.234568E+07; 0.0001 stays plain, 0.00001 becomes 1E-05.
TEST(NumberTextTest, SevenSignificantDigitsInTheGeneralForm) {
  struct Case {
    float value;
    const char* text;
  };
  // A float cannot hold 16777217 exactly and stores 16777216; rounded to seven digits this still
  // reads 1.677722E+07.
  for (Case c : {Case{1.5f, "1.5"}, Case{1234567, "1234567"}, Case{0.1f, "0.1"}, Case{0, "0"}, Case{100, "100"},
                 Case{12345678, "1.234568E+07"}, Case{16777217.0f, "1.677722E+07"}, Case{0.0001f, "0.0001"},
                 Case{0.00001f, "1E-05"}, Case{-2.25f, "-2.25"}, Case{1.0f / 3, "0.3333333"}}) {
    EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
  }
}

// Gives each test a pool of its own, put behind the service point in place of the run's pool, so
// counts start at zero. Tests add numbers through Show and read the pool's two lists for the
// battle key: those in use and those free.
class HpChangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    Zek::Util::Updater::GetUpdater();
    Zek::link::GameLogic::ResetPause();
    // A fixed seed makes the random part of a number's placing repeat from run to run.
    Zek::link::GameLogic::SetRandomSeed(7);
    engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entity_view/content");
    engine::GameObject* root = engine::GameObject::Create("UIRoot2").Get();
    canvas = engine::GameObject::Create("HpChangeParent", root->transform()).Get();
    pool = std::make_unique<HpChangerManager>();
    // The provider reads the member at each call, so it follows whatever the fixture holds. It
    // captures the fixture itself and must not stay installed after the test.
    HpChangerFlow::Pool() = [this] { return pool.get(); };
    engine::GameObject* o = engine::GameObject::Create("dummy").Get();
    target = o->AddComponent<EntityBase>();
    o->transform()->SetPosition({1, 0, 2});
  }
  void TearDown() override {
    // The provider goes first because its lambda points into this fixture; only then is the pool
    // destroyed, and the engine's objects last.
    HpChangerFlow::ResetPool();
    pool.reset();
    Zek::link::GameLogic::ResetPause();
    engine::Engine::Instance().Reset();
  }

  // Shows one number and answers its component.
  HpChangerMono* Show(std::string_view element, int64_t value, std::string_view kind) {
    // A refused number gives no result of its own, so refusal is read from an unchanged in-use
    // count and answered as null. Otherwise the newest entry is the last one in the list.
    const size_t before = InUse();
    HpChangerFlow::CreateHpChanger(target, element, value, kind);
    if (InUse() == before) return nullptr;
    return pool->mUseList[HpChangerManager::kBattleKey].back()->GetComponent<HpChangerMono>();
  }
  size_t InUse() { return pool->mUseList[HpChangerManager::kBattleKey].size(); }
  size_t Free() { return pool->mEffectList[HpChangerManager::kBattleKey].size(); }
  // Parts are hidden by a zero scale and not by switching the object off, so the scale is what
  // counts here. A missing part counts as not shown.
  static bool Shown(engine::Component* part) { return part != nullptr && part->transform()->localScale() != Vector3(); }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }

  std::unique_ptr<HpChangerManager> pool;
  engine::GameObject* canvas = nullptr;
  EntityBase* target = nullptr;
};

TEST_F(HpChangerTest, KindsShowTheirPartWithItsText) {
  struct Case {
    const char* kind;
    int64_t value;
    const char* part;
    const char* text;
  };
  // The sign of the value picks the part for Normal: -120 shows "120" without a sign in gongjiTxt,
  // 25 shows "+25" in AddTxt. An HPMaxChange of 0 takes the minus form, "-0". Large damage goes
  // through the general number form, hence 1.234568E+07.
  const Case cases[] = {
      {"Normal", -120, "gongjiTxt", "120"},
      {"Normal", 25, "AddTxt", "+25"},
      {"Crit", -300, "baojiTxt", "300"},
      {"PlayerSkill", -42, "baojiTxt", "42"},
      {"HeadShot", -77, "baotouTxt", "77"},
      {"Add", 40, "AddTxt", "+40"},
      {"Miss", 0, "desTxt", "Skill_1000114"},
      {"HPMaxChange", 50, "desTxt", "ResUI_RoleHpMax+50"},
      {"HPMaxChange", 0, "desTxt", "ResUI_RoleHpMax-0"},
      {"Normal", -12345678, "gongjiTxt", "1.234568E+07"},
  };
  for (const Case& c : cases) {
    pool->MapCache(true);
    pool->ReleaseInBattle();  // a fresh object for every case
    HpChangerMono* m = Show("eNone", c.value, c.kind);
    ASSERT_NE(m, nullptr) << c.kind;
    engine::Text* parts[] = {m->baojiTxt, m->baotouTxt, m->gongjiTxt, m->desTxt, m->ThunderTxt,
                             m->FireTxt,  m->IceTxt,    m->PoisonTxt, m->AddTxt};
    for (engine::Text* t : parts) {
      ASSERT_NE(t, nullptr);
      // Compares two truth values, so the named part must be visible and each of the other eight
      // hidden.
      EXPECT_EQ(Shown(t), t->gameObject()->name() == c.part) << c.kind << " " << t->gameObject()->name();
    }
    // Looked up by its path in the template, which also checks that the part sits under
    // offset/HpChangerObj.
    engine::Text* shown =
        m->transform()->Find(std::string("offset/HpChangerObj/") + c.part)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(shown->text(), c.text) << c.kind << " " << c.value;
    EXPECT_FALSE(Shown(m->baojiImg));
    EXPECT_FALSE(Shown(m->baotouImg));
  }
  // The colours of the word texts.
  HpChangerMono* miss = Show("eNone", 0, "Miss");
  EXPECT_EQ(miss->desTxt->color(), engine::Color(1, 225.0f / 255, 30.0f / 255, 1));
  // Zero shares the red of a loss, matching its "-0" text; a gain of 5 is green.
  EXPECT_EQ(Show("eNone", 0, "HPMaxChange")->desTxt->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Show("eNone", 5, "HPMaxChange")->desTxt->color(), engine::Color(0, 1, 0, 1));
}

TEST_F(HpChangerTest, ElementHitsShowOnlyTheirElementText) {
  struct Case {
    const char* element;
    const char* part;
  };
  // The combined element eThunderFire has no text of its own here and is shown in the fire text.
  for (Case c : {Case{"eThunder", "ThunderTxt"}, Case{"eFire", "FireTxt"}, Case{"eIce", "IceTxt"},
                 Case{"ePoison", "PoisonTxt"}, Case{"eThunderFire", "FireTxt"}}) {
    pool->ReleaseInBattle();
    HpChangerMono* m = Show(c.element, -64, "Crit");  // the kind is ignored
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(Shown(m->baojiTxt)) << c.element;
    engine::Text* t =
        m->transform()->Find(std::string("offset/HpChangerObj/") + c.part)->gameObject()->GetComponent<engine::Text>();
    EXPECT_TRUE(Shown(t)) << c.element;
    EXPECT_EQ(t->text(), "64") << c.element;
    // The remembered hit keeps its sign, although the text shows 64.
    EXPECT_EQ(m->realHitDict[c.element], -64);
  }
  // A fresh object remembers 0: a first 0 shows the part with the template's text.
  pool->ReleaseInBattle();
  HpChangerMono* zero = Show("eIce", 0, "Normal");
  EXPECT_TRUE(Shown(zero->IceTxt));
  EXPECT_EQ(zero->IceTxt->text(), "x");
  // No element, or a kind without a routine: no text, but the number lives.
  for (auto [element, kind] : {std::pair{"", "Normal"}, std::pair{"eNone", "Rebound"}}) {
    // A non-null answer means the number took a place in the in-use list even though no part of it
    // is visible.
    HpChangerMono* m = Show(element, -5, kind);
    ASSERT_NE(m, nullptr);
    for (engine::Text* t : {m->gongjiTxt, m->baojiTxt, m->desTxt, m->AddTxt}) EXPECT_FALSE(Shown(t)) << kind;
  }
  // The record's way through the battle service point: buff 2090 is shown
  // as a player skill.
  HitStruct hit;
  hit.real_hit = -9;
  hit.type = HitType::Normal;
  // The buff id outranks the hit type: the type is Normal, yet the number comes out as PlayerSkill
  // and uses baojiTxt.
  hit.buffid = 2090;
  GameLogic::CreateHPChanger(nullptr, target, hit);
  HpChangerMono* skill = pool->mUseList[HpChangerManager::kBattleKey].back()->GetComponent<HpChangerMono>();
  EXPECT_EQ(skill->type, "PlayerSkill");
  EXPECT_EQ(skill->element, "eNone");
  EXPECT_TRUE(Shown(skill->baojiTxt));
}

TEST_F(HpChangerTest, PoolRefusesPast150InUseAndKeeps250Free) {
  // The limit is tested before a number is added and refuses only when more than 150 are in use.
  // With exactly 150 one more gets in, so the list peaks at 151.
  for (int i = 0; i < 150; ++i) ASSERT_NE(Show("eNone", -1, "Normal"), nullptr);
  EXPECT_NE(Show("eNone", -1, "Normal"), nullptr);  // 150 in use: still shown
  EXPECT_EQ(InUse(), 151u);
  EXPECT_EQ(Show("eNone", -1, "Normal"), nullptr);  // 151 in use: skipped
  EXPECT_EQ(InUse(), 151u);

  std::vector<engine::Ref<engine::GameObject>> made;
  // These are taken from the pool directly, past the limit that Show meets. Together with the 151
  // shown numbers, 251 objects come back to a free list that holds 250.
  for (int i = 0; i < 100; ++i) made.emplace_back(pool->Get(HpChangerManager::kBattleKey));
  for (auto& o : made) pool->Cache(o.Get());
  pool->MapCache(false);
  EXPECT_EQ(Free(), 250u);
  // The children are counted a frame later, so that a destruction put off to the end of the frame
  // has taken effect.
  Steps(1);
  int alive = 0;
  engine::Transform* t = canvas->transform();
  for (size_t k = 0; k < t->childCount(); ++k)
    alive += t->GetChild(k)->gameObject()->name() == HpChangerManager::kBattleKey;
  EXPECT_EQ(alive, 251);  // 250 free and the template; the one past the cap is gone
}

// At 60 steps a second, 0.6 s is 36 steps. Two run before the pause and 33 after it, 35 in all, so
// the number is still up; two more pass the end with a step to spare for rounding.
TEST_F(HpChangerTest, ANumberLivesSixTenthsOfGameTimeAndFreezesWhilePaused) {
  HpChangerMono* m = Show("eNone", -10, "Normal");
  ASSERT_NE(m, nullptr);
  Steps(2);
  const Vector3 before = m->transform()->localPosition();
  Zek::link::GameLogic::SetPause(true);
  // Two seconds of frames, more than three times the lifetime, so a countdown that ignored the
  // pause would have ended.
  Steps(120);
  EXPECT_EQ(InUse(), 1u);
  EXPECT_EQ(m->transform()->localPosition(), before);
  EXPECT_FLOAT_EQ(m->LifeTime, 0.6f - 2.0f / 60);
  Zek::link::GameLogic::SetPause(false);
  Steps(33);
  EXPECT_EQ(InUse(), 1u);
  Steps(2);
  EXPECT_EQ(InUse(), 0u);
  EXPECT_EQ(Free(), 1u);
  EXPECT_FALSE(m->isShow);
  EXPECT_FALSE(Shown(m->gongjiTxt));
  // The returned object is scaled to zero as a whole, besides its text part.
  EXPECT_EQ(m->transform()->localScale(), Vector3());
}

TEST_F(HpChangerTest, RoomChangeReturnsEveryShownNumberOnce) {
  std::vector<HpChangerMono*> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(Show("eNone", -3, "Normal"));
  pool->MapCache(false);
  EXPECT_EQ(Free(), 5u);
  EXPECT_EQ(InUse(), 0u);
  // One second is longer than the 0.6 s lifetime. A countdown still running on a returned number
  // would queue it a second time and raise the free count above five.
  Steps(60);  // their countdowns would have ended by now
  EXPECT_EQ(Free(), 5u);
  std::set<engine::GameObject*> handed;
  // Six are taken from five free ones, so one must be newly made. The set drops duplicates, so an
  // object queued twice would leave fewer than six.
  for (int i = 0; i < 6; ++i) handed.insert(pool->Get(HpChangerManager::kBattleKey));
  EXPECT_EQ(handed.size(), 6u);  // no object handed out twice
  // Returning an object twice queues it once.
  engine::GameObject* o = *handed.begin();
  // The six takes emptied the free list, so the count of 1 below comes from this object alone.
  pool->Cache(o);
  pool->Cache(o);
  EXPECT_EQ(Free(), 1u);
}

TEST_F(HpChangerTest, PrewarmLeavesFreeNumbersAndSurvivorRunsDrawSmallerAndLower) {
  pool->Prewarm(HpChangerManager::kBattleKey, 200);
  EXPECT_EQ(Free(), 200u);
  EXPECT_EQ(InUse(), 0u);

  // The same seed is set before each of the two numbers, so both draw the same random offset and
  // any difference in height comes from the kind of run.
  Zek::link::GameLogic::SetRandomSeed(3);
  HpChangerMono* plain = Show("eNone", -1, "Normal");
  Steps(10);
  // Copied now because the plain number keeps moving during the next ten steps.
  const float plainY = plain->transform()->localPosition().y;
  roomfall::test::SetSurvivorRun(true);
  Zek::link::GameLogic::SetRandomSeed(3);
  HpChangerMono* survivor = Show("eNone", -1, "Normal");
  Steps(10);
  EXPECT_EQ(survivor->transform()->localScale(), Vector3(0.7f, 0.7f, 0.7f));
  EXPECT_FLOAT_EQ(survivor->offy, plain->offy);
  // Both heights are taken ten steps after showing, so the rise is equal and the fixed 200 units
  // remain.
  EXPECT_FLOAT_EQ(survivor->transform()->localPosition().y, plainY - 200);
}

}  // namespace

namespace {

TEST_F(HpChangerTest, TheServicePointShowsNumbersFromTheRunsPoolUntilTheRunEnds) {
  // Takes the fixture's pool out again, so the service point looks for the run's own pool.
  HpChangerFlow::ResetPool();
  HitStruct hit;
  hit.real_hit = -12;
  GameLogic::CreateHPChanger(nullptr, target, hit);
  EXPECT_EQ(HpChangerFlow::RunPool(), nullptr);  // outside a run: nothing shown

  engine::Ref<engine::GameObject> holder = engine::GameObject::Create("ReleaseManager");
  holder->AddComponent<ReleaseManager>();
  HpChangerManager* run = HpChangerFlow::RunPool();
  ASSERT_NE(run, nullptr);
  GameLogic::CreateHPChanger(nullptr, target, hit);
  GameLogic::CreateHPChanger(nullptr, target, hit);
  // Two and not three: the hit sent before the run existed was dropped, not kept for later.
  EXPECT_EQ(run->mUseList[HpChangerManager::kBattleKey].size(), 2u);
  auto* shown = run->mUseList[HpChangerManager::kBattleKey].front()->GetComponent<HpChangerMono>();
  EXPECT_EQ(shown->gongjiTxt->text(), "12");
  // The tear-down empties the pool and the canvas.
  holder->GetComponent<ReleaseManager>()->Release();
  // The pool object itself outlives Release and can still be read here; it goes away with its
  // holder below.
  EXPECT_TRUE(run->mEffectList.empty());
  Steps(1);
  // No child at all may remain, so the number template has to be gone too.
  EXPECT_EQ(canvas->transform()->childCount(), 0u);
  // A new run holder gets a pool of its own.
  engine::DestroyImmediate(holder.Get());
  EXPECT_EQ(HpChangerFlow::RunPool(), nullptr);
}

}  // namespace

namespace {

// The hit's kind and element names reach the number through the service
// point, which shows nothing new while more than 150 are in use.
TEST_F(HpChangerTest, TheServicePointNamesTheKindAndKeepsTheLimit) {
  HitStruct hs;
  hs.real_hit = -5;
  hs.type = HitType::Crit;
  hs.element = EElementType::eFire;
  GameLogic::CreateHPChanger(nullptr, target, hs);
  // A reference to the pool's own list, so the sizes read below follow each added object.
  auto& used = pool->mUseList[HpChangerManager::kBattleKey];
  ASSERT_EQ(used.size(), 1u);
  auto* shown = used[0]->GetComponent<HpChangerMono>();
  EXPECT_EQ(shown->element + " " + shown->type, "eFire Crit");
  // Plain objects are enough to fill the list, since the limit looks only at its length. The loop
  // stops at 151, the first length at which a new number is refused.
  while (used.size() <= static_cast<size_t>(HpChangerManager::kUseLimit))
    pool->UseSet(HpChangerManager::kBattleKey, engine::GameObject::Create("shown").Get());
  const size_t full = used.size();
  GameLogic::CreateHPChanger(nullptr, target, hs);
  EXPECT_EQ(used.size(), full);
}

}  // namespace
