// Feeds arbitrary bytes to the object template reader, with a registered
// component class so that field values are checked too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ObjectTemplate.h"

namespace {

struct FuzzBullet : engine::Component {
  float speed = 0;
  int damage = 0;
  bool pierce = false;
  std::string effect;
  engine::Vector3 offset;
  engine::Color tint;
  std::vector<int> counts;
  std::vector<engine::Vector2> path;
};

const bool registered = [] {
  engine::ComponentTypes::Register<FuzzBullet>("FuzzBullet")
      .Field("speed", &FuzzBullet::speed)
      .Field("damage", &FuzzBullet::damage)
      .Field("pierce", &FuzzBullet::pierce)
      .Field("effect", &FuzzBullet::effect)
      .Field("offset", &FuzzBullet::offset)
      .Field("tint", &FuzzBullet::tint)
      .Field("counts", &FuzzBullet::counts)
      .Field("path", &FuzzBullet::path);
  return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  std::string error;
  std::vector<std::string> issues;
  auto tmpl = engine::ObjectTemplate::Parse("Fuzz/Template", bytes, &error, &issues);
  if (tmpl) {
    // Writing the checked values must be safe for every accepted template.
    FuzzBullet probe;
    const engine::TemplateScope scope(nullptr, "Fuzz/Template");
    for (const auto& c : tmpl->root().components) {
      for (const auto& apply : c.fields) apply(probe, scope);
    }
  }
  return 0;
}
