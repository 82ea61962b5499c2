// Prints std::to_chars of many floats, one a line: built for this machine and for the browser
// (whose C++ library gets the float overload from src/engine/platform/browser/include), the two
// outputs must be the same, or saves and recorded scripts would differ between the two.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

int main() {
  // Edges: where plain and scientific forms trade places, whole numbers past 2^24, subnormals.
  const float edges[] = {0.0f,    -0.0f,   0.001f,  0.0001f, 1e-5f,   0.1f,      0.5f,
                         -3.25f,  100.0f,  960.0f,  1200.0f, 123456.0f, 1234567.0f, 1e6f,
                         1.5e7f,  16777217.0f, 12345678.0f, 1e-10f, 3.4028235e38f, 1e-45f,
                         1.17549435e-38f, INFINITY, -INFINITY};
  char text[64];
  for (float value : edges) {
    auto [end, failure] = std::to_chars(text, text + sizeof text, value);
    std::printf("%.*s\n", static_cast<int>(end - text), text);
  }
  std::mt19937 random(5);
  for (int i = 0; i < 200000; ++i) {
    float value;
    if (i % 2 == 0) {
      const std::uint32_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else {
      value = static_cast<float>(random() % 2000000) / 1000.0f;  // screen positions, times
    }
    auto [end, failure] = std::to_chars(text, text + sizeof text, value);
    std::printf("%.*s\n", static_cast<int>(end - text), text);
  }
  // Too little room is refused, as the standard asks.
  auto [end, failure] = std::to_chars(text, text + 3, 1234.5f);
  std::printf("%s\n", failure == std::errc::value_too_large && end == text + 3 ? "refused" : "kept");
  return 0;
}
