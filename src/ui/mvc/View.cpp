/*
 * Keeps one view per key and, inside a view, mediators by name and observers by notification name.
 * Registering a mediator files an observer for each of its interests, NotifyObservers calls the
 * observers of a name, and RemoveMediator takes them out again by the mediator's address. Where
 * both locks are held, mediatorLock_ is taken before observerLock_; keep that order, or two
 * threads could block each other.
 */
#include "ui/mvc/View.h"

#include <stdexcept>

namespace {
std::map<std::string, std::shared_ptr<View>>& Views() {
  static std::map<std::string, std::shared_ptr<View>> views;
  return views;
}
}  // namespace

std::shared_ptr<View> View::GetInstance(const std::string& key) {
  auto it = Views().find(key);
  if (it != Views().end()) return it->second;
  return Create(key);
}

std::shared_ptr<View> View::Create(const std::string& key) {
  if (Views().count(key) != 0) throw std::logic_error("View instance for this Multiton key already constructed!");
  auto view = std::make_shared<View>(key);
  Views()[key] = view;
  return view;
}

void View::RemoveView(const std::string& key) {
  auto it = Views().find(key);
  if (it == Views().end()) return;
  // This pointer keeps the view alive through Dispose, as the erase drops the map's own share.
  std::shared_ptr<View> view = it->second;
  Views().erase(it);
  view->Dispose();
}

void View::RegisterObserver(const std::string& name, std::shared_ptr<Observer> observer) {
  std::lock_guard<std::mutex> guard(observerLock_);
  observerMap_[name].push_back(std::move(observer));
}

void View::RemoveObserver(const std::string& name, const void* context) {
  std::lock_guard<std::mutex> guard(observerLock_);
  auto it = observerMap_.find(name);
  if (it == observerMap_.end()) return;
  auto& list = it->second;
  // One call removes one entry at most. A mediator that lists a name twice has two entries, and
  // the loop in RemoveMediator makes the two calls they need.
  for (auto o = list.begin(); o != list.end(); ++o) {
    if ((*o)->CompareNotifyContext(context)) {
      list.erase(o);
      break;
    }
  }
  if (list.empty()) observerMap_.erase(it);
}

void View::NotifyObservers(const Notification& notification) {
  // Copying the list lets the lock go before the handlers run. observerLock_ is not recursive, so
  // a handler that registered or removed an observer would otherwise block on it.
  std::vector<std::shared_ptr<Observer>> copy;
  {
    std::lock_guard<std::mutex> guard(observerLock_);
    auto it = observerMap_.find(notification.Name);
    if (it == observerMap_.end()) return;
    copy = it->second;
  }
  for (const auto& observer : copy) observer->NotifyObserver(notification);
}

void View::RegisterMediator(const std::shared_ptr<Mediator>& mediator) {
  if (!mediator) return;
  {
    std::lock_guard<std::recursive_mutex> guard(mediatorLock_);
    const std::string& name = mediator->MediatorName();
    if (mediatorMap_.count(name) != 0) return;
    // The key comes first, so that GetFacade already works in OnRegister and in the first
    // notification handled.
    mediator->InitializeNotifier(multitonKey_);
    mediatorMap_[name] = mediator;
    for (const std::string& interest : mediator->ListNotificationInterests())
      RegisterObserver(interest, std::make_shared<Observer>("HandleNotification", mediator));
    RegisterObserver(kPublicNotification, std::make_shared<Observer>("PublicNotification", mediator));
  }
  mediator->OnRegister();
}

std::shared_ptr<Mediator> View::RetrieveMediator(const std::string& name) const {
  std::lock_guard<std::recursive_mutex> guard(mediatorLock_);
  auto it = mediatorMap_.find(name);
  return it == mediatorMap_.end() ? nullptr : it->second;
}

std::shared_ptr<Mediator> View::RemoveMediator(const std::string& name) {
  std::lock_guard<std::recursive_mutex> guard(mediatorLock_);
  auto it = mediatorMap_.find(name);
  if (it == mediatorMap_.end()) return nullptr;
  std::shared_ptr<Mediator> mediator = it->second;
  // The interests are asked for again here, so the list must still hold the names given at
  // registration. An observer under a name since dropped would stay and keep the mediator alive.
  for (const std::string& interest : mediator->ListNotificationInterests()) RemoveObserver(interest, mediator.get());
  RemoveObserver(kPublicNotification, mediator.get());
  mediatorMap_.erase(name);
  // The name is already free here, but mediatorLock_ is still held; being recursive, it lets
  // OnRemove call this view on the same thread.
  mediator->OnRemove();
  return mediator;
}

bool View::HasMediator(const std::string& name) const {
  std::lock_guard<std::recursive_mutex> guard(mediatorLock_);
  return mediatorMap_.count(name) != 0;
}

std::vector<std::string> View::ListMediatorNames() const {
  std::lock_guard<std::recursive_mutex> guard(mediatorLock_);
  std::vector<std::string> names;
  names.reserve(mediatorMap_.size());
  for (const auto& entry : mediatorMap_) names.push_back(entry.first);
  return names;
}

void View::Dispose() {
  // Holds the mediators until both locks are released, so that their destructors do not run under
  // either.
  std::map<std::string, std::shared_ptr<Mediator>> mediators;
  {
    std::lock_guard<std::recursive_mutex> guard(mediatorLock_);
    mediators.swap(mediatorMap_);
  }
  std::lock_guard<std::mutex> guard(observerLock_);
  observerMap_.clear();
}
