/*
 * Keeps each handler in two places that must agree: a list per event name, sorted for delivery,
 * and an index by callback identity, used to refuse duplicates and to find a handler for removal.
 * Insert and Remove update both. A dispatch walks a pooled copy of one list, so handlers may
 * register or remove others while it runs, and the registered flag tells it which entries have
 * gone since.
 */
#include "framework/events/EventCenter.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace GameEvents {

EventCenter::NameMap& EventCenter::orderHandlers() {
  static NameMap map;
  return map;
}

std::unordered_map<engine::CallbackId, std::shared_ptr<EventCenter::Handler>, engine::CallbackIdHash>&
EventCenter::handlers() {
  static std::unordered_map<engine::CallbackId, std::shared_ptr<Handler>, engine::CallbackIdHash> map;
  return map;
}

Pool<EventCenter::HandlerList>& EventCenter::temporaryCache() {
  static Pool<HandlerList> pool(100);
  return pool;
}

void EventCenter::Insert(std::string_view eventName, std::shared_ptr<Handler> handler) {
  // The index knows the callback alone, so one registered under another name is refused too.
  if (handlers().count(handler->identity)) {
    engine::Log::Error(std::string("EventCenter.AddEventListener: handler already registered for ").append(eventName));
    return;
  }
  auto lit = orderHandlers().find(eventName);
  if (lit == orderHandlers().end()) lit = orderHandlers().emplace(std::string(eventName), HandlerList{}).first;
  HandlerList& list = lit->second;
  // With orders 5 and 0 filed as batches 1 and 2, a new batch 3 of order 0 lands between them.
  const auto at = std::upper_bound(list.begin(), list.end(), handler->Id,
                                   [](const HandlerID& id, const auto& h) { return SortComparer{}(id, h->Id); });
  handler->eventName = std::string(eventName);
  list.insert(at, handler);
  handlers().emplace(handler->identity, std::move(handler));
}

void EventCenter::Remove(std::string_view, const engine::CallbackId& identity) {
  auto it = handlers().find(identity);
  if (it == handlers().end()) return;
  std::shared_ptr<Handler> h = it->second;
  handlers().erase(it);
  h->registered = false;
  // Taken out of the list it was registered in, whatever name the caller
  // gives, so no forgotten handler keeps firing for an owner that is gone.
  auto lit = orderHandlers().find(h->eventName);
  if (lit == orderHandlers().end()) return;
  HandlerList& list = lit->second;
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

std::shared_ptr<AsyncCallback> EventCenter::DispatchMessage(EventMessage& message) {
  // A handle from the hook ends the call before StartDispatch; null lets delivery go on.
  if (Hook != nullptr) {
    if (std::shared_ptr<AsyncCallback> taken = Hook->Transfer(message)) return taken;
  }
  message.StartDispatch();
  auto it = orderHandlers().find(message.EventName());
  if (it != orderHandlers().end()) {
    std::unique_ptr<HandlerList> copy = temporaryCache().GetInstance();
    copy->assign(it->second.begin(), it->second.end());
    for (const std::shared_ptr<Handler>& h : *copy) {
      // A handler removed earlier in this dispatch is not called: its owner
      // may already be gone. Registrations wait for the next dispatch.
      if (!h->registered) continue;
      h->Invoke(message);
      // Counts a typed handler even if it passed over a message of another type; the one that used
      // the message counts too.
      message.AddResponseNumber();
      if (message.Used) break;
    }
    // Emptied so the pooled list keeps no removed handler alive.
    copy->clear();
    temporaryCache().ReturnInstance(std::move(copy));
  }
  return message.EndDispatch();
}

bool EventCenter::HasEventListener(std::string_view eventName) { return orderHandlers().count(eventName) != 0; }

size_t EventCenter::HandlerCount(std::string_view eventName) {
  auto it = orderHandlers().find(eventName);
  return it == orderHandlers().end() ? 0 : it->second.size();
}

void EventCenter::Clear() {
  // Flags go first, so a dispatch in progress skips the rest of its copy.
  for (auto& [id, h] : handlers()) h->registered = false;
  orderHandlers().clear();
  handlers().clear();
  Hook = nullptr;
  temporaryCache().Clear();
}

}  // namespace GameEvents
