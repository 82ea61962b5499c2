/*
 * Reads typed values from child elements looked up by name. A number that cannot be parsed throws
 * nothing and leaves its target unchanged; it sets _failed, which whoever started the reading must
 * check at the end.
 */
#include "persistence/XmlReader.h"

#include <string_view>

#include "persistence/XmlNumber.h"

namespace Tessel {
namespace {

bool IsNil(pugi::xml_node element) {
  // pugixml does not resolve namespaces, so the attribute is matched by its literal prefixed name.
  // An absent attribute yields an empty value, which is not nil.
  std::string_view nil = element.attribute("xsi:nil").value();
  return nil == "true" || nil == "1";
}

}  // namespace

void XmlReader::Value(const char* name, int& value) {
  pugi::xml_node element = _element.child(name);
  if (!element) return;
  auto parsed = XmlNumber::ParseInt(element.text().get());
  if (!parsed) {
    _failed = true;
    return;
  }
  value = *parsed;
}

void XmlReader::Value(const char* name, float& value) {
  pugi::xml_node element = _element.child(name);
  if (!element) return;
  auto parsed = XmlNumber::ParseFloat(element.text().get());
  if (!parsed) {
    _failed = true;
    return;
  }
  value = *parsed;
}

void XmlReader::Value(const char* name, std::string& value) {
  pugi::xml_node element = _element.child(name);
  if (!element) return;
  value = IsNil(element) ? std::string() : std::string(element.text().get());
}

void XmlReader::Value(const char* name, std::optional<glm::vec3>& value) {
  pugi::xml_node element = _element.child(name);
  if (!element) return;
  if (IsNil(element)) {
    value.reset();
    return;
  }
  glm::vec3 point(0.0f);
  // The nested reader has its own failure flag, which must be carried over below. A missing
  // coordinate stays 0.
  XmlReader coordinates(element);
  coordinates.Value("x", point.x);
  coordinates.Value("y", point.y);
  coordinates.Value("z", point.z);
  if (coordinates.Failed()) {
    _failed = true;
    return;
  }
  value = point;
}

}  // namespace Tessel
