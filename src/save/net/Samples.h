// A button-driven exchange with the test server: one login request PUT as
// it stands (no signature) and both directions written to the log as
// upper-case hexadecimal, with the reply's header read back.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Zek::Net {

class Samples : public engine::Component {
 public:
  // The test user id (13 hexadecimal characters) and the test host; settings,
  // the host empty by default (the test is then refused).
  static inline std::string TestUserID = "1A2B3C4D5E6F7";
  static inline std::string TestHost;
  static inline int TestPort = 4433;

  // Hooks the login test to the button on this object.
  void Start() override;
  // Runs the login test (what a click does).
  void Login();

 private:
  engine::Routine LoginRoutine();
};

}  // namespace Zek::Net
