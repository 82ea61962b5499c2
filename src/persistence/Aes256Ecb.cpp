/*
 * Encrypts and decrypts whole buffers through OpenSSL. Both public calls share Run, which differs
 * only by a direction flag and answers none on a failed check or cipher step.
 */
#include "persistence/Aes256Ecb.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Tessel {
namespace {

constexpr size_t kBlockSize = 16;

// Frees the context on every early return.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::optional<std::vector<uint8_t>> Run(std::span<const uint8_t> input,
                                        std::span<const uint8_t> key, bool encrypt) {
  if (key.size() != Aes256Ecb::kKeySize) return std::nullopt;
  // OpenSSL takes lengths as int; the block kept in reserve lets the padded output fit as well.
  if (input.size() > static_cast<size_t>(INT_MAX) - kBlockSize) return std::nullopt;
  // Padding adds at least one byte, so even empty input encrypts to 16 bytes and an empty cipher
  // text cannot be valid.
  if (!encrypt && (input.empty() || input.size() % kBlockSize != 0)) return std::nullopt;
  Context context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                        encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // PKCS#7 padding is EVP's default; set it anyway so the format never depends on a default.
  EVP_CIPHER_CTX_set_padding(context.get(), 1);
  // Room for one extra block of padding: 20 bytes get a buffer of 36, of which Update fills 16 and
  // Final another 16, and the resize below cuts it to 32.
  std::vector<uint8_t> output(input.size() + kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    return std::nullopt;  // bad padding on decryption
  }
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes256Ecb::Encrypt(std::span<const uint8_t> plain,
                                                       std::span<const uint8_t> key) {
  return Run(plain, key, true);
}

std::optional<std::vector<uint8_t>> Aes256Ecb::Decrypt(std::span<const uint8_t> cipher,
                                                       std::span<const uint8_t> key) {
  return Run(cipher, key, false);
}

}  // namespace Tessel
