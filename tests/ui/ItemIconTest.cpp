// The item icon on its template, as the UI object supply makes it: counts
// of stackable and single items, the revive caption, currency icons, the
// count's font size by width, payloads of the wrong kind, entries of other
// kinds, and the click.
#include "UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "tables/TableSource.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/UIResourceCreator.h"

namespace {

using uitest::UiTest;
using ItemIconTestType = TableTool::PropType;
const std::filesystem::path kItemIconTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class ItemIconTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kItemIconTestContent);
    TableTool::TableSource::SetContentRoot(kItemIconTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    // Collects reports so tests can compare them. Sprite lookups are left out, so a missing
    // picture does not count as an error of the icon.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      if (tag != "ResourceManager.GetSprite") reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    // Fetched after the content roots and language are set, since the icon is built from its
    // template and shows translated text. The fixture keeps a plain pointer and does not delete
    // the icon.
    icon = UIResourceCreator::Instance().GetPropOneEquip();
    ASSERT_NE(icon, nullptr);
  }
  static RewardEntry Entry(ItemIconTestType type, int id, int count) {
    RewardEntry e;
    e.type = type;
    e.id = id;
    e.count = count;
    return e;
  }
  PropOneEquip* icon = nullptr;
  std::vector<std::string> reports;
};

TEST_F(ItemIconTest, EntriesDrawTheirCountCaptionAndIcon) {
  struct Case {
    RewardEntry entry;
    const char* count;
    const char* caption;
    bool iconShown;
  };
  // One icon is reused for all cases, so each draw must also undo the last: count 0 has to clear
  // the "x5" before it. Currencies show their count even at 1, while a single piece of equipment
  // shows none. Currency 4 swaps its picture for a caption.
  for (const Case& c : {Case{Entry(ItemIconTestType::eEquip, 141010, 1), "", "", true},   // a single bow: no count
                        Case{Entry(ItemIconTestType::eEquip, 30101, 5), "x5", "", true},  // stackable scrolls
                        Case{Entry(ItemIconTestType::eEquip, 30101, 0), "", "", true},
                        Case{Entry(ItemIconTestType::eCurrency, 1, 250), "x250", "", true},
                        Case{Entry(ItemIconTestType::eCurrency, 4, 1), "x1", "Revive", false}}) {
    SCOPED_TRACE(std::to_string(c.entry.id) + " x" + std::to_string(c.entry.count));
    icon->InitProp(c.entry);
    EXPECT_EQ(icon->Text_Value->text(), c.count);
    EXPECT_EQ(icon->Text_Content->text(), c.caption);
    EXPECT_EQ(icon->Image_Icon->enabled(), c.iconShown);
  }
  // The count of the last entry, not the 250 of the currency drawn before it.
  EXPECT_EQ(icon->gold, 1);
  // Currencies draw their icon at 100 x 100 and no slot mark or gold frame.
  icon->InitCurrency(1, 50);
  EXPECT_EQ(icon->Image_Icon->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta(),
            engine::Vector2(100, 100));
  EXPECT_FALSE(icon->Image_Type->gameObject()->activeSelf());
  EXPECT_FALSE(icon->Image_QualityGold->gameObject()->activeSelf());
  // Equipment draws its picture at the size the icon woke with.
  icon->InitEquip(141010, 1);
  // The currency above left the picture at 100 x 100, so this shows that equipment puts the size
  // back to the stored 96 x 96.
  EXPECT_EQ(icon->Image_Icon->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta(), icon->ImageSize);
  EXPECT_EQ(icon->ImageSize, engine::Vector2(96, 96));
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ItemIconTest, TheCountsFontFollowsTheIconsWidth) {
  // The size is a fifth of the width: 150 / 5 = 30, 100 / 5 = 20, 120 / 5 = 24. The smallest size
  // for best fit is half of that, so 15, 10 and 12, and the largest is the size itself.
  for (auto [width, size] : {std::pair{150.0f, 30}, std::pair{100.0f, 20}, std::pair{120.0f, 24}}) {
    icon->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({width, width});
    // The font is worked out while drawing, so the new width must be set first.
    icon->InitCurrency(1, 5);
    EXPECT_EQ(icon->Text_Value->fontSize(), size) << width;
    EXPECT_EQ(icon->Text_Value->resizeTextMinSize(), size / 2) << width;
    EXPECT_EQ(icon->Text_Value->resizeTextMaxSize(), size) << width;
  }
}

TEST_F(ItemIconTest, AMismatchedPayloadIsReportedAndAnotherKindKeepsTheIcon) {
  // A good draw first: its "x7" is what must survive the two bad payloads, whose counts are 9 and
  // 1.
  icon->InitCurrency(1, 7);
  // The type selects the reader, and the payload must hold the matching struct. Here the two
  // disagree in each direction, which gives one report per call.
  icon->Init({ItemIconTestType::eEquip, PropOneEquip::CurrencyData{1, 9}});
  icon->Init({ItemIconTestType::eCurrency, PropOneEquip::EquipData{141010, 1}});
  EXPECT_EQ(reports, (std::vector<std::string>{"PropOneEquip: OnInit data.data is not a EquipData.",
                                               "PropOneEquip: OnInit data.data is not a CurrencyData."}));
  EXPECT_EQ(icon->Text_Value->text(), "x7");  // drawn no further
  // Sets a valid currency record again, so that the card entry can be seen to leave both the
  // record and the text alone.
  icon->InitCurrency(1, 7);
  icon->InitProp(Entry(ItemIconTestType::eCard, 5, 3));
  EXPECT_EQ(icon->data->type, ItemIconTestType::eCurrency);
  EXPECT_EQ(icon->Text_Value->text(), "x7");
}

TEST_F(ItemIconTest, AClickHandsTheIconAndItsRecordToTheListener) {
  std::vector<int32_t> clicked;
  // std::get throws if the record holds another kind of payload, so this also checks that the
  // click passes on the equipment record InitEquip stored.
  icon->OnClickEvent = [&](PropOneBase* which, const PropOneBase::Transfer& record) {
    EXPECT_EQ(which, icon);
    clicked.push_back(std::get<PropOneEquip::EquipData>(record.data).id);
  };
  icon->InitEquip(141010, 1);
  icon->mButton->onClick().Invoke();
  EXPECT_EQ(clicked, std::vector<int32_t>{141010});
  // Disabling acts on the button component itself.
  icon->SetButtonEnable(false);
  EXPECT_FALSE(icon->mButton->enabled());
}

}  // namespace
