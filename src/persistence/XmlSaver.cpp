/*
 * Converts a saved block to XML text and back, and separately moves text to and from a file, with
 * optional encryption in between. Saving runs SerializeObject and then CreateXML; loading runs
 * LoadXML and then DeserializeObject. The encryption setting and the key must be the same for both
 * directions. Failures are answered with none, null or false rather than an exception of this
 * class, so callers must check each result.
 */
#include "persistence/XmlSaver.h"

#include <filesystem>
#include <iterator>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeFileReader.h"
#include "persistence/Aes256Ecb.h"
#include "persistence/Base64.h"
#include "persistence/XmlReader.h"
#include "persistence/XmlWriter.h"

namespace Tessel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// pugixml hands over its output in pieces, so each write appends to what came before.
class StringXmlWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

// The saved form closes an empty element with " />"; pugixml's unindented output writes "/>".
// Text and attribute values carry ">" only as "&gt;", so every "/>" ends an empty element.
std::string SpaceEmptyElementEnds(std::string xml) {
  std::string spaced;
  // Each empty element adds one character, so a sixteenth more is a guess that spares most
  // regrowth; the string still grows if it is too small.
  spaced.reserve(xml.size() + xml.size() / 16);
  size_t from = 0;
  for (size_t at = xml.find("/>"); at != std::string::npos; at = xml.find("/>", from)) {
    spaced.append(xml, from, at - from);
    spaced += " />";
    // The search goes on in the unchanged source behind the two characters just replaced:
    // "<a/><b/>" becomes "<a /><b />".
    from = at + 2;
  }
  spaced.append(xml, from);
  return spaced;
}

bool InRange(uint8_t byte, uint8_t low, uint8_t high) { return byte >= low && byte <= high; }

// The length of the well-formed UTF-8 sequence at bytes[i], or 0 with *consumed set to the
// length of the malformed part to replace.
size_t SequenceLength(std::span<const uint8_t> bytes, size_t i, size_t* consumed) {
  uint8_t lead = bytes[i];
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t secondLow = 0x80, secondHigh = 0xBF;
  // C0 and C1 could only start overlong forms, so they fall through to the last branch with stray
  // continuation bytes and F5 to FF; each of these is replaced singly.
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;   // overlong
    if (lead == 0xED) secondHigh = 0x9F;  // surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;   // overlong
    if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
  } else {
    *consumed = 1;
    return 0;
  }
  // The size check comes first, so a sequence cut off by the end of the data is malformed and not
  // read past. E2 82 at the end stops at k = 2 and is replaced as one part of two bytes; E0 80
  // stops at k = 1, and the 80 is then replaced on its own.
  for (size_t k = 1; k < length; ++k) {
    bool fits = i + k < bytes.size() && (k == 1 ? InRange(bytes[i + k], secondLow, secondHigh)
                                                : InRange(bytes[i + k], 0x80, 0xBF));
    if (!fits) {
      *consumed = k;  // the lead and the continuation bytes that fitted
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string XmlSaver::SerializeObject(const GameSerializableData& object) const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node root = document.append_child(object.XmlTypeName());
  root.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
  root.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
  // The writer fills the document through a node handle that owns nothing, so the document must
  // live until it is saved below.
  XmlWriter writer(root);
  object.WriteXml(writer);

  StringXmlWriter output;
  // The raw format leaves out indentation and line breaks. The last flag only suppresses pugixml's
  // default declaration; the declaration node added above is still written.
  document.save(output, "", pugi::format_raw | pugi::format_write_bom | pugi::format_no_declaration,
                pugi::encoding_utf8);
  return SpaceEmptyElementEnds(std::move(output.text));
}

std::unique_ptr<GameSerializableData> XmlSaver::DeserializeObject(
    std::string_view xml, const GameSerializableData& ofType) const {
  // SerializeObject puts a mark in front of the XML. In an encrypted file it lies inside the
  // cipher text, where LoadXML does not strip it, so it has to be skipped here.
  if (xml.starts_with(kByteOrderMark)) xml.remove_prefix(kByteOrderMark.size());
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) {
    return nullptr;
  }
  // pugixml accepts several elements at the top level, so they are counted: two roots are refused
  // even when both have the right name.
  pugi::xml_node root;
  int elements = 0;
  for (pugi::xml_node child : document.children()) {
    if (child.type() != pugi::node_element) continue;
    root = child;
    ++elements;
  }
  if (elements != 1 || std::string_view(root.name()) != ofType.XmlTypeName()) return nullptr;
  // The values go into a new block, so ofType is not changed and a reading that fails halfway is
  // dropped whole.
  std::unique_ptr<GameSerializableData> block = ofType.CreateEmpty();
  XmlReader reader(root);
  block->ReadXml(reader);
  if (reader.Failed()) return nullptr;
  return block;
}

std::optional<std::string> XmlSaver::Encrypt(std::string_view toE, std::string_view key) {
  auto cipher = Aes256Ecb::Encrypt(StringToUTF8ByteArray(toE), StringToUTF8ByteArray(key));
  if (!cipher) return std::nullopt;
  return Base64::Encode(*cipher);
}

std::optional<std::string> XmlSaver::Decrypt(std::string_view toD, std::string_view key) {
  auto cipher = Base64::Decode(toD);
  if (!cipher) return std::nullopt;
  auto plain = Aes256Ecb::Decrypt(*cipher, StringToUTF8ByteArray(key));
  if (!plain) return std::nullopt;
  // Decrypted bytes that are not well-formed UTF-8 do not fail here; they become replacement
  // characters in the text.
  return UTF8ByteArrayToString(*plain);
}

bool XmlSaver::CreateXML(const std::string& fileName, std::string_view thisData,
                         std::string_view key) const {
  std::string content(thisData);
  // Encryption comes before the file is touched, so a key that does not fit leaves the old save in
  // place.
  if (_enableEncrypt) {
    auto encrypted = Encrypt(thisData, key);
    if (!encrypted) {
      engine::Log::Error("The save data cannot be encrypted: the cipher key is not 32 bytes long.");
      return false;
    }
    content = std::move(*encrypted);
  }
  std::string error;
  if (!engine::SafeFileWriter::Write(fileName, content, _beforeReplace, &error)) {
    engine::Log::Error("The save data cannot be written: " + error);
    return false;
  }
  return true;
}

std::optional<std::string> XmlSaver::LoadXML(const std::string& fileName,
                                             std::string_view key) const {
  std::string bytes;
  // A missing file, one that is too large and one that cannot be read all give the same answer,
  // and nothing is logged here.
  if (engine::SafeFileReader::Read(fileName, kMaxFileBytes, &bytes) !=
      engine::SafeFileReader::Result::kRead)
    return std::nullopt;
  return TextOfFile(bytes, key);
}

std::optional<std::string> XmlSaver::TextOfFile(std::string_view bytes,
                                                std::string_view key) const {
  // This mark belongs to the file. It must go before decryption, because it is not part of the
  // Base64 text.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text = UTF8ByteArrayToString(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (!_enableEncrypt) return text;
  return Decrypt(text, key);
}

bool XmlSaver::hasFile(const std::string& fileName) {
  std::error_code ignored;
  // The overload with an error code does not throw for a path that cannot be examined; the answer
  // is then false.
  return std::filesystem::exists(fileName, ignored);
}

std::string XmlSaver::UTF8ByteArrayToString(std::span<const uint8_t> bytes) {
  std::string text;
  // Only a first estimate: a single malformed byte grows into the three bytes of the replacement
  // character.
  text.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    size_t consumed = 0;
    size_t length = SequenceLength(bytes, i, &consumed);
    if (length == 0) {
      text += kReplacementCharacter;
      // The consumed count is at least 1 for a malformed part, so the loop always moves on.
      i += consumed;
      continue;
    }
    text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
    i += length;
  }
  return text;
}

// Copies the bytes without checking them. Lengths are therefore in bytes, not characters: an "é"
// in a key takes two of its 32.
std::vector<uint8_t> XmlSaver::StringToUTF8ByteArray(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace Tessel
