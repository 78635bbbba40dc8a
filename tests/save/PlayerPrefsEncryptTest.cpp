// The encrypted preference layer: stored keys and values against values
// computed outside the project, the typed getters' rules and the daily count.
#include <gtest/gtest.h>

#include <string>

#include "SaveTestSupport.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/prefs/SaveSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/DailyPassTracker.h"
#include "save/PlayerPrefsMgr.h"

namespace {

class PlayerPrefsEncryptTest : public savetest::SaveTest {};

// Expected values made with the openssl command line from the default
// settings (key text "Rm9vbWZhbGxQcmVmc0tleTIwMjRBRVMx", IV text
// "UmZQcmVmc0luaXRWZWMxNg=="), in a C locale:
//   K=$(printf 'Rm9vbWZhbGxQcmVmc0tleTIwMjRBRVMx' | xxd -p -c 64)
//   IV=$(printf 'UmZQcmVmc0luaXRWZWMxNg==' | base64 -d | xxd -p -c 64)
//   enc() { { printf '%s' "$1"; head -c $(( (16 - ${#1} % 16) % 16 )) /dev/zero; } |
//           openssl enc -aes-256-cbc -K $K -iv $IV -nopad | base64 -w0; }
//   enc 2; enc -1; enc True; enc 0123456789abcdef; enc 0123456789abcdefg; enc héllo
//   printf '%s' LocalLanguage | openssl md5
TEST_F(PlayerPrefsEncryptTest, StoredKeysAndValuesMatchOpenssl) {
  struct Case {
    const char* value;
    const char* stored;
  };
  const Case cases[] = {
      {"2", "VplbVhK+RSFfVhElxZxU4g=="},
      {"-1", "NNLwmS4GosD/CtwM1iQgrw=="},
      {"True", "0Rs4kwA0E9t0LyBZ0FGsuw=="},
      {"0123456789abcdef", "HJ3uqQLdmhcapluaR/VexQ=="},                       // a whole block: no padding
      {"0123456789abcdefg", "HJ3uqQLdmhcapluaR/VexZlUDGdQhOz/zqUvR367m+0="},  // 15 zero bytes
      {"h\xC3\xA9llo", "XNVAYtLyInp/HGh8S/HKpw=="},                           // UTF-8 bytes
      {"", ""},                                                               // no bytes at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PlayerPrefsEncrypt::Encrypt(c.value), c.stored);
    EXPECT_EQ(PlayerPrefsEncrypt::Decrypt(c.stored).value_or("<none>"), c.value);
  }
  EXPECT_EQ(PlayerPrefsEncrypt::GetHash("LocalLanguage"), "7dd8076b9531e64b4cc28a41ed494544");
  EXPECT_EQ(PlayerPrefsEncrypt::GetHash("locallanguage"), "c2bac27fabc9339d820ed32a65479a71");

  PlayerPrefsEncrypt::SetInt("LocalLanguage", 2);
  EXPECT_EQ(engine::PlayerPrefs::GetString("7dd8076b9531e64b4cc28a41ed494544", "?"), "VplbVhK+RSFfVhElxZxU4g==");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalLanguage"));
  EXPECT_FALSE(PlayerPrefsEncrypt::HasKey("locallanguage"));  // case makes another key
}

TEST_F(PlayerPrefsEncryptTest, TypedGettersUseDefaultsOnlyForAbsentKeys) {
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("LocalLanguage", -1), -1);
  PlayerPrefsEncrypt::SetInt("LocalLanguage", 2);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("LocalLanguage", -1), 2);

  PlayerPrefsEncrypt::SetLong("Currency_Key_Time", -1234567890123LL);
  EXPECT_EQ(PlayerPrefsEncrypt::GetLong("Currency_Key_Time", 0), -1234567890123LL);
  PlayerPrefsEncrypt::SetULong("big", 18446744073709551615ULL);
  EXPECT_EQ(PlayerPrefsEncrypt::GetULong("big", 0), 18446744073709551615ULL);
  PlayerPrefsEncrypt::SetUInt("u", 4000000000U);
  EXPECT_EQ(PlayerPrefsEncrypt::GetUInt("u", 0), 4000000000U);
  PlayerPrefsEncrypt::SetFloat("f", 0.1f);
  EXPECT_EQ(PlayerPrefsEncrypt::GetFloat("f", 0), 0.1f);
  PlayerPrefsEncrypt::SetBool("Sound", false);
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Sound", true));

  // A stored text that does not parse as the asked type gives 0 or false,
  // not the default.
  struct Case {
    const char* stored;
    int32_t asInt;
    bool asBool;
    float asFloat;
  };
  const Case cases[] = {
      {"1", 1, false, 1.0f},  // "1" is not a bool text
      {"true", 0, true, 0.0f},    {"FALSE", 0, false, 0.0f},
      {" 42 ", 42, false, 42.0f}, {"2147483648", 0, false, 2147483648.0f},  // beyond 32 bits
      {"1.5", 0, false, 1.5f},    {"x", 0, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefsEncrypt::SetString("k", c.stored);
    EXPECT_EQ(PlayerPrefsEncrypt::GetInt("k", 77), c.asInt);
    EXPECT_EQ(PlayerPrefsEncrypt::GetBool("k", true), c.asBool);
    EXPECT_EQ(PlayerPrefsEncrypt::GetFloat("k", 7.0f), c.asFloat);
  }
}

TEST_F(PlayerPrefsEncryptTest, GetStringComparesWithTheDefaultText) {
  PlayerPrefsEncrypt::SetString("s", "");
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("s", "x"), "");  // stored as the empty Base64 text
  PlayerPrefsEncrypt::SetString("s", "x");
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("s", "x"), "x");
  PlayerPrefsEncrypt::SetString("s", "a value of more than sixteen characters");
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("s", "x"), "a value of more than sixteen characters");
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("absent", "dflt"), "dflt");

  // A stored value that is not Base64 or not whole blocks answers the default.
  engine::PlayerPrefs::SetString(PlayerPrefsEncrypt::GetHash("broken"), "not base64!");
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("broken", "d"), "d");
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("broken", 9), 9);
  engine::PlayerPrefs::SetString(PlayerPrefsEncrypt::GetHash("broken"), "AAAA");
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("broken", 9), 9);

  PlayerPrefsEncrypt::DeleteKey("s");
  EXPECT_FALSE(PlayerPrefsEncrypt::HasKey("s"));
}

TEST_F(PlayerPrefsEncryptTest, KeySettingsChangeTheStoredValues) {
  PlayerPrefsEncrypt::SetInt("n", 5);
  const std::string before = engine::PlayerPrefs::GetString(PlayerPrefsEncrypt::GetHash("n"), "");
  SaveSettings::SetPrefsKey("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef");
  EXPECT_NE(PlayerPrefsEncrypt::Encrypt("5"), before);
  SaveSettings::SetPrefsKey("");
  EXPECT_EQ(PlayerPrefsEncrypt::Encrypt("5"), before);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("n", 0), 5);
}

TEST_F(PlayerPrefsEncryptTest, DailyCountResetsOncePerUtcDay) {
  const int64_t today = DailyPassTracker::TodayUtcMidnight();
  // Yesterday's midnight, as the round-trip form stores it.
  PlayerPrefsEncrypt::SetString(DailyPassTracker::LastResetTimeKey, DailyPassTracker::FormatRoundTrip(today - 86400));
  PlayerPrefsEncrypt::SetInt(DailyPassTracker::PassCountKey, 4);
  EXPECT_EQ(DailyPassTracker::GetDailyPassCount(), 0);
  EXPECT_EQ(PlayerPrefsEncrypt::GetString(DailyPassTracker::LastResetTimeKey, ""),
            DailyPassTracker::FormatRoundTrip(today));

  // Later the same day the count is kept, whatever the device's time zone.
  DailyPassTracker::IncrementDailyPassCount();
  DailyPassTracker::IncrementDailyPassCount();
  EXPECT_EQ(DailyPassTracker::GetDailyPassCount(), 2);

  // A stored text that is not a date: today's date is stored, the count kept.
  PlayerPrefsEncrypt::SetString(DailyPassTracker::LastResetTimeKey, "not a date");
  EXPECT_EQ(DailyPassTracker::GetDailyPassCount(), 2);
  EXPECT_EQ(PlayerPrefsEncrypt::GetString(DailyPassTracker::LastResetTimeKey, ""),
            DailyPassTracker::FormatRoundTrip(today));
}

TEST_F(PlayerPrefsEncryptTest, PlayTimeCounterFlushesItsValue) {
  PlayerPrefsEncrypt::SetInt("PlayerPrefsMgr_gametime", 12);
  PlayerPrefsMgr mgr;
  EXPECT_EQ(mgr.gametime.value, 12);
  EXPECT_EQ(mgr.apptime.value, 0);
  mgr.gametime.value += 3;
  mgr.gametime.flush();
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("PlayerPrefsMgr_gametime", 0), 15);
  EXPECT_FALSE(PlayerPrefsEncrypt::HasKey("PlayerPrefsMgr_apptime"));
}

}  // namespace
