// The floating tips on the real effect pool with the game's tip templates:
// the skill tips' queue timeline (3.2 s apart, count back to 0 at 9.6 s),
// a forced tip outside the count, the tear-down's clear; the text tips'
// one note per text, its rise and hide, the still note, and the
// status-code table.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "framework/driver/Updater.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/window/TipsCtrl.h"
#include "ui/window/TipsManager.h"
#include "ui/window/TipsUICtrl.h"
#include "ui/window/TipsUIManager.h"

namespace {

using uitest::UiTest;

class TipsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    MakeScene();
    engine::Transform* root = engine::GameObject::Find("UIRoot")->transform();
    tips = engine::GameObject::Create("Tips", root->Find("InGame"))->transform();
    tipsUI = engine::GameObject::Create("FrontTips", root)->transform();
    Zek::Util::Updater::GetUpdater();
  }
  // The first line of every skill tip on show.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < tips->childCount(); ++i) {
      engine::GameObject* o = tips->GetChild(i)->gameObject();
      auto* ctrl = o->GetComponent<TipsCtrl>();
      if (o->activeInHierarchy() && ctrl != nullptr && !ctrl->bEnded) out.push_back(ctrl->text1->text());
    }
    return out;
  }
  engine::Transform *tips = nullptr, *tipsUI = nullptr;
};

TEST_F(TipsTest, SkillTipsComeOneAfterAnotherAndTheCountReturnsToZero) {
  TipsManager& m = TipsManager::Instance();
  m.Show("A", "first");
  m.Show("B", "second");
  m.Show("C", "third");
  EXPECT_EQ(m.tipsCount, 3);
  EXPECT_EQ(m.mCacheList.size(), 2u);
  ASSERT_EQ(Shown(), std::vector<std::string>{"A"});
  // When each tip first shows, in frames of 1/60 s.
  std::map<std::string, int> firstSeen{{"A", 0}};
  int zeroAt = -1;
  for (int frame = 1; frame <= 640; ++frame) {
    Steps(1);
    for (const std::string& t : Shown()) firstSeen.emplace(t, frame);
    if (zeroAt < 0 && m.tipsCount == 0) zeroAt = frame;
  }
  // A tip started during a frame counts from the next one: a frame per hop.
  ASSERT_EQ(firstSeen.size(), 3u);
  EXPECT_NEAR(firstSeen["B"] / 60.0, 3.2, 2.5 / 60);
  EXPECT_NEAR(firstSeen["C"] / 60.0, 6.4, 3.5 / 60);
  EXPECT_NEAR(zeroAt / 60.0, 9.6, 4.5 / 60);
  EXPECT_TRUE(Shown().empty());
  // The second text line came from the queue with its first.
  EXPECT_TRUE(m.mCacheList.empty());
}

TEST_F(TipsTest, AForcedTipStandsOutsideTheCountAndClearDropsEverything) {
  TipsManager& m = TipsManager::Instance();
  m.Show("A", "counted");
  Steps(30);
  m.ShowMust("F", "forced");
  EXPECT_EQ(m.tipsCount, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "F"}));
  // A's release at 3.2 s brings the count to 0; F's release (0.5 s later)
  // finds nothing to lower.
  Steps(3 * 60 - 30 + 13);
  EXPECT_EQ(m.tipsCount, 0);
  Steps(60);
  EXPECT_EQ(m.tipsCount, 0);

  m.Show("X", "");
  m.Show("Y", "");
  m.Show("Z", "");
  m.Clear();
  Steps(1);
  EXPECT_EQ(m.tipsCount, 0);
  EXPECT_TRUE(m.mCacheList.empty());
  EXPECT_TRUE(Shown().empty());
  Steps(8 * 60);
  EXPECT_TRUE(Shown().empty()) << "the dropped tips never show";
}

TEST_F(TipsTest, TheSkillTipNamesTheSkill) {
  TipsManager::Instance().ShowSkill(1001);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], LanguageManager::Instance().GetSkillName(1001));
}

TEST_F(TipsTest, ATextKeepsOneNoteThatRestartsAndHides) {
  TipsUIManager& m = TipsUIManager::Instance();
  m.Show("no gold");
  ASSERT_EQ(m.mList.size(), 1u);
  TipsUICtrl* note = m.mList["no gold"].Get();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->transform()->parent(), tipsUI);
  Steps(45);
  EXPECT_GT(note->transform()->localPosition().y, 50.0f);
  EXPECT_LT(note->canvasgroup->alpha(), 1.0f);
  // Again within 1.5 s, in red: the same note from the start, still white.
  m.Show("no gold", engine::Color{1, 0, 0, 1});
  EXPECT_EQ(m.mList.size(), 1u);
  EXPECT_LT(note->transform()->localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(note->canvasgroup->alpha(), 1.0f);
  EXPECT_EQ(note->text1->color().g, 1.0f);
  m.Show("other");
  EXPECT_EQ(m.mList.size(), 2u);
  EXPECT_NE(m.mList["other"].Get(), note);
  Steps(80);
  EXPECT_TRUE(note->gameObject()->activeSelf()) << "restarted 1.33 s ago";
  EXPECT_NEAR(note->transform()->localPosition().y, 100.0f, 1.0f);
  Steps(20);
  EXPECT_FALSE(note->gameObject()->activeSelf());

  // The still note stands at half the UI width for 1 s, outside the list.
  m.Show("still", 200.0f);
  EXPECT_EQ(m.mList.size(), 2u);
  Steps(55);
  bool shown = false;
  for (size_t i = 0; i < tipsUI->childCount(); ++i) {
    engine::GameObject* o = tipsUI->GetChild(i)->gameObject();
    if (o->activeSelf() && o->GetComponent<TipsUICtrl>()->text1->text() == "still") shown = true;
  }
  EXPECT_TRUE(shown);
  Steps(10);
  for (size_t i = 0; i < tipsUI->childCount(); ++i) EXPECT_FALSE(tipsUI->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(TipsTest, StatusCodesPickTheirTips) {
  struct Case {
    int32_t code, type;
    std::optional<ETips> tip;
  };
  for (const Case& c :
       {Case{1, 1, ETips::Tips_MailAlreadyGot}, Case{1, 2, ETips::Tips_NetError},
        Case{10, 0, ETips::Tips_EquipMaterialNotEnough}, Case{8, 1, ETips::Tips_GoldNotEnough},
        Case{8, 2, ETips::Tips_DiamondNotEnough}, Case{8, 3, ETips::Tips_KeyNotEnough}, Case{8, 4, std::nullopt},
        Case{7, 0, ETips::Tips_NetError}, Case{2001, 0, ETips::Tips_AlreadyBuy},
        Case{3006, 5, ETips::Tips_CombineError}, Case{65536 + 1000, 0, ETips::Tips_GoldNotEnough}}) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.type));
    EXPECT_EQ(TipsUIManager::TipOfCode(c.code, c.type), c.tip);
  }
  EXPECT_EQ(ETipsName(1020), "Tips_BlackShopBuy");
  EXPECT_EQ(ETipsName(1008), std::nullopt);
  TipsUIManager& m = TipsUIManager::Instance();
  m.ShowCode(8, 4);
  EXPECT_TRUE(m.mList.empty());
  m.ShowCode(7, 0);
  ASSERT_EQ(m.mList.size(), 1u);
  EXPECT_EQ(m.mList.begin()->first, LanguageManager::Instance().GetLanguageByTID("Tips_NetError"));
}

}  // namespace
