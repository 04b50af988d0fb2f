// The cheapest process that still reads all of stdin and prints one line:
// the yardstick for the roads that never load ONNX Runtime.
#include <unistd.h>

#include <cstdio>

int main() {
  char buffer[1 << 16];
  unsigned long long total = 0;
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) break;
    total += static_cast<unsigned long long>(n);
  }
  std::printf("{\"bytes\":%llu}\n", total);
  return 0;
}
