// TestCrashlytics: counts frames down and throws when the count runs out.
#include "services/analytics/TestCrashlytics.h"

#include <stdexcept>

#include "platform/res/ComponentTypes.h"

namespace {
const bool kTestCrashlyticsRegistered = [] {
  engine::ComponentTypes::Register<TestCrashlytics>("TestCrashlytics")
      .Field("updatesBeforeException", &TestCrashlytics::updatesBeforeException);
  return true;
}();
}  // namespace

void TestCrashlytics::throwExceptionEvery60Updates() {
  if (updatesBeforeException < 1) {
    updatesBeforeException = kInterval;
    throw std::runtime_error(kMessage);
  }
  --updatesBeforeException;
}
