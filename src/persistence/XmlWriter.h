#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Tessel {

// Writes a saved block's members into an XML element, one child element per member, in the
// order the block lists them. A block lists its members with
//   template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
// calling archive.Value(name, field) for fields and archive.Property(name, self, getter, setter)
// for read-write properties; list items also name their element with kXmlName.
class XmlWriter {
 public:
  explicit XmlWriter(pugi::xml_node element) : _element(element) {}

  void Value(const char* name, int value);
  void Value(const char* name, float value);
  void Value(const char* name, const std::string& value);
  // An absent point is an empty element marked xsi:nil="true".
  void Value(const char* name, const std::optional<glm::vec3>& value);

  template <typename T>
  void Value(const char* name, const std::vector<T>& items) {
    pugi::xml_node list = _element.append_child(name);
    for (const T& item : items) WriteItem(list, item);
  }
  template <typename T>
  void Value(const char* name, const std::vector<std::unique_ptr<T>>& items) {
    pugi::xml_node list = _element.append_child(name);
    for (const auto& item : items) WriteItem(list, *item);
  }

  template <typename Owner, typename Getter, typename Setter>
  void Property(const char* name, const Owner& owner, Getter getter, Setter) {
    Value(name, (owner.*getter)());
  }

 private:
  template <typename T>
  static void WriteItem(pugi::xml_node list, const T& item) {
    XmlWriter itemWriter(list.append_child(T::kXmlName));
    T::Members(item, itemWriter);
  }

  pugi::xml_node _element;
};

}  // namespace Tessel
