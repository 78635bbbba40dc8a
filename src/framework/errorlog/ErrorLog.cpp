/*
 * Listens to the engine log after a start delay and keeps the latest error, assert or exception as
 * one text line in message_, which warnings and plain logs clear. Warnings containing a tween tag
 * are also passed on to SdkManager. StartUp registers the listener, and OnDisable and OnDestroy
 * remove it, because its callback holds a raw pointer to this component.
 */
#include "framework/errorlog/ErrorLog.h"

#include <string_view>
#include <utility>

#include "framework/links/SdkManager.h"
#include "save/PlayerPrefsEncrypt.h"

void ErrorLog::Start() { StartRoutine(StartUp()); }

engine::Routine ErrorLog::StartUp() {
  co_await engine::WaitForSeconds(kStartDelay);
  // Drops an earlier registration first, so running StartUp again does not leave two listeners.
  StopListening();
  listenerId_ =
      engine::Log::AddListener([this](const std::string& text, const std::string& stack, engine::LogKind kind) {
        // A switched-off log delivers nothing to this listener, whatever the kind.
        if (!engine::Log::Enabled()) return;
        MyLogCallback(text, stack, kind);
      });
  CloseEngineDebugLog();
}

void ErrorLog::OnDisable() { StopListening(); }
void ErrorLog::OnDestroy() { StopListening(); }

// Returns a copy made under the lock, so the caller's text cannot change when a later log line
// arrives.
std::string ErrorLog::message() const {
  std::lock_guard<std::mutex> lock(messageMutex_);
  return message_;
}

void ErrorLog::SetMessage(std::string text) {
  std::lock_guard<std::mutex> lock(messageMutex_);
  message_ = std::move(text);
}

// Id 0 means not registered, which makes a second call, such as OnDestroy after OnDisable, do
// nothing.
void ErrorLog::StopListening() {
  if (listenerId_ == 0) return;
  engine::Log::RemoveListener(listenerId_);
  listenerId_ = 0;
}

// Logging stays on only when the stored value is exactly 1; with no stored value the default 0
// turns it off.
void ErrorLog::CloseEngineDebugLog() { engine::Log::SetEnabled(PlayerPrefsEncrypt::GetInt("logEnabled", 0) == 1); }

void ErrorLog::MyLogCallback(const std::string& condition, const std::string& stackTrace, engine::LogKind kind) {
  auto line = [&](std::string_view prefix) { return std::string(prefix) + condition + ",stackTrace=" + stackTrace; };
  switch (kind) {
    case engine::LogKind::Error:
      SetMessage(line("      receive an Error log,condition="));
      return;
    case engine::LogKind::Assert:
      SetMessage(line("      receive an assert log,condition="));
      return;
    case engine::LogKind::Exception:
      SetMessage(line("      receive an Exception log,condition="));
      return;
    case engine::LogKind::Warning:
      // The message is cleared before the report, since clearing it afterwards would wipe the
      // error line the report writes. SetMessage has released the mutex by then, so the nested
      // call can take it.
      SetMessage({});
      for (const char* tag : kTweenTags) {
        if (condition.find(tag) != std::string::npos) {
          // The report writes an error line, which comes back here and
          // becomes `message`.
          Zek::link::SdkManager::Bugly_Report(tag, condition, stackTrace);
          // Stops at the first matching tag, so a warning containing several is reported once.
          return;
        }
      }
      return;
    case engine::LogKind::Log:
      break;
  }
  SetMessage({});
}

logdata logdata::Init(std::string output, std::string stack) { return logdata{std::move(output), std::move(stack)}; }

// Hands over the output first and then the stack, in two calls; an empty function is skipped,
// since calling it would throw.
void logdata::Show(const std::function<void(const std::string&)>& label) const {
  if (!label) return;
  label(output);
  label(stack);
}
