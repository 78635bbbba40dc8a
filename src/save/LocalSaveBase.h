// Base of every saved part: a change ends with Refresh, and each part's
// OnRefresh decides what that marks (a file for the writer, or its own
// throttled write).
#pragma once

class LocalSaveBase {
 public:
  virtual ~LocalSaveBase() = default;
  void Refresh() { OnRefresh(); }

 protected:
  virtual void OnRefresh() = 0;
};
