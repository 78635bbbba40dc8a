/*
 * Caches the section's RectTransform on first request; while none is found, each call searches
 * again.
 */
#include "screens/shop/ShopOneBase.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/RectTransform.h"

engine::RectTransform* ShopOneBase::mRectTransform() {
  if (_rectt == nullptr) _rectt = gameObject()->GetComponent<engine::RectTransform>();
  return _rectt;
}
