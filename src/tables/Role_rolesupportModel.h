// The partner heroes, keyed by their character id, which the table holds as
// the text column RoleMod.
#pragma once

#include <cstdint>

#include "tables/generated/Role_rolesupportModelBase.h"

namespace TableTool {

class Role_rolesupportModel final : public Role_rolesupportModelBase {
 public:
  Role_rolesupportModel();

  // RoleMod read as a decimal integer; a row whose RoleMod is not one raises
  // TableKeyError, and the load reports it and leaves the row out.
  int32_t GetBeanKey(const Role_Rolesupport& bean) const override;
};

}  // namespace TableTool
