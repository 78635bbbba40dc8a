// Keys the game and the widgets read. The desktop feed maps SDL key codes to
// these; tests inject them directly.
#pragma once

namespace engine {

enum class KeyCode : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, KeypadEnter, Escape, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Mouse0, Mouse1, Mouse2,
  Count
};

}  // namespace engine
