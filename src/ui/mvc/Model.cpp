/*
 * Stores proxies by name in one model per key, with the models held in a static map. Registering
 * stores a proxy before its OnRegister runs, and removing erases it before its OnRemove runs, so
 * both hooks see the map as it is after the change.
 */
#include "ui/mvc/Model.h"

#include <stdexcept>

namespace {
std::map<std::string, std::shared_ptr<Model>>& Models() {
  static std::map<std::string, std::shared_ptr<Model>> models;
  return models;
}
}  // namespace

std::shared_ptr<Model> Model::GetInstance(const std::string& key) {
  auto it = Models().find(key);
  return it != Models().end() ? it->second : Create(key);
}

std::shared_ptr<Model> Model::Create(const std::string& key) {
  if (Models().count(key) != 0) throw std::logic_error("Model instance for this Multiton key already constructed!");
  auto model = std::make_shared<Model>(key);
  Models()[key] = model;
  return model;
}

void Model::RemoveModel(const std::string& key) {
  auto it = Models().find(key);
  if (it == Models().end()) return;
  // Holds the model past the erase while its proxies are dropped; they get no OnRemove call here.
  std::shared_ptr<Model> model = it->second;
  Models().erase(it);
  model->proxyMap_.clear();
}

void Model::RegisterProxy(const std::shared_ptr<Proxy>& proxy) {
  if (!proxy) return;
  // The key comes first so that OnRegister can already reach the facade and send notifications.
  proxy->InitializeNotifier(multitonKey_);
  proxyMap_[proxy->ProxyName()] = proxy;
  proxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(const std::string& name) const {
  auto it = proxyMap_.find(name);
  return it == proxyMap_.end() ? nullptr : it->second;
}

std::shared_ptr<Proxy> Model::RemoveProxy(const std::string& name) {
  auto it = proxyMap_.find(name);
  if (it == proxyMap_.end()) return nullptr;
  std::shared_ptr<Proxy> proxy = it->second;
  proxyMap_.erase(it);
  proxy->OnRemove();
  return proxy;
}

std::vector<std::string> Model::ListProxyNames() const {
  std::vector<std::string> names;
  for (const auto& entry : proxyMap_) names.push_back(entry.first);
  return names;
}
