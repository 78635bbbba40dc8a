/*
 * Loads the drop table during construction by calling Initialise().
 */
#include "tables/Drop_DropModel.h"

namespace TableTool {

Drop_DropModel::Drop_DropModel() { Initialise(); }

}  // namespace TableTool
