// HeroControls: joins the hero entity to the controllers of this folder: the
// hero's move controller and automatic attack are made through the hero
// link, and the move controller's callbacks and foot marker reach the hero.
#pragma once

class HeroControls {
 public:
  // Fills the hero link's controller hooks and the move controllers' hero
  // hooks; the battle installs it once at start-up (tests after a reset).
  static void Install();
};
