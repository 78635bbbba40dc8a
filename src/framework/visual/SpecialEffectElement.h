// The base of effect parts played on a shared timeline: whether a part is
// inside its play interval at a timeline time, showing and hiding it as the
// time moves, and its play, pause, reset and speed hooks for derived parts.
#pragma once

#include "platform/core/Component.h"

enum class ElementPlayStyle { Once = 0, Loop = 1, Unreset = 2 };

class SpecialEffectElement : public engine::Component {
 public:
  float startTime = 0;
  bool isLoop = true;
  ElementPlayStyle playStyle = ElementPlayStyle::Once;
  float playTime = 0;
  bool canShow = true;
  float currPlayTime = 0;
  bool isPlaying = false;
  float speedScale = 1;

  void Awake() override { _Init(); }

  void Play();
  void Pause();
  void Stop();
  void Reset();
  void SetCurrPlayTime(float t);
  void UpdateState(float t);
  void UpdatePlayingState(float t);
  bool IsInPlayTimeInterval(float t) const;
  bool CanShow() const { return canShow; }
  void SetCanShow(bool show);
  void SetEnable(bool shown);
  bool IsEnable() const;
  virtual void SetSpeedScale(float scale);
  bool Equals(const SpecialEffectElement& other) const;
  virtual bool _CopyValues(const SpecialEffectElement&) { return false; }

 protected:
  virtual void _Init() {}
  virtual void _PlayImpl() {}
  virtual void _PauseImpl() {}
  virtual void _ResetImpl() {}
  virtual void _OnEnableElement() {}
  virtual void _OnDisableElement() {}
  virtual void _SetCurrPlayTime(float) {}
  virtual void _CustomOperate() {}
  virtual void UpdateSpeed() {}
};
