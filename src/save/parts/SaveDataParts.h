// The parts of the main save that hold only what the main record gives
// them so far: the editor settings, achievements, activity counts and
// purchases. Each marks the main file on Refresh.
#pragma once

#include <cstdint>

#include "save/parts/MainFilePart.h"

class LocalSave::EditorInfo final : public MainFilePart<LocalSave::EditorInfo> {
 public:
  static constexpr const char* kSaveName = "EditorInfo";
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::AchieveData final : public MainFilePart<LocalSave::AchieveData> {
 public:
  static constexpr const char* kSaveName = "AchieveData";
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::ActiveData final : public MainFilePart<LocalSave::ActiveData> {
 public:
  static constexpr const char* kSaveName = "ActiveData";
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::PurchaseData final : public MainFilePart<LocalSave::PurchaseData> {
 public:
  static constexpr const char* kSaveName = "PurchaseData";
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};
