// AndroidBridge: the calls the device queries make into the Android
// framework and the app's own bridge class. A desktop has none (the local
// bridge answers nothing); tests give scripted answers. An empty answer
// stands for a failed call or a null result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  // A static text method of the app's bridge class, with text arguments.
  virtual std::optional<std::string> CallStatic(std::string_view method, const std::vector<std::string>& args) = 0;
  // "showToast" on the bridge object.
  virtual bool ShowToast(std::string_view text) = 0;
  // The package's "versionName" and "versionCode", its name, and the
  // secure setting "android_id".
  virtual std::optional<std::string> PackageVersionName() = 0;
  virtual std::optional<int> PackageVersionCode() = 0;
  virtual std::optional<std::string> PackageName() = 0;
  virtual std::optional<std::string> AndroidId() = 0;
};

// The desktop's bridge: every call fails.
class NoAndroidBridge final : public AndroidBridge {
 public:
  std::optional<std::string> CallStatic(std::string_view, const std::vector<std::string>&) override { return {}; }
  bool ShowToast(std::string_view) override { return false; }
  std::optional<std::string> PackageVersionName() override { return {}; }
  std::optional<int> PackageVersionCode() override { return {}; }
  std::optional<std::string> PackageName() override { return {}; }
  std::optional<std::string> AndroidId() override { return {}; }
};
