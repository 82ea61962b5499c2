#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tessel {

// AES with a 256-bit key in electronic-codebook mode with PKCS#7 padding (OpenSSL's EVP).
class Aes256Ecb {
 public:
  static constexpr size_t kKeySize = 32;

  // None when the key is not exactly 32 bytes.
  static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain,
                                                     std::span<const uint8_t> key);
  // None for a key of the wrong size, a length that is not a whole number of blocks, or bad
  // padding.
  static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher,
                                                     std::span<const uint8_t> key);
};

}  // namespace Tessel
