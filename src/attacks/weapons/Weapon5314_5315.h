// Boss 5019's first two skills: a string of five bombs lobbed at the hero
// one after another and a spread of five lobbed round it, the boss turned to
// the hero every frame until its last bomb has left.
#pragma once

#include <any>
#include <vector>

#include "attacks/weapons/Weapon1002_1010.h"
#include "attacks/weapons/Weapon1203_1352.h"

// The frame step both weapons register: the boss faces its target unless
// the weapon has stopped it.
void Weapon5314Face(EntityBase* e);

class Weapon5314 : public Weapon1003 {
 public:
  ~Weapon5314() override;
  bool isStop = false;
  void OnUpdate(float delta);

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  bool turning_ = false;
};

class Weapon5315 : public Weapon1225 {
 public:
  ~Weapon5315() override;
  bool isStop = false;
  void OnUpdate(float delta);

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  bool turning_ = false;
};
