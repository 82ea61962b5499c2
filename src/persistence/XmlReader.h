#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Tessel {

// Reads a saved block's members back from an XML element (the counterpart of XmlWriter, driven
// by the same Members list). A member's element is found by name; a member without one keeps
// its value, and elements that name no member are ignored. A value that cannot be read (a
// number that is not one, say) marks the whole reading as failed.
class XmlReader {
 public:
  explicit XmlReader(pugi::xml_node element) : _element(element) {}

  bool Failed() const { return _failed; }

  void Value(const char* name, int& value);
  void Value(const char* name, float& value);
  void Value(const char* name, std::string& value);
  void Value(const char* name, std::optional<glm::vec3>& value);

  // List items are appended to what the list already holds, one per child element named after
  // the item type.
  template <typename T>
  void Value(const char* name, std::vector<T>& items) {
    pugi::xml_node list = _element.child(name);
    for (pugi::xml_node element : list.children(T::kXmlName)) {
      T item;
      if (!ReadItem(element, item)) return;
      items.push_back(std::move(item));
    }
  }
  template <typename T>
  void Value(const char* name, std::vector<std::unique_ptr<T>>& items) {
    pugi::xml_node list = _element.child(name);
    for (pugi::xml_node element : list.children(T::kXmlName)) {
      auto item = std::make_unique<T>();
      if (!ReadItem(element, *item)) return;
      items.push_back(std::move(item));
    }
  }

  // A property is read like a field and handed to its setter, after the fields it stands over,
  // so the property's element has the last word.
  template <typename Owner, typename Getter, typename Setter>
  void Property(const char* name, Owner& owner, Getter getter, Setter setter) {
    std::remove_cvref_t<decltype((owner.*getter)())> value = (owner.*getter)();
    Value(name, value);
    (owner.*setter)(value);
  }

 private:
  template <typename T>
  bool ReadItem(pugi::xml_node element, T& item) {
    XmlReader itemReader(element);
    T::Members(item, itemReader);
    if (itemReader.Failed()) _failed = true;
    return !_failed;
  }

  pugi::xml_node _element;
  bool _failed = false;
};

}  // namespace Tessel
