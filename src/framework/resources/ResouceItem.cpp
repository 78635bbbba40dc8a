/*
 * Stores an asset record's reference count as given, even a negative one, which is also logged.
 */
#include "framework/resources/ResouceItem.h"

#include "platform/core/Log.h"

void ResouceItem::SetRefCount(std::int32_t count) {
  m_RefCount = count;
  if (count < 0)
    engine::Log::Error("refcount < 0" + std::to_string(count) + " ," +
                       (m_Obj ? m_Obj->name() : std::string("name is null")));
}
