// The development overlays and small view components in a running headless
// chapter: the attribute and damage overlays the scripts switch on, shown
// through the debug GUI; the older floating text; the target marker's base
// following its ring; the drone overlay's start.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "entity_view/DamageDisplay.h"
#include "entity_view/HPChanger.h"
#include "entity_view/ShowBabyAttr.h"
#include "entity_view/ShowHeroAttr.h"
#include "entity_view/TargetOffset.h"
#include "framework/driver/Updater.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screen.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/DebugGui.h"
#include "platform/widgets/Text.h"

namespace {

// Plays a live headless chapter frame by frame, switches an aid on through script code or by
// attaching its component, and then compares what was drawn or stored with the game's own state.
// Run changes the state, Step lets a frame draw it, and Shown reads the result, so a check on the
// GUI needs a Step between the change and the read. The GUI list describes the last frame, and the
// static game flags outlive a single test.
class DevOverlaysInGameTest : public InGameFixture {
 protected:
  // The flag is static, so a test that stops early with the overlay on would otherwise hand it to
  // the next test. It is cleared before the base class takes the game down.
  void TearDown() override {
    GameLogic::IsShowDamageDisplay = false;
    InGameFixture::TearDown();
  }
  // The assertions here return from this helper alone: after a script error the test is marked
  // failed, but the caller carries on with its next line.
  void Run(const std::string& code) {
    engine::LuaState* lua = LuaClient::GetMainState();
    ASSERT_NE(lua, nullptr);
    auto result = lua->DoString(code);
    ASSERT_TRUE(result.ok()) << result.error;
  }
  // The texts the debug GUI shows after the last frame.
  static std::vector<std::string> Shown() {
    // Copies the texts in list order, so the result stays usable after further frames, and callers
    // can rely on positions such as the overlay's header lines.
    std::vector<std::string> out;
    for (const engine::DebugGuiItem& item : engine::DebugGui::shown()) out.push_back(item.text);
    return out;
  }
  // Matches a whole line, not a part of it, so "HPValue: 100" is not found in "HPValue: 1000".
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(DevOverlaysInGameTest, TheScriptsAttributeOverlayListsTheHerosLiveNumbers) {
  EntityHero* hero = Hero();
  Run("GameLogic.ShowHeroStateList()");
  Step(2);
  auto* overlay = hero->gameObject()->GetComponent<ShowHeroAttr>();
  ASSERT_NE(overlay, nullptr);
  std::vector<std::string> texts = Shown();
  // Must hold before front() is called below, which is undefined on an empty list.
  ASSERT_FALSE(engine::DebugGui::shown().empty());
  const engine::DebugGuiItem& toggle = engine::DebugGui::shown().front();
  EXPECT_EQ(toggle.kind, engine::DebugGuiItem::Kind::Toggle);
  EXPECT_EQ(toggle.text, "主角属性");
  EXPECT_TRUE(toggle.on);
  // The area stands fWidth wide, 200 pixels in from the right edge.
  EXPECT_FLOAT_EQ(toggle.clip.x, static_cast<float>(engine::Screen::width()) - overlay->fWidth - 200);
  EXPECT_FLOAT_EQ(toggle.clip.width, overlay->fWidth);
  // Read with no Step since the overlay was drawn, so the hero's numbers are still those the texts
  // were made from.
  const auto& a = *hero->m_EntityData->attribute;
  EXPECT_TRUE(Has(texts, "名字: " + hero->gameObject()->name()));
  EXPECT_TRUE(Has(texts, "AttackValue: " + std::to_string(a.AttackValue.Value)));
  EXPECT_TRUE(Has(texts, "HPValue: " + std::to_string(a.HPValue.Value)));
  EXPECT_TRUE(Has(texts, "击杀: " + std::to_string(GameLogic::var_entitylist.size())));
  EXPECT_TRUE(Has(texts, "====== SPTag ======"));
  // A tag shows its whole value when it has one, else its percentage.
  hero->m_EntityData->ExcuteSkillTag("SP:FireDamage + 20%", false);
  hero->m_EntityData->ExcuteSkillTag("SP:DroneAttack = 3", false);
  // The tags were changed after the last draw, so one more frame is needed. "+ 20%" then reads as
  // 0.2 and "= 3" as 3.
  Step(1);
  texts = Shown();
  EXPECT_TRUE(Has(texts, "FireDamage: 0.2")) << testing::PrintToString(texts);
  EXPECT_TRUE(Has(texts, "DroneAttack: 3"));
  // The two tags changed above are the first and last names, so finding both shows that the list
  // is drawn from end to end.
  const auto tags = ShowHeroAttr::TagNames();
  EXPECT_EQ(tags.front(), "FireDamage");
  EXPECT_EQ(tags.back(), "DroneAttack");
  for (const auto& item : engine::DebugGui::shown())
    if (item.kind == engine::DebugGuiItem::Kind::Label) {
      EXPECT_EQ(item.fontSize, overlay->fontSize);
    }
  // The scripts' second call closes the list: only the toggle is left.
  Run("GameLogic.ShowHeroStateList()");
  Step(1);
  ASSERT_EQ(engine::DebugGui::shown().size(), 1u);
  EXPECT_FALSE(engine::DebugGui::shown().front().on);
}

TEST_F(DevOverlaysInGameTest, TheDamageOverlayShowsTheRunsDamageWhileTheScriptsAskForIt) {
  // Some damage is dealt first.
  StepUntil([] { return !DamageTrackerMgr::Instance().GetDisplayInfo().empty(); }, 1200);
  Run("GameLogic.IsShowDamageDisplay = true");
  // Looked up with no Step after the assignment, so the component has to be on the battle node by
  // the time the script returns.
  auto* overlay = GameNode::m_Battle()->GetComponent<DamageDisplay>();
  ASSERT_NE(overlay, nullptr);
  Step(1);
  const std::vector<std::string> texts = Shown();
  // Guards the four fixed header positions indexed below; damage rows may follow them.
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], GameNode::m_Battle()->name());
  // rfind with position 0 tests for a prefix. The figure after it depends on the fight, so it is
  // left open.
  EXPECT_EQ(texts[1].rfind("总伤害 : ", 0), 0u) << texts[1];
  EXPECT_EQ(texts[2].rfind("DPS : ", 0), 0u) << texts[2];
  EXPECT_EQ(texts[3], "----------------------");
  const engine::DebugGuiItem& label = engine::DebugGui::shown().front();
  EXPECT_EQ(label.fontSize, DamageDisplay::FontSize(engine::Screen::height()));
  EXPECT_TRUE(label.bold);
  EXPECT_EQ(label.color, engine::Color(0, 0, 0.5f, 1));
  // 700 in from the right and 500 wide leaves the same 200 pixel margin as the attribute overlay.
  EXPECT_FLOAT_EQ(label.clip.x, static_cast<float>(engine::Screen::width()) - 700);
  EXPECT_FLOAT_EQ(label.clip.width, 500);
  // Label sizes by screen height.
  const struct { int height, size; } sizes[] = {{1080, 27}, {720, 18}, {100, 2}, {39, 0}};
  // The sizes fit the height divided by 40 and rounded down: 1080 gives 27, 100 gives 2 and 39
  // gives 0.
  for (const auto& s : sizes) EXPECT_EQ(DamageDisplay::FontSize(s.height), s.size) << s.height;
  // Switched off, it shows nothing.
  Run("GameLogic.IsShowDamageDisplay = false");
  Step(1);
  EXPECT_TRUE(engine::DebugGui::shown().empty());
}

TEST_F(DevOverlaysInGameTest, TheOlderFloatingTextLivesByItsHitTypeAndShowsItsKind) {
  EntityHero* hero = Hero();
  struct Case {
    HitType type;
    EElementType element;
    int64_t value;
    // Seconds of Updater::AliveTime between Init and the object's end.
    float life;
    // Left empty where the text is not compared, as for the head shot.
    std::string text;
    engine::Color color;
    int fontScale;  // in halves of the template's size
  };
  const std::string shownMiss = "闪避";
  const Case cases[] = {
      {HitType::Normal, EElementType::eNone, -40, 0.6f, "-40", {1, 1, 1, 1}, 2},
      {HitType::Crit, EElementType::eNone, -90, 0.83f, "-90!", {1, 0, 0, 1}, 4},
      {HitType::HeadShot, EElementType::eNone, -90, 1.33f, "", {241.0f / 255, 37.0f / 255, 9.0f / 255, 1}, 3},
      {HitType::Add, EElementType::eNone, 25, 0.6f, "+25", {0, 1, 0, 1}, 2},
      {HitType::Miss, EElementType::eNone, 0, 0.6f, shownMiss, {1, 0.92f, 0.016f, 1}, 2},
      {HitType::Block, EElementType::eNone, -3, 0.6f, "-3", {0.5f, 0.5f, 0.5f, 1}, 2},
      {HitType::Normal, EElementType::eFire, -12, 0.6f, "-12", EntityData::ElementData().at(EElementType::eFire).color,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    engine::GameObject* number = engine::GameObject::Create("HPChanger").Get();
    number->AddComponent<engine::CanvasGroup>();
    // The child Text has to exist before HPChanger is added, because the changer is expected to
    // hold it as soon as AddComponent returns.
    engine::GameObject* child = engine::GameObject::Create("Text", number->transform()).Get();
    auto* text = child->AddComponent<engine::Text>();
    text->SetFontSize(20);
    auto* changer = number->AddComponent<HPChanger>();
    ASSERT_EQ(changer->text, text);
    HitStruct hit;
    hit.type = c.type;
    hit.element = c.element;
    hit.real_hit = c.value;
    changer->Init(hero, hit);
    const float start = Zek::Util::Updater::AliveTime();
    if (!c.text.empty()) {
      EXPECT_EQ(text->text(), c.text);
    }
    EXPECT_EQ(text->color(), c.color);
    // Halves keep the factor whole: the head shot's 3 gives 20 * 3 / 2 = 30, the crit's 4 gives
    // 40.
    EXPECT_EQ(text->fontSize(), 20 * c.fontScale / 2);
    EXPECT_EQ(changer->CurrentMoveCount, 14);
    EXPECT_GE(changer->OffsetX, -50);
    EXPECT_LE(changer->OffsetX, 50);
    // It drifts for 14 frames, then stands, and goes back to the pool at the
    // end of its life.
    const engine::Ref<engine::GameObject> held(number);
    // Stays at -1 while the number lives. If 200 frames pass without an end, the -1 fails the
    // lower bound after the loop.
    float ended = -1;
    for (int i = 0; i < 200 && ended < 0; ++i) {
      Step(1);
      if (held == nullptr || !held->activeSelf()) ended = Zek::Util::Updater::AliveTime() - start;
      // The 21st frame is past the 14 frames of drift yet before the shortest life ends. The
      // changer is read only while its object is still active.
      if (i == 20 && held != nullptr && held->activeSelf()) {
        EXPECT_EQ(changer->CurrentMoveCount, 0);
        // OffsetX is thus the whole sideways drift, not a step per frame.
        EXPECT_NEAR(changer->MoveAll.x, changer->OffsetX, 1e-3);
      }
    }
    EXPECT_GE(ended, c.life - 1e-4f);
    // An end is noticed only after a full frame, so a 0.6 s life may read as up to about 0.617 s.
    EXPECT_LE(ended, c.life + 1.0f / 60 + 1e-4f);
  }
}

TEST_F(DevOverlaysInGameTest, TheTargetMarkersBaseFollowsItsRing) {
  EntityHero* hero = Hero();
  ASSERT_NE(hero->TargetBlue, nullptr);
  ASSERT_NE(hero->TargetBlueBase, nullptr);
  auto* follow = hero->TargetBlueBase->GetComponent<TargetOffset>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->offset, engine::Vector3(0, 0, -0.1f));
  // Moves the ring well away from the hero, so a base that stayed where it was would fail.
  hero->TargetBlue->transform()->SetPosition(hero->position() + engine::Vector3(3, 0, 2));
  Step(1);
  // Compares with the ring's position after the frame, not the one set above, so the check still
  // holds if the ring itself moved.
  const engine::Vector3 d = hero->TargetBlueBase->transform()->position() -
                            (hero->TargetBlue->transform()->position() + engine::Vector3(0, 0, -0.1f));
  EXPECT_NEAR(d.x * d.x + d.y * d.y + d.z * d.z, 0, 1e-6);
}

TEST_F(DevOverlaysInGameTest, TheDroneOverlayTakesTheHerosDrones) {
  EntityHero* hero = Hero();
  const bool autoAttack = GameLogic::IsExtBabyAutoAttack;
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  // The static flag is needed only while the skill is added, and is put back before the assertion
  // that could leave the test.
  GameLogic::IsExtBabyAutoAttack = autoAttack;
  ASSERT_EQ(hero->mSurvivorBabys.size(), 1u);
  engine::GameObject* holder = engine::GameObject::Create("ShowBabyAttr").Get();
  auto* drones = holder->AddComponent<ShowBabyAttr>();
  Step(1);
  EXPECT_EQ(drones->babies.size(), hero->mSurvivorBabys.size());
  // Three switches, all off, although the hero has a single drone: their number does not follow
  // the drone count.
  EXPECT_EQ(drones->showEntities, std::vector<bool>(3, false));
}

// The developer setting (the plain preference "DevTools" at 1) puts the
// aids up at the hero's landing: the attribute and drone overlays on the
// hero, the damage overlay, and the lab talents it lists installed through
// the hero's talent test operation; without it none of them is there.
class DevSettingInGameTest : public InGameFixture {
 protected:
  // Left empty so that Land chooses when the game starts; a test has to call Land before it uses
  // the hero.
  void SetUp() override {}
  void TearDown() override {
    GameLogic::IsShowDamageDisplay = false;
    InGameFixture::TearDown();
  }
  void Land(bool devTools) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // Written between the game's start and the hero's landing, because the landing is when the
    // setting takes effect.
    engine::PlayerPrefs::SetString("DevTools", devTools ? "1" : "0");
    // Pairs of talent and level, so 101 is expected at 3 and 102 at 2. It is written even with the
    // setting off, which shows that the list alone installs nothing.
    engine::PlayerPrefs::SetString("DevLabTalents", "101:3;102:2");
    ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  }
};

TEST_F(DevSettingInGameTest, TheDeveloperSettingPutsTheOverlaysAndLabTalentsUpAtTheLanding) {
  ASSERT_NO_FATAL_FAILURE(Land(true));
  EntityHero* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_NE(hero->GetComponent<ShowHeroAttr>(), nullptr);
  EXPECT_NE(hero->GetComponent<ShowBabyAttr>(), nullptr);
  EXPECT_TRUE(GameLogic::IsShowDamageDisplay);
  EXPECT_EQ(hero->GetCurLabTalent(101), 3);
  EXPECT_EQ(hero->GetCurLabTalent(102), 2);
}

TEST_F(DevSettingInGameTest, WithoutItThePlayersRunHasNoneOfThem) {
  ASSERT_NO_FATAL_FAILURE(Land(false));
  EntityHero* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->GetComponent<ShowHeroAttr>(), nullptr);
  EXPECT_FALSE(GameLogic::IsShowDamageDisplay);
  EXPECT_EQ(hero->GetCurLabTalent(101), 0);
}

}  // namespace
