#include "services/device/WebView.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "framework/links/SdkManager.h"

extern char** environ;

bool SystemBrowserWebView::Show(const std::string& url) {
  // The address is one argument of xdg-open: no shell ever reads it.
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Zek::link::SdkManager::Bugly_Report("WebView", "cannot open a browser: " + std::string(std::strerror(error)));
    return false;
  }
  // xdg-open hands the address on and returns at once.
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Zek::link::SdkManager::Bugly_Report("WebView", "the system browser did not take " + url);
    return false;
  }
  return true;
}
