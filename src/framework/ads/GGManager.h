// GGManager: the game's fixed places to ask for ads and its global switches:
// the ad switch, the server test switch and the hero's run level. The ad
// hooks only write log lines: no ad is shown from them.
#pragma once

#include <cstdint>
#include <string_view>

class GGManager {
 public:
  // 0: ads off; any other value: ads on.
  static inline int32_t wudian = 0;
  static inline bool isFirst = true;
  // Server replies count as successes and requests are answered locally.
  // Set only by the program's own start-up (a setting), never by the
  // scripts, which read it.
  static inline bool isTest = false;
  static inline int32_t Quality = 0;
  static inline int32_t Level = 0;

  // "GGM.showAD" + the hook number.
  static void showAD(int32_t hook);
  // Turns the ads on, once.
  static void getwudian();
  // "GGM.Log: " + the text.
  static void Log(std::string_view text);
  static void Reset();
};

// The banner, interstitial, native and video hooks; each writes a line.
class MyAdvertisementManager {
 public:
  static inline bool isFirstInGame = true;
  static void OnShowBannerAds();
  static void OnShowInnerAds(int32_t border);
  static void OnShowNativeAds(int32_t border);
  static void OnShowInterVideoAds(int32_t border);
  static void OnShowVideoAds();
  static bool OnGetMediaFlag() { return false; }
};
