#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SafeFileWriter.h"
#include "persistence/GameSerializableData.h"

namespace Tessel {

// Turns a saved block into XML text and back, encrypts the text, and reads and writes the file.
// Text is UTF-8 throughout; the byte-order mark at the start of the XML is the three bytes
// EF BB BF of the character U+FEFF.
class XmlSaver {
 public:
  // The most a save file may hold. The game writes a few kilobytes (about 350 bytes of Base64
  // per restored relic); a file far beyond that is not one of ours and is never read into memory.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Whether CreateXML encrypts and LoadXML decrypts.
  bool EnableEncrypt() const { return _enableEncrypt; }
  void SetEnableEncrypt(bool enable) { _enableEncrypt = enable; }

  // The block as one line of XML: byte-order mark, declaration, then the root element named
  // after the block's type with the xsd and xsi namespace declarations.
  std::string SerializeObject(const GameSerializableData& object) const;
  // A block of the same type as ofType read from the text; none when the text is not such a
  // document.
  std::unique_ptr<GameSerializableData> DeserializeObject(std::string_view xml,
                                                          const GameSerializableData& ofType) const;
  template <typename T>
  std::unique_ptr<T> DeserializeObject(std::string_view xml) const {
    T prototype;
    std::unique_ptr<GameSerializableData> block = DeserializeObject(xml, prototype);
    return std::unique_ptr<T>(static_cast<T*>(block.release()));
  }

  // Base64 of the AES-256-ECB/PKCS#7 encryption of the text's bytes under the key's 32 UTF-8
  // bytes; none when the key is not 32 bytes long.
  static std::optional<std::string> Encrypt(std::string_view toE, std::string_view key);
  // The inverse; none for bad Base64, a key that does not fit or bad padding.
  static std::optional<std::string> Decrypt(std::string_view toD, std::string_view key);

  // Writes the text (encrypted first when EnableEncrypt) as the file's whole new content,
  // replacing the old one only once the new one is complete on disk. Failures are logged and
  // leave the old file as it was.
  bool CreateXML(const std::string& fileName, std::string_view thisData,
                 std::string_view key) const;
  // The file's text (a leading byte-order mark skipped), decrypted when EnableEncrypt; none
  // when it cannot be read or decrypted.
  // The file is read as SafeFileReader does, up to kMaxFileBytes.
  std::optional<std::string> LoadXML(const std::string& fileName, std::string_view key) const;
  // The text of a file's bytes, as LoadXML reads them once they are in memory.
  std::optional<std::string> TextOfFile(std::string_view bytes, std::string_view key) const;
  static bool hasFile(const std::string& fileName);

  // UTF-8 bytes to text; a leading byte-order mark stays as U+FEFF, and a malformed sequence
  // becomes U+FFFD, as a standard decoder does.
  static std::string UTF8ByteArrayToString(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> StringToUTF8ByteArray(std::string_view text);

  // Asked before a written file replaces the old one (see SafeFileWriter); for tests.
  void SetBeforeReplace(engine::SafeFileWriter::BeforeReplace beforeReplace) {
    _beforeReplace = std::move(beforeReplace);
  }

 private:
  bool _enableEncrypt = false;
  engine::SafeFileWriter::BeforeReplace _beforeReplace;
};

}  // namespace Tessel
