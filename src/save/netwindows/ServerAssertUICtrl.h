// The maintenance notice's panel: the title and the time left until the end
// of the maintenance in days, hours or minutes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/widgets/Text.h"

namespace Zek::Net {

class ServerAssertUICtrl : public engine::Component {
 public:
  struct Transfer {
    int64_t assertendtime = 0;  // local date-time ticks
  };

  static constexpr int64_t kTicksPerMinute = 600000000LL;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  std::optional<Transfer> mTransfer;

  // Opens with the record the window was given (none: reported, the content
  // is left as it was).
  void OnOpen(std::optional<Transfer> transfer);
  void OnLanguageUpdate();
  // The time text for `ticksLeft`.
  static std::string TimeText(int64_t ticksLeft);
};

}  // namespace Zek::Net
