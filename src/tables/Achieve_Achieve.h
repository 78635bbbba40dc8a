// One achievement, with its rewards parsed from "id:count" entries on demand.
#pragma once

#include <memory>
#include <vector>

#include "tables/Drop_DropModel.h"
#include "tables/generated/Achieve_AchieveColumns.h"

namespace TableTool {

class Achieve_Achieve final : public Achieve_AchieveColumns {
 public:
  std::unique_ptr<Achieve_Achieve> Copy() const;

  // The parsed rewards, the same list on every call; parsed again only while
  // it is empty. Malformed entries are reported under
  // "LocalSave_Achieve.Achieve_Achieve" and read with 0 for a bad number.
  std::vector<Drop_DropModel::DropData>& GetRewards();
  bool IsGlobal() const { return GlobalType == 1; }

 private:
  std::vector<Drop_DropModel::DropData> rewards_;
};

}  // namespace TableTool
