#include <cstdio>

int main() {
  std::puts("tavo: the game itself is not built yet; only its foundation is.");
  return 0;
}
