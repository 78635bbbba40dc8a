// The move registry's lookup and argument conversions.
#include "ai_moves/AIMoveRegistry.h"

#include <cmath>
#include <limits>
#include <set>
#include <typeinfo>

#include "platform/core/ClassCensus.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"

namespace {

// Classes whose arguments fitted no form, reported once each until the
// engine resets.
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

std::string TypesOf(const AIMoveRegistry::Args& args) {
  std::string text;
  for (const std::any& a : args) {
    if (!text.empty()) text += ", ";
    const std::type_info& t = a.type();
    text += t == typeid(float)     ? "float"
            : t == typeid(double)  ? "double"
            : t == typeid(int32_t) ? "int"
            : t == typeid(int64_t) ? "int64"
            : t == typeid(bool)    ? "bool"
                                   : "other";
  }
  return text;
}

}  // namespace

AIMoveRegistry& AIMoveRegistry::Instance() {
  static AIMoveRegistry* registry = [] {
    // Made on first use and never deleted, so registration works whichever source file initialises
    // first and the registry outlives static destruction.
    auto* made = new AIMoveRegistry;  // used from static initialisers
    // The callback reads forms_ when it is called; at this point the map is still empty, as Add
    // needs Instance() to return first.
    engine::ClassCensus::Announce("AIMoveRegistry", [made] {
      std::vector<engine::ClassCensus::Entry> entries;
      for (const auto& [name, forms] : made->forms_) entries.push_back({"ai_move", name});
      return entries;
    });
    return made;
  }();
  return *registry;
}

void AIMoveRegistry::Add(const std::string& className, Form form) {
  // An empty form must not get in, since Create would throw on calling it.
  if (className.empty() || !form) return;
  // Order matters: Create tries forms in the order added, so an int argument goes to a float form
  // if that was added before the int one.
  forms_[className].push_back(std::move(form));
}

std::vector<std::string> AIMoveRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(forms_.size());
  for (const auto& [name, forms] : forms_) names.push_back(name);
  return names;
}

std::vector<AIMoveRegistry::Form> AIMoveRegistry::Replace(const std::string& className, std::vector<Form> forms) {
  std::vector<Form> old;
  auto it = forms_.find(className);
  if (it != forms_.end()) {
    old = std::move(it->second);
    forms_.erase(it);
  }
  // Null forms are dropped before the emptiness test, so a list of nothing but nulls also removes
  // the class and no name is left with an empty list.
  std::erase_if(forms, [](const Form& f) { return !f; });
  if (!className.empty() && !forms.empty()) forms_[className] = std::move(forms);
  return old;
}

AIMoveRegistry::Move AIMoveRegistry::Create(EntityBase* entity, const std::string& className, const Args& args) const {
  auto it = forms_.find(className);
  // An unknown class returns without a report; the error below is for known classes whose forms
  // all refused.
  if (it == forms_.end()) return nullptr;
  for (const Form& form : it->second) {
    if (Move made = form(entity, args)) {
      engine::ClassCensus::Made("ai_move", className);
      return made;
    }
  }
  // insert() yields true only for a name not yet in the set, which limits the log to one line per
  // class.
  if (Reported().insert(className).second)
    engine::Log::Error("AI moves: " + className + " takes no arguments of the types given (" + TypesOf(args) + ")");
  return nullptr;
}

std::optional<float> AIMoveRegistry::AsFloat(const std::any& value) {
  if (const auto* f = std::any_cast<float>(&value)) return *f;
  if (const auto* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
  if (const auto* i = std::any_cast<int32_t>(&value)) return static_cast<float>(*i);
  if (const auto* l = std::any_cast<int64_t>(&value)) return static_cast<float>(*l);
  return std::nullopt;
}

std::optional<int32_t> AIMoveRegistry::AsInt(const std::any& value) {
  if (const auto* i = std::any_cast<int32_t>(&value)) return *i;
  if (const auto* l = std::any_cast<int64_t>(&value)) {
    // A 64-bit 3000000000 is above 2147483647 and is refused instead of wrapping to a negative
    // number.
    if (*l < std::numeric_limits<int32_t>::min() || *l > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*l);
  }
  return std::nullopt;
}

std::optional<bool> AIMoveRegistry::AsBool(const std::any& value) {
  // No conversion from numbers: an int 1 does not count as true, which keeps flag forms and number
  // forms apart.
  if (const auto* b = std::any_cast<bool>(&value)) return *b;
  return std::nullopt;
}

namespace {
// Only the reports are cleared. The forms stay, because their static initialisers run once per
// process.
const engine::ResetRegistry::Entry kAIMoveRegistryReset("ai_moves.AIMoveRegistry", [] { Reported().clear(); });
}  // namespace
