// Small time conditions used by bullets, moves and summoned parts. A
// condition records the battle clock when it is made; ConditionTime holds
// once `time` seconds have passed since then.
#pragma once

#include <memory>
#include <utility>

class ConditionBase {
 public:
  virtual ~ConditionBase() = default;
  // Makes a condition and runs its Init hook (which a constructor cannot
  // dispatch to the derived class).
  template <class T, class... A>
  static std::unique_ptr<T> Create(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    static_cast<ConditionBase*>(c.get())->Init();
    return c;
  }
  virtual bool IsEnd() { return true; }

  float starttime;

 protected:
  ConditionBase();
  virtual void Init() = 0;
};

class ConditionTime : public ConditionBase {
 public:
  // Seconds of the battle clock; set by the creator after construction.
  float time = 0;
  bool IsEnd() override;

 protected:
  void Init() override {}
};
