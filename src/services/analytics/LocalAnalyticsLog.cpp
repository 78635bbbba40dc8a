// The local analytics log: one line per call in the data folder's
// "analytics.log", while the preference allows it.
#include "services/analytics/LocalAnalyticsLog.h"

#include <memory>
#include <sstream>

#include "framework/files/FileUtils.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Default stream formatting gives up to six significant digits without trailing zeros: 3.0 becomes
// "3", 4.99 stays "4.99" and 1234567.0 becomes "1.23457e+06".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// The default of 1 keeps the log on until something stores 0; a stored value other than 0 counts
// as on.
bool LocalAnalyticsLog::Enabled() { return engine::PlayerPrefs::GetInt(kSwitch, 1) != 0; }

// Write asks Enabled() again for each line, so a change here takes effect with the next call and
// nothing has to be reopened.
void LocalAnalyticsLog::SetEnabled(bool on) {
  engine::PlayerPrefs::SetInt(kSwitch, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void LocalAnalyticsLog::Write(std::string_view line) {
  if (!Enabled()) return;
  FileUtils::CreateWriteFile(kFile, line, false);
}

void LocalAnalyticsLog::CheckDependencies(std::function<void(bool, std::string)> answer) {
  // Calling an empty std::function throws, hence the test. The answer runs before this method
  // returns, so a caller must be ready for it by then.
  if (answer) answer(true, "Available");
}

void LocalAnalyticsLog::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  std::string line = "event " + name;
  for (const AnalyticsParam& p : params) {
    line += " " + p.name + "=";
    // get_if gives null when the value holds another type, and the number branch then reads it as
    // a double. Text "hard" for mode and 3.0 for level on the event "win" give "event win
    // mode=hard level=3".
    if (const auto* text = std::get_if<std::string>(&p.value)) {
      line += *text;
    } else {
      line += Number(std::get<double>(p.value));
    }
  }
  Write(line);
}

void LocalAnalyticsLog::SetUserProperty(const std::string& key, const std::string& value) {
  Write("property " + key + "=" + value);
}
void LocalAnalyticsLog::SetCrashKey(const std::string& key, const std::string& value) {
  Write("crash key " + key + "=" + value);
}
void LocalAnalyticsLog::SetCrashUserId(const std::string& id) { Write("crash user " + id); }

void LocalAnalyticsLog::SetCustomUserId(const std::string& id) { Write("attribution user " + id); }
void LocalAnalyticsLog::Initialize() { Write("attribution start"); }
void LocalAnalyticsLog::SendEvent(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& attributes) {
  std::string line = "attribution event " + name;
  // Attributes keep the caller's order and a repeated key is written again each time. An empty
  // list leaves just the event's name.
  for (const auto& [key, value] : attributes) line += " " + key + "=" + value;
  Write(line);
}
void LocalAnalyticsLog::SendRevenue(const Revenue& r) {
  // Fields are parted by single spaces and not quoted: two units of "gems" at 1.5 in USD end in
  // "x2 at 1.5".
  Write("attribution revenue " + r.currency + " " + Number(r.amount) + " " + r.productSKU + " " + r.productName + " " +
        r.productCategory + " x" + std::to_string(r.productQuantity) + " at " + Number(r.productPrice));
}
void LocalAnalyticsLog::SendAdRevenue(const AdRevenue& r) {
  Write("attribution ad revenue " + r.adPlatform + " " + r.currency + " " + Number(r.revenue) + " " + r.adType + " " +
        r.placementName);
}
void LocalAnalyticsLog::SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) {
  // No property is stored here, so an existing value is not looked up; the flag shows up only as
  // the suffix in the text.
  Write("attribution property " + key + "=" + value + (overrideExisting ? " (replace)" : ""));
}
void LocalAnalyticsLog::SetAge(int age) { Write("attribution age " + std::to_string(age)); }
void LocalAnalyticsLog::SetGender(const std::string& gender) { Write("attribution gender " + gender); }
void LocalAnalyticsLog::SetAllowAutoIAPComplete(bool allowed) {
  Write(std::string("attribution auto purchase completion ") + (allowed ? "on" : "off"));
}

void LocalAnalyticsLog::Initialize(std::function<void(bool, std::string)> done) {
  // Unlike the overload without arguments, this one writes no line; it reports success with an
  // empty message.
  if (done) done(true, {});
}
void LocalAnalyticsLog::SetCollection(bool enabled) {
  // The flag is set whatever the log's preference says, because UserId() depends on it: "local"
  // while collecting, empty otherwise.
  collecting_ = enabled;
  Write(std::string("collection ") + (enabled ? "on" : "off"));
}

void AnalyticsBackends::Install() {
  // One object fills all three roles, and the three pointers share its ownership, so it lives
  // until the last of them lets go.
  auto local = std::make_shared<LocalAnalyticsLog>();
  Set(local, local, local);
}

// Null means that no service is installed; SingularManage tests for it before each call.
void AnalyticsBackends::Reset() { Set(nullptr, nullptr, nullptr); }

void AnalyticsBackends::Set(std::shared_ptr<AnalyticsBackend> analytics,
                            std::shared_ptr<AttributionBackend> attribution,
                            std::shared_ptr<EngineAnalyticsBackend> engine) {
  analytics_ = std::move(analytics);
  attribution_ = std::move(attribution);
  engine_ = std::move(engine);
}
