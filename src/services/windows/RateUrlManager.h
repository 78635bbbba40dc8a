// RateUrlManager: the two store pages the game links to, its own and the
// page of the app it promotes. Both links are settings (the content's
// "Settings/StoreLinks", keys "app" and "ad"), opened with the system's
// address opener.
#pragma once

#include <string>

class RateUrlManager {
 public:
  static constexpr const char* kSettings = "Settings/StoreLinks";

  static void OpenAppUrl();
  static std::string getAppUrl();
  static void OpenAdUrl();
  static std::string getAdUrl();
  // Forgets the links read, so the next call reads the settings again.
  static void Reset();
};
