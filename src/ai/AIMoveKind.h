// AIMoveKind: the mark every AI move carries, so an AI can tell a move at the
// head of its list from its other actions (a move is what an entity's
// move-cancel request stops). The move base derives from it.
#pragma once

class AIMoveKind {
 public:
  virtual ~AIMoveKind() = default;
};
