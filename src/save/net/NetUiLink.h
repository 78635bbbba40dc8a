// The sender's narrow link to the screens and the platform services: the
// failure tip, the input mask, the busy indicator, analytics steps and the
// debug log. Replaceable functions so that the window framework and the
// platform plug themselves in; the busy indicator defaults to the network
// windows, the rest to engine log lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Zek::Net {

enum class NetDoingType : int32_t { netdoing_http = 1, netdoing_purchase = 10 };

class NetUiLink {
 public:
  struct Hooks {
    // A tip by text id (3001: the network failure tip).
    std::function<void(int)> ShowTip;
    std::function<void(bool)> ShowMask;
    // Counted: every show is matched by one hide.
    std::function<void(bool, NetDoingType)> ShowNetDoing;
    // An analytics step of the network flow.
    std::function<void(const std::string&)> SendEventHttp;
    // A debug line of the game's own log.
    std::function<void(const std::string&)> DebugLog;
  };
  static Hooks& Get();
  static void Reset();
};

}  // namespace Zek::Net
