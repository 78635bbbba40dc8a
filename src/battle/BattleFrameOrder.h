// BattleFrameOrder: the battle's order within the engine's update pass,
// written once as named groups (the driver first, then the entities, the
// bullets, the crowd, the room, and everything else).
#pragma once

class BattleFrameOrder {
 public:
  enum Group : int {
    Driver = -50,    // the per-frame driver: timers, tweens and the steps it runs (the AIs, moves and skills)
    Entities = -40,  // the entities and their registry: life, commands, hits taken, the hero's state
    Bullets = -30,   // the bullets in flight and their lines, the weapons' own actors
    Crowd = -20,     // the crowd agents and the spatial index, after every body moved
    Room = -10,      // the room control, its waves and its goods, after the crowd settled
    Default = 0,     // presentation and the rest: bodies' looks, HP bars, the HUD, the camera
  };
  // Declares the groups with the engine.
  static void Install();
};
