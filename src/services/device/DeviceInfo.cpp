/*
 * Answers questions about the device and the app from a record of local facts and, on Android,
 * from a bridge into the system; it also opens web addresses. The facts, the single instance and
 * the web view are made when first needed and kept in static holders. A bridge set before the
 * instance exists waits in a holder until the constructor takes it; one set later replaces the
 * bridge in use. Failed bridge queries become plain values such as empty text, 0 or "none", so
 * callers need no error handling. The resets drop this state, and the next query builds it anew.
 */
#include "services/device/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <utility>

#include "framework/crypto/Bytes.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ResetRegistry.h"

namespace {

// A static inside a function is built on the first call, so it is ready even when other static
// initialisers use it. The reference lets callers fill or clear the holder.
std::optional<SystemInfo>& FactsHolder() {
  static std::optional<SystemInfo> facts;
  return facts;
}
std::unique_ptr<DeviceInfo>& InstanceHolder() {
  static std::unique_ptr<DeviceInfo> instance;
  return instance;
}
std::unique_ptr<AndroidBridge>& PendingBridge() {
  static std::unique_ptr<AndroidBridge> bridge;
  return bridge;
}
std::unique_ptr<WebView>& DeviceWebView() {
  static std::unique_ptr<WebView> view;
  return view;
}
bool OnAndroid() { return DeviceInfo::Facts().platform == RuntimePlatform::Android; }

const engine::ResetRegistry::Entry kDeviceInfoReset("services.DeviceInfo", [] {
  DeviceInfo::Reset();
  // The web view has its own reset because DeviceInfo::Reset does not touch it.
  EssentialKit::Reset();
});

void EraseAll(std::string& text, std::string_view what) {
  // The search restarts at the beginning after each cut, so a match formed by the joined ends goes
  // too: removing "ab" from "aabb" leaves nothing. The searched text must not be empty, or the
  // loop would not end.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

}  // namespace

DeviceInfo::DeviceInfo() {
  bridge_ = PendingBridge() ? std::move(PendingBridge()) : std::make_unique<NoAndroidBridge>();
}

DeviceInfo& DeviceInfo::Instance() {
  if (!InstanceHolder()) InstanceHolder().reset(new DeviceInfo());
  return *InstanceHolder();
}

const SystemInfo& DeviceInfo::Facts() {
  // The reference points into the holder: SetFacts changes what it shows and Reset ends its life,
  // so it should not be kept.
  if (!FactsHolder()) FactsHolder() = SystemInfo::ReadLocal();
  return *FactsHolder();
}

void DeviceInfo::SetFacts(SystemInfo facts) { FactsHolder() = std::move(facts); }

void DeviceInfo::SetBridge(std::unique_ptr<AndroidBridge> bridge) {
  if (InstanceHolder()) {
    InstanceHolder()->bridge_ = std::move(bridge);
  } else {
    PendingBridge() = std::move(bridge);
  }
}

void DeviceInfo::Reset() {
  InstanceHolder().reset();
  PendingBridge().reset();
  FactsHolder().reset();
  // The cached text and the path are static and outlive the instance, so they are restored
  // separately.
  Soc_Info.clear();
  CpuInfoPath = "/proc/cpuinfo";
}

std::string DeviceInfo::Base64Encode(std::string_view s) { return crypto::Base64Encode(s); }

std::string DeviceInfo::Base64Decode(std::string_view s) {
  std::optional<crypto::Bytes> bytes = crypto::Base64Decode(s);
  if (!bytes) {
    Zek::link::SdkManager::Bugly_Report("DeviceInfo", "Base64Decode: not a Base64 text");
    // A valid but empty input gives the same empty text; the report is what tells the two apart.
    return {};
  }
  return crypto::ToText(*bytes);
}

std::string DeviceInfo::GetAppVersion() {
  if (!OnAndroid()) return Facts().applicationVersion;
  return Instance().bridge_->PackageVersionName().value_or("");
}

int32_t DeviceInfo::GetAppBuildCode() {
  switch (Facts().platform) {
    case RuntimePlatform::IPhonePlayer:
      return 89;
    case RuntimePlatform::Android:
      return Instance().bridge_->PackageVersionCode().value_or(0);
    // The desktop shares the final return of 1. Listing it, with no default case, lets compilers
    // warn when a platform is added to the enum.
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  return 1;
}

std::string DeviceInfo::GetPackageName() {
  if (!OnAndroid()) return std::string(kDefaultPackage);
  return Instance().bridge_->PackageName().value_or("");
}

std::string DeviceInfo::GetAndroidID() {
  // There is no platform test here: the desktop bridge answers nothing, which ends as "none", just
  // like an empty id.
  std::optional<std::string> id = Instance().bridge_->AndroidId();
  return id && !id->empty() ? *id : "none";
}

std::string DeviceInfo::GetDeviceOSVersion() {
  if (!OnAndroid()) return Facts().operatingSystem;
  return bridge_->CallStatic("getDeviceOSVersion", {}).value_or("");
}

std::string DeviceInfo::GetDeviceModel() {
  if (!OnAndroid()) return Facts().deviceModel;
  return bridge_->CallStatic("getDeviceModel", {}).value_or("");
}

std::string DeviceInfo::getUniqueDeviceID() {
  if (!OnAndroid()) return Facts().deviceUniqueIdentifier;
  // The bridge method receives the locally known identifier as its one argument.
  return bridge_->CallStatic("getUniqueDeviceID", {Facts().deviceUniqueIdentifier}).value_or("");
}

std::string DeviceInfo::getMarketName() {
  if (!OnAndroid()) return Facts().deviceName;
  return Instance().bridge_->CallStatic("getMarketName", {}).value_or("");
}

bool DeviceInfo::showToast() { return bridge_->ShowToast("test toast"); }

int32_t DeviceInfo::GetProcessorFrequency() { return OnAndroid() ? Facts().processorFrequency : 0; }

std::string DeviceInfo::GetSocInfo() {
  // Empty text means not found yet, so after an unreadable file or one without a hardware line,
  // the next call reads again.
  if (Soc_Info.empty()) FetchSocInfo();
  return Soc_Info;
}

void DeviceInfo::FetchSocInfo() {
  std::ifstream in(CpuInfoPath);
  if (!in) {
    Zek::link::SdkManager::Bugly_Report("DeviceInfo", "FetchSocInfo: cannot read " + CpuInfoPath);
    return;
  }
  // The first line naming the hardware, without the word and the colons.
  for (std::string line; std::getline(in, line);) {
    if (line.find("Hardware") == std::string::npos) continue;
    // "Hardware", a tab and ": Board 7" shrink to a tab, a space and "Board 7"; first is then 2
    // and last is 8, so seven characters remain: "Board 7".
    EraseAll(line, "Hardware");
    EraseAll(line, ":");
    const auto first = line.find_first_not_of(" \t\r");
    const auto last = line.find_last_not_of(" \t\r");
    // A line with nothing but blanks left gives npos, and substr would throw on it, hence the
    // test.
    Soc_Info = first == std::string::npos ? "" : line.substr(first, last - first + 1);
    break;
  }
  // The match is exact and comes after trimming. An unreadable file has already returned and does
  // not get the device name.
  if (Soc_Info == "Unknown") Soc_Info = Facts().deviceName;
}

// ---- EssentialKit ------------------------------------------------------------

std::string EssentialKit::WebAddress(std::string_view url) {
  const auto colon = url.find(':');
  const auto slash = url.find('/');
  // "host:8080/..." has a port after its colon, not a scheme before it.
  const bool port = colon != std::string_view::npos && colon + 1 < url.size() &&
                    std::isdigit(static_cast<unsigned char>(url[colon + 1]));
  const bool hasScheme = colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash) &&
                         colon > 0 && std::isalpha(static_cast<unsigned char>(url[0])) && !port;
  if (!hasScheme) return url.empty() ? std::string() : "https://" + std::string(url);
  std::string scheme(url.substr(0, colon));
  // Lower case serves the comparison alone; an accepted address is returned as it was typed.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https") return {};
  return std::string(url);
}

bool EssentialKit::ShowWebView(const std::string& url) {
  const std::string address = WebAddress(url);
  if (address.empty()) {
    Zek::link::SdkManager::Bugly_Report("EssentialKit", "ShowWebView refused the address " + url);
    return false;
  }
  // The system browser is the fallback, made at the first accepted address. A view given through
  // SetWebView is used instead, and setting null brings the fallback back.
  if (!DeviceWebView()) DeviceWebView() = std::make_unique<SystemBrowserWebView>();
  return DeviceWebView()->Show(address);
}

void EssentialKit::SetWebView(std::unique_ptr<WebView> view) { DeviceWebView() = std::move(view); }

void EssentialKit::Reset() { DeviceWebView().reset(); }
