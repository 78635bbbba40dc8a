// The part bodies' AIs AI1801 to AI1807: turrets that fire their weapon
// whenever they have a target, and mobile bodies moved around their parent.
#pragma once

#include "ai/AIBase.h"

class EntityCallBase;

class AI1801 : public AIBase {
 protected:
  void OnInit() override;
  virtual bool Special() const { return true; }
};
class AI1804 : public AI1801 {
 protected:
  bool Special() const override { return false; }
};

class AI1805 : public AIBase {
 protected:
  void OnInit() override;
  virtual const char* WaitLabel() const { return "actionwaitrandom2"; }
};
class AI1806 : public AI1805 {
 protected:
  const char* WaitLabel() const override { return ""; }
};
class AI1807 : public AI1805 {};

class AI1802 : public AIBase {
 public:
  EntityCallBase* callentity = nullptr;

 protected:
  void OnInit() override;
};

class AI1803 : public AIBase {
 public:
  EntityCallBase* callentity = nullptr;
  int32_t rerandomcount = 0;

 protected:
  void OnInit() override;
};
