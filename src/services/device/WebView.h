// WebView: shows a web page over the game. The desktop's local view hands
// the address to the system's browser (xdg-open, the address as one argument,
// never through a shell); tests record.
#pragma once

#include <string>

class WebView {
 public:
  virtual ~WebView() = default;
  // Shows `url` full screen with navigation controls; false when it cannot.
  virtual bool Show(const std::string& url) = 0;
};

class SystemBrowserWebView final : public WebView {
 public:
  bool Show(const std::string& url) override;
};
