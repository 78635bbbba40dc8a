/*
 * Fills the maintenance notice from the record given to OnOpen. The time left is the record's end
 * minus NetWindows' clock, both local ticks, and TimeText turns it into one whole unit. The text
 * is worked out when the window opens and does not count down while it stays up.
 */
#include "save/netwindows/ServerAssertUICtrl.h"

#include <algorithm>

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "save/netwindows/NetWindows.h"

namespace Zek::Net {

void ServerAssertUICtrl::OnOpen(std::optional<Transfer> transfer) {
  if (!transfer) {
    Zek::link::SdkManager::Bugly_Report("ServerAssertUICtrl", "proxy is null.");
    Zek::link::SdkManager::Bugly_Report("ServerAssertUICtrl", "proxy.Data is not a ServerAssertProxy.Transfer.");
  }
  mTransfer = transfer;
  if (!mTransfer || mTransfer->assertendtime == 0)
    Zek::link::SdkManager::Bugly_Report("ServerAssertUICtrl", "mTransfer is invalid.");
  OnLanguageUpdate();
  if (!mTransfer || Text_Content == nullptr) return;
  const int64_t left = mTransfer->assertendtime - NetWindows::NowTicks()();
  Text_Content->SetText(Zek::Util::Utils::FormatString(NetWindows::Text()("serverassert_content"), TimeText(left)));
}

void ServerAssertUICtrl::OnLanguageUpdate() {
  if (Text_Title != nullptr) Text_Title->SetText(NetWindows::Text()("serverassert_title"));
}

// Under an hour the minutes are shown, at least 10. They take the minutes
// text when the language table has one; otherwise the hours text carries
// them as before.
std::string ServerAssertUICtrl::TimeText(int64_t ticksLeft) {
  const auto& text = NetWindows::Text();
  // Whole units, rounded down: 36 hours left shows 1 day, 90 minutes show 1 hour.
  if (ticksLeft >= kTicksPerDay) return Zek::Util::Utils::FormatString(text("time_day"), ticksLeft / kTicksPerDay);
  if (ticksLeft >= kTicksPerHour) return Zek::Util::Utils::FormatString(text("time_hour"), ticksLeft / kTicksPerHour);
  // The floor of 10 also covers an end already past: 5 minutes left and minus 5 both give 10.
  const int64_t minutes = std::max<int64_t>((ticksLeft / kTicksPerMinute) % 60, 10);
  std::string minuteText = text("time_minute");
  // A text equal to its key is taken as a missing entry.
  if (minuteText == "time_minute") minuteText = text("time_hour");
  return Zek::Util::Utils::FormatString(minuteText, minutes);
}

}  // namespace Zek::Net
