// roomfall: the desktop game and the headless runner.
#include <cstdio>

int main() {
  std::puts("roomfall");
  return 0;
}
