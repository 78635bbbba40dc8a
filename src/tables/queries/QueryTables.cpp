/*
 * Gives the registry last passed to Use, or the shared LocalModelManager instance while that is
 * null.
 */
#include "tables/QueryTables.h"

namespace TableTool {

namespace {
LocalModelManager* g_registry = nullptr;
}

LocalModelManager& QueryTables::Get() { return g_registry ? *g_registry : LocalModelManager::Instance(); }

void QueryTables::Use(LocalModelManager* registry) { g_registry = registry; }

}  // namespace TableTool
