// Utils::GetTimeGo on the language table: the unit chosen by the span's
// components, the count, and the current language's text.
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Zek::Util::Utils;

class TimeGoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string csv =
        "TID,CN_s,CN_t,EN,FR,DE,ID,JP,KR,PT_BR,RU,ES_ES\n"
        "几年前,,,%s1 years ago,,,,,,,,\n"
        "几月前,,,%s1 months ago,,,,,,,,\n"
        "几天前,,,%s1 days ago,,,,,,,,\n"
        "几小时前,,,%s1 hours ago,,,,,,,,\n"
        "几分钟前,,,%s1 minutes ago,,,,,,,,\n"
        "几秒前,,,%s1 seconds ago,,,,,,,,\n";
    roomfall::test::ServeCompiledTables({{"Language_lauguage", csv}});
  }
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::PlayerPrefs::SetFile({});
    LanguageManager::SetDeviceLanguage(LanguageManager::English);
    LanguageManager::ResetInstance();
  }
  void TearDown() override {
    LanguageManager::ResetInstance();
    engine::Log::SetConsole(true);
  }
  // The text for a stamp `ago` seconds before now (read again when the clock
  // ticked over meanwhile).
  static std::string Ago(double ago) {
    for (;;) {
      int64_t now = Utils::GetTimeStamp();
      std::string text = Utils::GetTimeGo(static_cast<double>(now) - ago);
      if (Utils::GetTimeStamp() == now) return text;
    }
  }
};

TEST_F(TimeGoTest, UnitAndCountFollowTheSpan) {
  constexpr double kDay = 86400;
  struct Case {
    double ago;
    const char* text;
  };
  const Case cases[] = {
      {400 * kDay, "1 years ago"},   {800 * kDay, "2 years ago"}, {365 * kDay, "1 years ago"},
      {364 * kDay, "12 months ago"}, {45 * kDay, "1 months ago"}, {30 * kDay, "1 months ago"},
      {29 * kDay, "29 days ago"},    {1 * kDay, "1 days ago"},    {kDay - 1, "23 hours ago"},
      {3600, "1 hours ago"},         {3599, "59 minutes ago"},    {90, "1 minutes ago"},
      {60, "1 minutes ago"},         {59, "59 seconds ago"},      {30, "30 seconds ago"},
      {0, "0 seconds ago"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ago(c.ago), c.text) << c.ago;
  // A stamp in the future: minutes below 1, so seconds, 0 or below.
  EXPECT_EQ(Ago(-30), "-30 seconds ago");
  EXPECT_EQ(Ago(-120), "0 seconds ago");
}

}  // namespace
