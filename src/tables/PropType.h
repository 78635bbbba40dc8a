// Kinds of a reward entry, as the drop and reward tables number them.
#pragma once

namespace TableTool {

enum class PropType : int { eCurrency = 1, eEquip = 3, eCard = 5 };

}  // namespace TableTool
