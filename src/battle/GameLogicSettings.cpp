// GameLogic's small settings and per-day counters in the preferences, and
// the services that only the scripts call.
#include <algorithm>
#include <filesystem>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/RectTransform.h"
#include "save/DailyPassTracker.h"

namespace {
// These strings are the names the values are stored under, and UpdateDiffcultValue compares
// incoming keys with them. Renaming one orphans its saved value.
constexpr const char* kDayKey = "Diffcult_DayOfYear";
constexpr const char* kIsPayKey = "Diffcult_Today_IsPay";
constexpr const char* kPlayCountKey = "Diffcult_Today_PlayCount";
constexpr const char* kStagePassKey = "Diffcult_Today_Stage_Pass";
}  // namespace

int32_t GameLogic::AdventureMode() { return engine::PlayerPrefs::GetInt("GameLogic.AdventureMode", 1000); }
void GameLogic::SetAdventureMode(int32_t value) { engine::PlayerPrefs::SetInt("GameLogic.AdventureMode", value); }
int32_t GameLogic::Main_Stage() { return engine::PlayerPrefs::GetInt("GameLogic.Main_Stage", 0); }
void GameLogic::SetMain_Stage(int32_t value) { engine::PlayerPrefs::SetInt("GameLogic.Main_Stage", value); }

// The default 6 is the same table entry UpdateResolution falls back to for an unknown quality.
int32_t GameLogic::QualityID() { return PlayerPrefsEncrypt::GetInt(QualityString, 6); }
void GameLogic::SetQualityID(int32_t value) { PlayerPrefsEncrypt::SetInt(QualityString, value); }

bool GameLogic::GetShake() { return PlayerPrefsEncrypt::GetBool("Shake", true); }
void GameLogic::SetShake(bool shake) { PlayerPrefsEncrypt::SetBool("Shake", shake); }

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so the leap day falls last and one formula fits the month
  // lengths. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
  // 135080 - 719468 gives 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
// The civil year of a day count from 1970-01-01.
int64_t YearOfDays(int64_t z) {
  z += 719468;
  // Division truncates toward zero, so a negative count is shifted first to land in the era below
  // it.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so one is added back: day 0 gives era 4, yoe
  // 369 and month 1, hence 1970.
  return yoe + era * 400 + (m <= 2 ? 1 : 0);
}
}  // namespace

int32_t GameLogic::GetDayInYearFromTimeStamp(int64_t timeStamp) {
  // Rounds down for negative stamps too: -1 becomes day -1, where plain division would give day 0.
  const int64_t days = timeStamp >= 0 ? timeStamp / 86400 : -((-timeStamp + 86399) / 86400);
  // Adding 1 makes January 1 day 1, so the result runs from 1 to 366 and is never 0.
  return static_cast<int32_t>(days - DaysFromCivil(YearOfDays(days), 1, 1) + 1);
}

void GameLogic::UpdateDiffcultValue(const std::string& key, int32_t value) {
  const int32_t today = GetDayInYearFromTimeStamp(Zek::Util::Utils::GetLocalTime());
  // With nothing stored the day reads as 0, which no real day equals, so the first call also
  // resets. The reset runs before the key is checked, so a call with an unrelated key can trigger
  // it.
  if (PlayerPrefsEncrypt::GetInt(kDayKey, 0) != today) {
    PlayerPrefsEncrypt::SetInt(kIsPayKey, 0);
    PlayerPrefsEncrypt::SetInt(kPlayCountKey, 1);
    PlayerPrefsEncrypt::SetInt(kDayKey, today);
    PlayerPrefsEncrypt::SetInt(kStagePassKey, 0);
    // On the day's first call a play count is stored as 2, whatever was passed, because the reset
    // has just set it to 1.
    if (key == kPlayCountKey) value = 2;
  }
  if (key.find("Diffcult_") == std::string::npos) return;
  // Going from 6 to 7, or 12 to 13, clears the stage pass and pay values. Sending 7 again does
  // not, since the stored count must be lower than the new one.
  if (key == kPlayCountKey && value % 6 == 1 && PlayerPrefsEncrypt::GetInt(kPlayCountKey, 1) < value) {
    PlayerPrefsEncrypt::SetInt(kStagePassKey, 0);
    PlayerPrefsEncrypt::SetInt(kIsPayKey, 0);
  }
  PlayerPrefsEncrypt::SetInt(key, value);
  PlayerPrefsEncrypt::Save();
}

int32_t GameLogic::GetDailyPassCount() { return DailyPassTracker::GetDailyPassCount(); }

void GameLogic::SetCrashReportMeta(const std::string& key, const std::string& value) {
  // Values up to 1023 bytes pass whole; longer ones are cut to their first 1000.
  ServiceLink::Get().SetCrashReportMeta(key, value.size() >= 1024 ? value.substr(0, 1000) : value);
}

void GameLogic::OpenURL(const std::string& url) {
  // The system's browser is only for the engine's editor on a Mac (platform
  // code 0), which this program never is.
  ServiceLink::Get().ShowWebView(url);
}

void GameLogic::OpenURLToAppStore() { ServiceLink::Get().RequestStoreReview(); }

std::map<std::string, std::vector<std::string>> GameLogic::HandleStageNameList() {
  std::map<std::string, std::vector<std::string>> out;
  constexpr size_t kSuffix = 16;  // "/streamingAssets"
  // A shorter path would make the unsigned subtraction below wrap around.
  if (streamingAssetsPath.size() < kSuffix) return out;
  const std::filesystem::path root =
      streamingAssetsPath.substr(0, streamingAssetsPath.size() - kSuffix) + "/GameData/game/map/tiled/elevel";
  // With an error code, a folder that cannot be opened yields no entries instead of throwing, so a
  // missing root gives an empty map.
  std::error_code ec;
  for (const auto& dir : std::filesystem::directory_iterator(root, ec)) {
    if (!dir.is_directory(ec)) continue;
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dir.path(), ec)) {
      if (!file.is_regular_file(ec)) continue;
      const std::string name = file.path().filename().string();
      // The length test keeps the four-character cut below from underflowing; "L101.txt" is listed
      // as "L101".
      if (name.empty() || name.front() != 'L' || name.back() == 'a' || name.size() < 4) continue;
      names.push_back(name.substr(0, name.size() - 4));
    }
    // The file system gives no fixed order; the list is sorted so that the
    // answer is the same on every machine.
    std::sort(names.begin(), names.end());
    // A folder without matching files still gets an entry, with an empty list.
    out[dir.path().filename().string()] = std::move(names);
  }
  return out;
}

void GameLogic::SaveDamageTrack() { DamageTrackerMgr::Instance().SaveRecord(); }
std::string GameLogic::GetDamageTrackDotInfo() { return DamageTrackerMgr::Instance().GetDotInfo(); }

void GameLogic::ResetRectTransform(engine::RectTransform* t) {
  if (t == nullptr) return;
  t->SetOffsetMin({0, 0});
  t->SetOffsetMax({0, 0});
  t->SetSizeDelta({0, 0});
  t->transform()->SetLocalPosition({0, 0, 0});
  t->transform()->SetLocalScale({1, 1, 1});
}
