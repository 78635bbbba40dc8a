// Model: one core's proxies by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/mvc/Proxy.h"

class Model {
 public:
  static std::shared_ptr<Model> GetInstance(const std::string& key);
  // Throws std::logic_error "Model instance for this Multiton key already
  // constructed!" when the key has one.
  static std::shared_ptr<Model> Create(const std::string& key);
  static void RemoveModel(const std::string& key);

  // Replaces a proxy of the same name without that one's OnRemove.
  void RegisterProxy(const std::shared_ptr<Proxy>& proxy);
  std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
  // The removed proxy after its OnRemove, or null.
  std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
  bool HasProxy(const std::string& name) const { return proxyMap_.count(name) != 0; }
  std::vector<std::string> ListProxyNames() const;

  explicit Model(std::string key) : multitonKey_(std::move(key)) {}

 private:
  std::string multitonKey_;
  std::map<std::string, std::shared_ptr<Proxy>> proxyMap_;
};
