// What the framework needs of an entity: its own alive clock, in seconds.
// The entity base implements it; an entity-bound action queue waits on it.
#pragma once

class IEntityClock {
 public:
  virtual ~IEntityClock() = default;
  virtual float GetEntityAliveTime() const = 0;
};
