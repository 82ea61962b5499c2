#include "persistence/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Tessel {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// OpenSSL takes lengths as int: long inputs go through in pieces of whole groups.
constexpr size_t kBytesPerPiece = 3 << 20;
constexpr size_t kCharactersPerPiece = kBytesPerPiece / 3 * 4;

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock ends with a NUL
  size_t written = 0;
  for (size_t at = 0; at < bytes.size(); at += kBytesPerPiece) {
    const size_t piece = std::min(kBytesPerPiece, bytes.size() - at);
    written +=
        static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                                            bytes.data() + at, static_cast<int>(piece)));
  }
  text.resize(written);
  return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  // OpenSSL's decoder is lenient where a save must not be: it skips whitespace at either end,
  // takes "=" anywhere as zero bits and "-" at the end as a stop. So the canonical form is
  // checked here first: whole groups, only the alphabet, padding only at the end.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
    ++padding;
  }
  if (text.substr(0, text.size() - padding).find_first_not_of(kAlphabet) !=
      std::string_view::npos) {
    return std::nullopt;
  }

  std::vector<uint8_t> bytes(text.size() / 4 * 3);
  size_t decoded = 0;
  for (size_t at = 0; at < text.size(); at += kCharactersPerPiece) {
    const size_t piece = std::min(kCharactersPerPiece, text.size() - at);
    const int count = EVP_DecodeBlock(bytes.data() + decoded,
                                      reinterpret_cast<const unsigned char*>(text.data() + at),
                                      static_cast<int>(piece));
    if (count < 0) return std::nullopt;
    decoded += static_cast<size_t>(count);
  }
  // The padding decodes as zero bytes; any other value means the unused bits were not zero.
  if (decoded != bytes.size()) return std::nullopt;
  for (size_t i = bytes.size() - padding; i < bytes.size(); ++i) {
    if (bytes[i] != 0) return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Tessel
