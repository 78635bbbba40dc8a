#include "battle/links/HpTextLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
HpTextLink::Hooks Defaults() {
  HpTextLink::Hooks h;
  h.InUse = [](const std::string&) { return 0; };
  h.Show = [](const std::string&, EntityBase*, const std::string&, int64_t, const std::string&) {};
  h.MakePool = [] { return std::shared_ptr<HpChangerManager>(); };
  h.MapCache = [](HpChangerManager*) {};
  h.ReleaseInBattle = [](HpChangerManager*) {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.HpTextLink", &HpTextLink::Reset);
}  // namespace

HpTextLink::Hooks& HpTextLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void HpTextLink::Reset() { Get() = Defaults(); }
