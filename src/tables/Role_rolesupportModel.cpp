/*
 * Loads the partner table at construction and derives each row's integer key from its RoleMod
 * text, throwing TableKeyError when that fails.
 */
#include "tables/Role_rolesupportModel.h"

#include <charconv>
#include <string_view>

#include "tables/TableKeyError.h"

namespace TableTool {

Role_rolesupportModel::Role_rolesupportModel() { Initialise(); }

int32_t Role_rolesupportModel::GetBeanKey(const Role_Rolesupport& bean) const {
  std::string_view s(bean.RoleMod);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t key = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), key);
  // The whole trimmed text must be consumed: "+12" gives 12, "12a" stops early and throws, and a
  // number beyond int32_t sets ec.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) {
    throw TableKeyError("RoleMod \"" + bean.RoleMod + "\" of RoleId " + std::to_string(bean.RoleId) +
                        " is not an integer");
  }
  return key;
}

}  // namespace TableTool
