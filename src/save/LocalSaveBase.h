// Base of every saved part of the local save. A part's Refresh tells the
// save that it changed (its OnRefresh marks the file that holds it); its
// JSON form is what the save files store.
#pragma once

#include <nlohmann/json.hpp>

class LocalSaveBase {
 public:
  LocalSaveBase() = default;
  LocalSaveBase(const LocalSaveBase&) = default;
  LocalSaveBase& operator=(const LocalSaveBase&) = default;
  virtual ~LocalSaveBase() = default;

  // Main thread only.
  void Refresh() { OnRefresh(); }

  // The stored fields in declaration order / filled from a stored object.
  virtual void ToJson(nlohmann::ordered_json& out) const = 0;
  virtual void FromJson(const nlohmann::json& in) = 0;

 protected:
  virtual void OnRefresh() = 0;
};
