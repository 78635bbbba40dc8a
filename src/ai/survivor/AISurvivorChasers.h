// The survivor forms of the simple soldiers: forms of plain soldiers that
// keep the plain soldier's attack and death hooks, crowd chasers that walk
// at the hero through the crowd manager (some splitting, bursting or laying
// a trail), and two wanderers. Each builds its list once, in OnInit.
#pragma once

#include <cstdint>

#include "ai/AIBase.h"
#include "ai/soldiers/AISoldiers3001To3030.h"
#include "ai/soldiers/AISoldiers3031To3063AndTestAIs.h"

// ---- Forms of plain soldiers (no opening) ------------------------------------------------------

class AISurvivor3003 : public AI3003 {
 protected:
  void OnInit() override;
};
class AISurvivor3007 : public AI3007 {
 protected:
  void OnInit() override;
};
class AISurvivor3008 : public AI3008 {
 protected:
  void OnInit() override;
};
class AISurvivor3017 : public AI3017 {
 protected:
  void OnInit() override;
};
// Splits into one 3001 from the entity pool, with nothing preloaded.
class AISurvivor3021 : public AI3021 {
 protected:
  void OnInitOnce() override {}
  void OnInit() override;
  void OnAIDeInit() override {}
};
class AISurvivor3023 : public AI3023 {
 protected:
  void OnInit() override;
};
class AISurvivor3030 : public AI3030 {
 protected:
  void OnInit() override;
};
class AISurvivor3031 : public AI3031 {
 protected:
  void OnInit() override;
};
class AISurvivor3032 : public AI3032 {
 protected:
  void OnInit() override;
};
class AISurvivor3035 : public AI3035 {
 protected:
  void OnInit() override;
};
class AISurvivor3048 : public AI3048 {
 protected:
  void OnInit() override;
};
class AISurvivor3049 : public AI3049 {
 protected:
  void OnInit() override;
};
class AISurvivor3056 : public AI3056 {
 protected:
  void OnInit() override;
};

// ---- Crowd chasers -----------------------------------------------------------------------------

class AISurvivor3401 : public AI3001 {
 protected:
  void OnInit() override;
};
class AISurvivor3002 : public AISurvivor3401 {
 protected:
  void OnInit() override;
};
class AISurvivor3501 : public AI3001 {
 protected:
  void OnInit() override;
};
// Leaves a 3401 where it died.
class AISurvivor3405 : public AI3001 {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};
// Leaves a 3501 where it died.
class AISurvivor3502 : public AI3001 {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};
// Lays its trail bullet every 7 units it walks; bursts at its head on death.
class AISurvivor3503 : public AI3028 {
 public:
  int32_t bulletId() const override { return 5431; }

 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};
class AISurvivor3504 : public AI3045 {
 protected:
  void OnInit() override;
};
// Bursts only when it dies: six bullets around its left-bullet point.
class AISurvivor3513 : public AI3034 {
 public:
  void CreateBulles() override;

 protected:
  void OnInit() override;
};
class AISurvivor3514 : public AIBase {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};
class AISurvivor3524 : public AIBase {
 protected:
  void OnInit() override;
};

// ---- Wanderers ---------------------------------------------------------------------------------

class AISurvivor3601 : public AIBase {
 protected:
  void OnInit() override;
};
// Wanders 8 s, burrows and is gone, counted as a kill.
class AISurvivor3602 : public AIBase {
 protected:
  void OnInit() override;
};
