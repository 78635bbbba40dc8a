// A component that writes each hook it receives into a shared journal, so a
// test can compare the whole order of calls across objects.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace probe {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
 public:
  Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus:1" : "Focus:0"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause:1" : "Pause:0"); }
  void OnApplicationQuit() override { Note("Quit"); }

  const std::string& label() const { return label_; }

 protected:
  void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }

 private:
  Journal* journal_;
  std::string label_;
};

// Entries of the journal that start with `label.`.
inline Journal Of(const Journal& all, const std::string& label) {
  Journal out;
  for (const auto& e : all) {
    if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
  }
  return out;
}

}  // namespace probe
