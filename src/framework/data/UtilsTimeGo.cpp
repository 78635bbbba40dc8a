// Utils::GetTimeGo: the span is the framework's, the words come from the
// language table, so the text lives with the framework's table readers.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/LanguageManager.h"
#include "framework/util/Utils.h"

namespace Zek::Util {

std::string Utils::GetTimeGo(double stamp) {
  // Span components as a calendar span has them: each truncated toward zero.
  const int64_t ticks = GetCurrentDataTime().Ticks - ConvertIntDateTime(stamp).Ticks;
  const int64_t perSecond = DateTime::kTicksPerSecond;
  const int64_t days = ticks / (perSecond * 86400);
  const int64_t hours = ticks / (perSecond * 3600) % 24;
  const int64_t minutes = ticks / (perSecond * 60) % 60;
  const int64_t seconds = ticks / perSecond % 60;
  std::string_view key;
  int64_t count = 0;
  if (days > 364) {
    key = "几年前";
    count = days / 365;
  } else if (days > 29) {
    key = "几月前";
    count = days / 30;
  } else if (days >= 1) {
    key = "几天前";
    count = days;
  } else if (hours >= 1) {
    key = "几小时前";
    count = hours;
  } else if (minutes < 1) {
    key = "几秒前";
    count = seconds;
  } else {
    key = "几分钟前";
    count = minutes;
  }
  return LanguageManager::Instance().GetLanguageByTID(key, {std::to_string(count)});
}

}  // namespace Zek::Util
