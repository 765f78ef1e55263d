#include <cstdio>

int main() {
  std::puts("skidplane-render: not ready yet");
  return 0;
}
