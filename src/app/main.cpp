#include <cstdio>

int main(int, char**) {
  std::printf("olvarin %s\n", OLV_VERSION);
  return 0;
}
