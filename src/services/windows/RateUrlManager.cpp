/*
 * Reads the two store links from a JSON settings asset on first use, keeps them in one static
 * cache and passes them to the web view opener; a link the settings lack stays an empty string.
 */
#include "services/windows/RateUrlManager.h"

#include <nlohmann/json.hpp>

#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"
#include "services/device/DeviceInfo.h"

namespace {

struct Links {
  bool read = false;
  std::string app, ad;
};

Links& links() {
  static Links l;
  if (!l.read) {
    // Set before loading, so a missing or malformed asset is tried once and not again until Reset.
    l.read = true;
    if (auto text = engine::Resources::Load<engine::TextAsset>(RateUrlManager::kSettings)) {
      // The false turns parse exceptions off; malformed text then fails is_object().
      const nlohmann::json json = nlohmann::json::parse(text->text(), nullptr, false);
      if (json.is_object()) {
        if (json.contains("app") && json["app"].is_string()) l.app = json["app"].get<std::string>();
        if (json.contains("ad") && json["ad"].is_string()) l.ad = json["ad"].get<std::string>();
      }
    }
  }
  return l;
}

}  // namespace

std::string RateUrlManager::getAppUrl() { return links().app; }
std::string RateUrlManager::getAdUrl() { return links().ad; }
// The address opener checks the address and reports one it refuses.
void RateUrlManager::OpenAppUrl() { EssentialKit::ShowWebView(getAppUrl()); }
void RateUrlManager::OpenAdUrl() { EssentialKit::ShowWebView(getAdUrl()); }
void RateUrlManager::Reset() { links() = Links{}; }
