// The cloud object store the file fetcher reads: a listing of keys with
// entity tags and conditional downloads. The answers arrive on the main
// thread (HttpsObjectStore delivers them from its per-frame step).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ObjectStore {
 public:
  struct Entry {
    std::string key;
    std::string etag;
  };
  virtual ~ObjectStore() = default;
  // The first page of the bucket's keys; nothing on any failure.
  virtual void List(std::function<void(std::optional<std::vector<Entry>>)> answer) = 0;
  // The object's bytes unless its tag still equals `ifNoneMatch`; nothing
  // for an unchanged object or any failure.
  virtual void Get(const std::string& key, const std::string& ifNoneMatch,
                   std::function<void(std::optional<std::string>)> answer) = 0;
  // Delivers finished answers (called every frame by the fetcher).
  virtual void Update() {}
};
