// ErrorLog: the scene component that decides, a few seconds after start,
// whether the engine log stays on (the encrypted preference "logEnabled"),
// keeps the text of the latest error, assertion or exception in `message`,
// and forwards the tweening library's warnings to the crash-report hub.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

class ErrorLog : public engine::Component {
 public:
  // Seconds of game time (scaled) before listening starts.
  static constexpr float kStartDelay = 5.5f;
  // The words the tweening library starts its warnings with.
  static constexpr const char* kTweenTags[] = {"Tween", "Sequence"};

  // The latest captured line; empty after any other kind of entry. Entries
  // may arrive from worker threads, so it is read through a copy.
  std::string message() const;

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Switches the engine log on when "logEnabled" is exactly 1, off otherwise.
  static void CloseEngineDebugLog();
  void MyLogCallback(const std::string& condition, const std::string& stackTrace, engine::LogKind kind);

  bool Listening() const { return listenerId_ != 0; }

 private:
  engine::Routine StartUp();
  void StopListening();

  void SetMessage(std::string text);

  int listenerId_ = 0;
  mutable std::mutex messageMutex_;
  std::string message_;
};

// One entry of an on-screen log list.
struct logdata {
  std::string output;
  std::string stack;

  static logdata Init(std::string output, std::string stack);
  // Draws the output text, then the stack text, as two labels; `label` is the
  // immediate-mode label call of the interface that shows the list.
  void Show(const std::function<void(const std::string&)>& label) const;
};
