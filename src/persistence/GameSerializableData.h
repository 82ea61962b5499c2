#pragma once

#include <memory>
#include <string>

namespace Tessel {

class XmlWriter;
class XmlReader;

// The base of every saved block.
class GameSerializableData {
 public:
  // The identifier of the device that wrote the block.
  std::string key;

  virtual ~GameSerializableData() = default;

  // Returns the block to its empty state.
  virtual void Reset() = 0;

  // The saved form: the root element's name (the block's type), a new block of the same type
  // to read a file into, and the members in saved order.
  virtual const char* XmlTypeName() const = 0;
  virtual std::unique_ptr<GameSerializableData> CreateEmpty() const = 0;
  virtual void WriteXml(XmlWriter& writer) const = 0;
  virtual void ReadXml(XmlReader& reader) = 0;

 protected:
  // Members of this base, which come first in every block's saved form.
  template <typename Self, typename Archive>
  static void Members(Self& self, Archive& archive) {
    archive.Value("key", self.key);
  }
};

}  // namespace Tessel
