// MonsterControls: joins the AI-driven entities (monsters, towers, part
// bodies) to the controllers of this folder: each gets a move controller and
// an aim controller through the monster link, which its physics step and
// entity step then advance.
#pragma once

class MonsterControls {
 public:
  // Fills the monster link's controller hooks; done when the program starts
  // and again after every engine reset.
  static void Install();
};
