// The main scene with the battle's standing objects: the long-lived holder,
// the per-run holder, the sound service, the UI root with its layers, the floating numbers'
// canvas and the battle camera rig (object templates of the content root), then the main launcher that
// runs the main script. The window system and the run start find them by
// name once the scripts open the battle.
#pragma once

class BattleScene {
 public:
  static constexpr const char* kUIRootTemplate = "Game/Scene/UIRoot";
  static constexpr const char* kCameraTemplate = "Game/Scene/CameraControlM";
  // The canvas of the floating numbers ("UIRoot2/HpChangeParent").
  static constexpr const char* kNumberCanvasTemplate = "Game/Scene/UIRoot2";

  // Replaces the builder of the main scene ("Main", build index 1) by one
  // that makes the battle's objects first. Call after StartupScenes::Register.
  static void Register();
  // Makes the battle's objects in the active scene; a missing template is
  // reported and skipped.
  static void Build();
};
