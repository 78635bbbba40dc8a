// The scripts' face of the re-fit tool: start a re-fit, count the children,
// and whether hidden children count.
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "ui/widgets/ContentSizeFitterTool.h"

namespace {

const bool kContentSizeFitterToolBindings = ScriptBindings::Add("ContentSizeFitterTool", [] {
  engine::LuaBinding::Class<ContentSizeFitterTool>("ContentSizeFitterTool")
      .Method("ReferModel", &ContentSizeFitterTool::ReferModel)
      .Method("GetActiveCount", &ContentSizeFitterTool::GetActiveCount)
      .Field("Type", &ContentSizeFitterTool::Type)
      .Field("count", &ContentSizeFitterTool::count);
});

}  // namespace
