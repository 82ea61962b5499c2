/*
 * Turns one member value at a time into a child of the current element. Numbers become text
 * through XmlNumber, strings are stored as they are, and a point gets x, y and z children from a
 * second XmlWriter placed on its own element.
 */
#include "persistence/XmlWriter.h"

#include "persistence/XmlNumber.h"

namespace Tessel {
namespace {

void AppendText(pugi::xml_node element, const std::string& text) {
  // No text node for an empty value, so it is written as an empty element.
  if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

}  // namespace

void XmlWriter::Value(const char* name, int value) {
  AppendText(_element.append_child(name), XmlNumber::FormatInt(value));
}

void XmlWriter::Value(const char* name, float value) {
  AppendText(_element.append_child(name), XmlNumber::FormatFloat(value));
}

void XmlWriter::Value(const char* name, const std::string& value) {
  AppendText(_element.append_child(name), value);
}

void XmlWriter::Value(const char* name, const std::optional<glm::vec3>& value) {
  pugi::xml_node element = _element.append_child(name);
  if (!value) {
    // Returning here leaves the marked element without x, y and z children.
    element.append_attribute("xsi:nil").set_value("true");
    return;
  }
  XmlWriter point(element);
  point.Value("x", value->x);
  point.Value("y", value->y);
  point.Value("z", value->z);
}

}  // namespace Tessel
