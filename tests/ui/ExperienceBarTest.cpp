// The hero's experience bar asks for the skill choices of its level-ups once
// it has shown them: one request for a gain that crosses several levels, one
// for gains that come while the bar still moves (however many), none for a
// gain that stays within a level.
#include <algorithm>
#include <map>

#include "UiFixture.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "support/RunHero.h"
#include "ui/ProgressAniManager.h"

namespace {

using uitest::UiTest;

class ExperienceBarTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Facade::Instance();
  }
  // The requests heard so far, by their counts.
  std::vector<int32_t> Requests() const {
    std::vector<int32_t> out;
    for (const Notification& n : scripts) {
      if (n.Name != "BATTLE_SKILL_CHOOSE_START") continue;
      const auto* count = std::any_cast<int32_t>(&n.Body);
      out.push_back(count != nullptr ? *count : -1);
    }
    return out;
  }
  const std::map<int32_t, float> needs_{{1, 70}, {2, 100}, {3, 130}, {4, 160}};
};

TEST_F(ExperienceBarTest, LevelUpsAskForTheirChoicesOnceTheBarHasShownThem) {
  struct Case {
    const char* name;
    std::vector<float> gains;
    int32_t level;
    std::vector<int32_t> requests;
  };
  const Case cases[] = {
      {"within a level", {30}, 1, {}},
      {"one level", {75}, 2, {1}},
      {"two levels in one gain", {70 + 100 + 10}, 3, {2}},
      {"a second gain while the bar moves", {70, 100}, 3, {2}},
      // Kills in quick succession: the wait is the bar's own animation, not
      // half a second for every gain.
      {"twenty small gains", std::vector<float>(20, 5), 2, {1}},
  };
  for (const Case& c : cases) {
    scripts.clear();
    ProgressAniManager bar;
    bar.Init(1, 0, needs_);
    for (float gain : c.gains) bar.Play(gain);
    EXPECT_EQ(bar.currentlevel, c.level) << c.name;
    Steps(5, 0.02f);
    EXPECT_TRUE(Requests().empty()) << c.name << ": asked before the bar has shown the gain";
    Steps(100, 0.02f);
    EXPECT_EQ(Requests(), c.requests) << c.name;
  }
  // A bar that stops does not ask afterwards.
  scripts.clear();
  {
    ProgressAniManager bar;
    bar.Init(1, 0, needs_);
    bar.Play(80);
    bar.Deinit();
  }
  Steps(100, 0.02f);
  EXPECT_TRUE(Requests().empty());
}

// A survivor-style run's bar moves at once, and its level-ups ask for their
// choices at once too, one request per gain that levels.
TEST_F(ExperienceBarTest, ASurvivorGainAsksForItsChoicesAtOnce) {
  struct Case {
    const char* name;
    std::vector<float> gains;
    int32_t level;
    std::vector<int32_t> requests;
  };
  const Case cases[] = {
      {"within a level", {30}, 1, {}},
      {"two levels in one gain", {70 + 100 + 10}, 3, {2}},
      {"two gains that level", {75, 100}, 3, {1, 1}},
  };
  for (const Case& c : cases) {
    scripts.clear();
    ProgressAniManager bar;
    bar.Init(1, 0, needs_);
    for (float gain : c.gains) bar.PlayInSurvivor(gain);
    EXPECT_EQ(bar.currentlevel, c.level) << c.name;
    EXPECT_EQ(Requests(), c.requests) << c.name;
    Steps(100, 0.02f);
    EXPECT_EQ(Requests(), c.requests) << c.name << ": asked again later";
  }
}

// A gain past the table's last level, across a level the table lacks or past
// the hero's highest level ends the bar there instead of looping on.
TEST_F(ExperienceBarTest, AGainStopsAtTheLastLevelTheBarCanShow) {
  struct Case {
    const char* name;
    std::map<int32_t, float> needs;
    int32_t heroMaxLevel;  // 0: no hero
    int32_t level;
    std::vector<int32_t> requests;
  };
  const Case cases[] = {
      {"past the table's end", needs_, 0, 4, {3}},
      {"a level missing from the table", {{1, 70}, {3, 130}, {4, 160}}, 0, 1, {}},
      {"past the hero's highest level", needs_, 3, 3, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scripts.clear();
    engine::Ref<engine::GameObject> heroObject;
    if (c.heroMaxLevel > 0) {
      heroObject = engine::GameObject::Create("hero");
      EntityBase* hero = roomfall::test::SetRunHero(heroObject.Get());
      hero->m_EntityData = std::make_unique<EntityData>();
      hero->m_EntityData->MaxLevel = c.heroMaxLevel;
    }
    ProgressAniManager bar;
    std::vector<ProgressAniManager::TransferData> shown;
    bar.SetUpdate([&](const ProgressAniManager::TransferData& t) { shown.push_back(t); });
    bar.Init(1, 0, c.needs);
    bar.Play(100000);
    EXPECT_EQ(bar.currentlevel, c.level);
    Steps(200, 0.02f);
    EXPECT_EQ(Requests(), c.requests);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().isend);
    EXPECT_EQ(shown.back().currentlevel, c.level);
    EXPECT_EQ(bar.animationTime, 0);
    if (heroObject) {
      roomfall::test::SetRunHero(nullptr);
      engine::Destroy(heroObject.Get());
      Steps(1);
    }
  }
}

}  // namespace
