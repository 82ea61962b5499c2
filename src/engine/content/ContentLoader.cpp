/*
 * Builds object trees from JSON scene and prefab files, gathering problems as it goes instead of
 * stopping at the first. BuildFile parses one file, and a ContentFileBuild turns its nodes into
 * objects, fills component fields through the type registry and resolves references once the whole
 * tree stands. Prefabs are built once, kept by the loader and cloned for each instance. A file
 * with problems gives no objects, so a scene is added whole or not at all. CheckAll and
 * CheckFileText use the same building without a scene, then inspect the components.
 */
#include "engine/content/ContentLoader.h"

#include "engine/core/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/ContentFile.h"
#include "engine/core/FieldJson.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/RectTransform.h"

namespace engine {

using nlohmann::json;

// Leaves out the parts that are empty, and the position when line is 0: a syntax error reads
// "a.json:3:5: message", a bad field "a.json: Menu: Type.field: message".
std::string ContentProblem::ToString() const {
  std::string text = file;
  if (line > 0) text += ":" + std::to_string(line) + ":" + std::to_string(column);
  if (!objectPath.empty()) text += ": " + objectPath;
  if (!field.empty()) text += ": " + field;
  return text + ": " + message;
}

// The building of one file: its objects, the references to resolve when all exist, and where
// in the file the reading is, so every problem can name its place.
class ContentFileBuild : public FieldReader {
 public:
  ContentFileBuild(ContentLoader& loader, std::string file) : _loader(loader), _file(std::move(file)) {}

  // Holds the top-level objects that could be built. References are looked up from here, so
  // BuildFile fills it before resolving them.
  std::vector<std::unique_ptr<Object>> roots;

  std::unique_ptr<Object> BuildObject(const json& node, const std::string& parentPath);
  void ResolveReferences();
  bool HadProblems() const { return _problemCount > 0; }
  ContentLoader::FileSize Size() const { return {_objectCount, _deepest}; }

  // Counted here as well as listed in the loader, because the loader's list also takes the
  // problems of prefabs built in the meantime.
  void Problem(const std::string& message) {
    _loader._problems.push_back({_file, _objectPath, _field, message});
    ++_problemCount;
  }
  // A problem of the whole file, at a place in its text when line is given.
  void FileProblem(const std::string& message, int line = 0, int column = 0) {
    _loader._problems.push_back({_file, "", "", message, line, column});
    ++_problemCount;
  }

  // FieldReader
  void ResolveLater(const std::string& path, std::function<void(Object*)> assign) override {
    // Kept for later because a reference may name an object further down the file. The place is
    // copied along, so a failed lookup can still be reported against the field that asked.
    _pending.push_back({path, std::move(assign), _objectPath, _field, _fieldAddress});
  }
  void Error(const std::string& message) override { Problem(message); }
  std::string ContentPath(const std::string& relative) const override {
    // Absolute, so the asset cache does not put its own root in front of a relative one.
    std::error_code ignored;
    return (std::filesystem::absolute(_loader._root, ignored) / relative).lexically_normal().string();
  }

 private:
  // A reference waiting for its target, with the place it was read at.
  struct Pending {
    std::string path;
    std::function<void(Object*)> assign;
    std::string objectPath;
    std::string field;
    const void* fieldAddress;  // the component field whose reading asked for it
  };

  Object* FindByPath(const std::string& path) const;
  // The text at key (empty when absent); false, with the problem recorded, for another value.
  bool ReadTextAt(const json& node, const char* key, const std::string& what, std::string& text);
  // False, with the problem recorded once, when the file grows past its limits.
  bool Grow(size_t objects, int depth);
  void ApplyTransform(const json& node, Object& object);
  void AddComponents(const json& list, Object& object);
  void ReadField(const TypeInfo& type, Component& component, const std::string& name,
                 const json& value);
  void ApplyOverrides(const json& list, Object& instance);
  std::unique_ptr<Object> BuildPrefabInstance(const json& node);

  ContentLoader& _loader;
  std::string _file;
  std::string _objectPath;
  std::string _field;
  int _problemCount = 0;
  std::vector<Pending> _pending;
  // Set only while a field's reader runs, so that ResolveLater can tag what that reader leaves
  // pending.
  const void* _fieldAddress = nullptr;
  // Addresses of the component fields read so far in this file; meeting one again means an
  // override replaces an earlier value.
  std::set<const void*> _fieldsRead;
  int _depth = 0;  // of the object being built, 1 for the file's top level
  int _deepest = 0;
  // Counts the objects inside prefab instances too, so a small file that expands into a huge tree
  // still meets the limit.
  size_t _objectCount = 0;
  // Once set, Grow refuses further objects without a word, so passing a limit is reported once.
  bool _tooBig = false;
};

namespace {

// Empty parts are dropped: "a//b/" gives a and b, and an empty path gives no parts.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  std::string part;
  while (std::getline(stream, part, '/')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Stops at the first key not in the list and hands it back for the message. Callers make sure
// beforehand that node is an object.
bool Allowed(const json& node, std::initializer_list<const char*> keys, std::string& unknown) {
  for (const auto& [key, value] : node.items()) {
    bool known = false;
    for (const char* allowed : keys) known = known || key == allowed;
    if (!known) {
      unknown = key;
      return false;
    }
  }
  return true;
}

// 1-based line and column of a byte offset in text.
std::pair<int, int> LineAndColumn(const std::string& text, size_t offset) {
  // An offset past the end is reported as the end of the text.
  offset = std::min(offset, text.size());
  size_t lineStart = text.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  int line = 1 + static_cast<int>(
                     std::count(text.begin(), text.begin() + static_cast<long>(lineStart), '\n'));
  return {line, static_cast<int>(offset - lineStart) + 1};
}

}  // namespace

// A missing key counts as success with empty text, so callers that need the key must test for it
// themselves. The text is cleared first and never keeps an earlier value.
bool ContentFileBuild::ReadTextAt(const json& node, const char* key, const std::string& what,
                                  std::string& text) {
  text.clear();
  if (!node.contains(key)) return true;
  if (!node[key].is_string()) {
    Problem(what + "\"" + key + "\" must be text");
    return false;
  }
  text = node[key].get<std::string>();
  return true;
}

// Asked before objects are made, so the limits hold before the memory is spent. The totals change
// only when both the depth and the count fit.
bool ContentFileBuild::Grow(size_t objects, int depth) {
  if (_tooBig) return false;
  if (depth > kMaxContentNesting) {
    Problem("objects are nested deeper than " + std::to_string(kMaxContentNesting) + " levels");
  } else if (_objectCount + objects > kMaxContentObjects) {
    FileProblem("the file expands to more than " + std::to_string(kMaxContentObjects) + " objects");
  } else {
    _objectCount += objects;
    _deepest = std::max(_deepest, depth);
    return true;
  }
  _tooBig = true;
  return false;
}

// Follows names down from a top-level object of this file and takes the first match at each level.
// It does not go back: of two siblings with the same name, only the first one's children are
// searched. Null when a step is missing or the path is empty.
Object* ContentFileBuild::FindByPath(const std::string& path) const {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  Object* current = nullptr;
  for (const auto& root : roots) {
    if (root->Name() == parts[0]) {
      current = root.get();
      break;
    }
  }
  for (size_t i = 1; current && i < parts.size(); ++i) {
    Object* next = nullptr;
    for (const auto& child : current->Children()) {
      if (child->Name() == parts[i]) {
        next = child.get();
        break;
      }
    }
    current = next;
  }
  return current;
}

void ContentFileBuild::ResolveReferences() {
  for (Pending& pending : _pending) {
    // The place saved with the reference is put back, so that Problem names the field that asked
    // and not the last one read.
    _objectPath = pending.objectPath;
    _field = pending.field;
    Object* target = FindByPath(pending.path);
    if (!target) Problem("no object at \"" + pending.path + "\"");
    // Called with null too when nothing was found; the problem just recorded makes BuildFile drop
    // the objects anyway.
    pending.assign(target);
  }
  _pending.clear();
  _objectPath.clear();
  _field.clear();
}

// Applies the settings named in the node and leaves the others as they are, which lets a prefab
// instance change just one. Which names are accepted depends on the transform's kind: "position"
// belongs to a plain one, the anchors, pivot, size and "z" to a rectangle.
void ContentFileBuild::ApplyTransform(const json& node, Object& object) {
  if (!node.is_object()) {
    Problem("\"transform\" must be an object");
    return;
  }
  _field = "transform";
  Transform& transform = object.GetTransform();
  auto* rect = RectTransform::Of(transform);
  // A single number, held to the same range as a vector's components.
  auto number = [](const json& value) {
    // Throws the library's own exception type, so a bad number is reported by the same catch as a
    // bad vector.
    if (!value.is_number() || !JsonNumberFits<float>(value)) {
      throw json::type_error::create(302, "expected a number that fits", &value);
    }
    return value.get<float>();
  };
  for (const auto& [key, value] : node.items()) {
    // Caught for each setting, so one wrong value does not hide problems in the rest.
    try {
      if (key == "rotation") {
        glm::vec3 degrees(0.0f);
        // A single number turns about z alone: 90 means the same as the vector 0, 0, 90.
        if (value.is_number()) {
          degrees.z = number(value);
        } else {
          degrees = value.get<glm::vec3>();
        }
        transform.SetLocalEulerAngles(degrees);
      } else if (key == "scale") {
        glm::vec3 given = value.get<glm::vec3>();  // checks the shape
        // Without a third number z becomes 1, since a z of 0 would flatten the object: 2, 3 gives
        // 2, 3, 1.
        glm::vec3 scale(given.x, given.y, value.size() > 2 ? given.z : 1.0f);
        transform.SetLocalScale(scale);
      } else if (key == "position" && !rect) {
        transform.SetLocalPosition(value.get<glm::vec3>());
      } else if (rect && key == "anchorMin") {
        rect->SetAnchorMin(value.get<glm::vec2>());
      } else if (rect && key == "anchorMax") {
        rect->SetAnchorMax(value.get<glm::vec2>());
      } else if (rect && key == "pivot") {
        rect->SetPivot(value.get<glm::vec2>());
      } else if (rect && key == "anchoredPosition") {
        rect->SetAnchoredPosition(value.get<glm::vec2>());
      } else if (rect && key == "sizeDelta") {
        rect->SetSizeDelta(value.get<glm::vec2>());
      } else if (rect && key == "z") {
        // Reads the position back so that only z changes. nlohmann::json walks keys in sorted
        // order, not file order, so "z" comes after the anchors, pivot and size.
        glm::vec3 position = rect->LocalPosition();
        position.z = number(value);
        rect->SetLocalPosition(position);
      } else {
        Problem("\"" + key + "\" is not a setting of a " +
                std::string(rect ? "rectangle" : "plain transform"));
      }
    } catch (const json::exception& error) {
      Problem("\"" + key + "\" has a wrong value (" + error.what() + ")");
    }
  }
  _field.clear();
}

// Reads one value into a component's field. Both a component's own entry and a prefab override
// come through here, so they accept the same values and report problems the same way.
void ContentFileBuild::ReadField(const TypeInfo& type, Component& component,
                                 const std::string& name, const json& value) {
  _field = type.name + "." + name;
  const FieldInfo* field = type.Field(name);
  if (!field) {
    Problem("the type has no field \"" + name + "\"");
  } else {
    // The field's functions take this untyped pointer to the object, not the Component pointer.
    void* owner = type.self(&component);
    // A field read again (a second override of it) replaces its value: the references the
    // first reading left to resolve would point into elements that are gone.
    _fieldAddress = field->address(owner);
    if (!_fieldsRead.insert(_fieldAddress).second) {
      std::erase_if(_pending,
                    [&](const Pending& pending) { return pending.fieldAddress == _fieldAddress; });
    }
    // The reader calls back into this build through Error and ResolveLater, which use _field and
    // _fieldAddress; both are therefore cleared only afterwards.
    field->read(owner, value, *this);
    _fieldAddress = nullptr;
  }
  _field.clear();
}

// A faulty entry is skipped and the next one still read, so one pass lists the problems of the
// whole list.
void ContentFileBuild::AddComponents(const json& list, Object& object) {
  if (!list.is_array()) {
    Problem("\"components\" must be a list");
    return;
  }
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      Problem("a component needs a \"type\"");
      continue;
    }
    std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // A registered type without a create function cannot be made from content and is treated like
    // an unknown one.
    if (!type || !type->create) {
      Problem("unknown component type \"" + typeName + "\"");
      continue;
    }
    // Attached with its default values first; the keys then overwrite the fields they name, and a
    // field not named keeps its default.
    Component& component = object.AddComponent(type->create());
    for (const auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (value.is_boolean()) {
          component.SetEnabled(value.get<bool>());
        } else {
          Problem("\"enabled\" must be true or false");
        }
        continue;
      }
      ReadField(*type, component, key, value);
    }
  }
}

// Changes single fields of a freshly cloned prefab. Each entry names an object by its path below
// the instance, a component type on it and a field; an entry that does not lead to a component is
// reported and skipped.
void ContentFileBuild::ApplyOverrides(const json& list, Object& instance) {
  if (!list.is_array()) {
    Problem("\"overrides\" must be a list");
    return;
  }
  for (const json& entry : list) {
    std::string unknown;
    // Only "path" may be left out.
    if (!entry.is_object() || !Allowed(entry, {"path", "component", "field", "value"}, unknown) ||
        !entry.contains("component") || !entry.contains("field") || !entry.contains("value")) {
      Problem("an override has \"path\", \"component\", \"field\" and \"value\"" +
              (unknown.empty() ? std::string() : " (not \"" + unknown + "\")"));
      continue;
    }
    std::string path, componentName, fieldName;
    const std::string what = "an override's ";
    if (!ReadTextAt(entry, "path", what, path) ||
        !ReadTextAt(entry, "component", what, componentName) ||
        !ReadTextAt(entry, "field", what, fieldName)) {
      continue;
    }
    // The walk starts at the instance itself, so an empty or missing path means its top object,
    // and that object's name is not part of the path.
    Object* target = &instance;
    for (const std::string& part : SplitPath(path)) {
      Object* next = nullptr;
      for (const auto& child : target->Children()) {
        if (child->Name() == part) {
          next = child.get();
          break;
        }
      }
      target = next;
      if (!target) break;
    }
    if (!target) {
      Problem("the prefab has no object at \"" + path + "\"");
      continue;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(componentName);
    Component* component = nullptr;
    for (size_t i = 0; type && i < target->ComponentCount(); ++i) {
      Component& candidate = target->ComponentAt(i);
      // Compares the exact type, so a component of a derived type does not match. The loop runs
      // on, so of several with this type the last is taken.
      if (std::type_index(typeid(candidate)) == type->type) component = &candidate;
    }
    if (!component) {
      Problem("no component \"" + componentName + "\" at \"" + path + "\"");
      continue;
    }
    // A reference in the value is looked up among the objects of the file being built, not inside
    // the prefab's file.
    ReadField(*type, *component, fieldName, entry["value"]);
  }
}

// Gives a copy of the prefab's tree for the caller to name and adjust, or null with the problem
// recorded. The whole tree counts towards this file's limits: a prefab of 5 objects on 3 levels,
// placed at depth 2, adds 4 objects and reaches depth 4.
std::unique_ptr<Object> ContentFileBuild::BuildPrefabInstance(const json& node) {
  std::string unknown;
  if (!Allowed(node, {"prefab", "name", "active", "layer", "transform", "overrides", "children"},
               unknown)) {
    Problem("a prefab instance cannot set \"" + unknown + "\"");
    return nullptr;
  }
  if (!node["prefab"].is_string()) {
    Problem("\"prefab\" must be a file path");
    return nullptr;
  }
  std::string file = node["prefab"].get<std::string>();
  // Tested before FindPrefab, so a path leading out of the content folder opens no file.
  if (!StaysInsideFolder(file)) {
    Problem("the prefab path \"" + file + "\" leaves the content folder");
    return nullptr;
  }
  const ContentLoader::Prefab* prefab = _loader.FindPrefab(file);
  if (!prefab || !prefab->object) {
    Problem("the prefab \"" + file + "\" cannot be used");
    return nullptr;
  }
  // The instance's own object stands at this depth and was counted by the caller.
  if (!Grow(prefab->objectCount - 1, _depth - 1 + prefab->depth)) return nullptr;
  // A copy, because the loader's own tree stays as the pattern for further instances.
  return CloneDetached(*prefab->object);
}

// Builds one node and, by calling itself, the nodes below it. Null means the object could not be
// made at all; smaller problems are recorded and the object still returned, so that the rest of
// its subtree gets checked as well.
std::unique_ptr<Object> ContentFileBuild::BuildObject(const json& node, const std::string& parentPath) {
  // Restored on every way out: the caller goes on with its own place.
  struct Place {
    ContentFileBuild& build;
    std::string savedPath;
    ~Place() {
      build._objectPath = std::move(savedPath);
      --build._depth;
    }
  } place{*this, _objectPath};
  // Raised after place exists, so each return below is matched by the one decrement in its
  // destructor.
  ++_depth;
  if (!Grow(1, _depth)) return nullptr;
  if (!node.is_object()) {
    Problem("an object must be a JSON object");
    return nullptr;
  }
  std::string name;
  // The result is not needed: a name that is not text is recorded as a problem and leaves name
  // empty.
  ReadTextAt(node, "name", "", name);
  auto pathOf = [&](const std::string& objectName) {
    if (parentPath.empty()) return objectName;
    return objectName.empty() ? parentPath : parentPath + "/" + objectName;
  };
  _objectPath = pathOf(name);

  std::unique_ptr<Object> object;
  if (node.contains("prefab")) {
    object = BuildPrefabInstance(node);
    if (!object) return nullptr;
    if (!name.empty()) object->SetName(name);
    _objectPath = pathOf(object->Name());
  } else {
    std::string unknown;
    // An unknown key does not end the building; the file fails in the end, but its other problems
    // are found in the same run.
    if (!Allowed(node, {"name", "active", "layer", "rect", "transform", "components", "children"},
                 unknown)) {
      Problem("unknown key \"" + unknown + "\"");
    }
    if (name.empty()) Problem("an object needs a \"name\"");
    bool rect = false;
    if (node.contains("rect")) {
      if (node["rect"].is_boolean()) {
        rect = node["rect"].get<bool>();
      } else {
        Problem("\"rect\" must be true or false");
      }
    }
    // The kind is settled here, before ApplyTransform asks the object which kind of transform it
    // has.
    object = Object::Create(name, rect ? TransformKind::Rect : TransformKind::Plain);
  }
  if (node.contains("active")) {
    if (node["active"].is_boolean()) {
      object->SetActive(node["active"].get<bool>());
    } else {
      Problem("\"active\" must be true or false");
    }
  }
  if (node.contains("layer")) {
    const json& layer = node["layer"];
    // The fit is tested before the conversion, which would wrap silently: 4294967297 would come
    // out as 1 and pass as a layer.
    if (layer.is_number_integer() && JsonNumberFits<int>(layer) && layer.get<int>() >= 0 &&
        layer.get<int>() < 32) {
      object->SetLayer(layer.get<int>());
    } else {
      Problem("\"layer\" must be a number from 0 to 31");
    }
  }
  if (node.contains("transform")) ApplyTransform(node["transform"], *object);
  if (node.contains("components")) AddComponents(node["components"], *object);
  // Comes before the children, so an override's path reaches the prefab's own objects but not
  // those this instance adds.
  if (node.contains("overrides")) ApplyOverrides(node["overrides"], *object);
  if (node.contains("children")) {
    if (!node["children"].is_array()) {
      Problem("\"children\" must be a list");
    } else {
      for (const json& child : node["children"]) {
        // A child that could not be built is left out; its problem is already recorded.
        if (auto built = BuildObject(child, _objectPath)) object->AddChild(std::move(built));
      }
    }
  }
  return object;
}

// --- loader ---

ContentLoader::ContentLoader(std::string contentRoot) : _root(std::move(contentRoot)) {}

ContentLoader::~ContentLoader() = default;

// On failure the problem is recorded here and text stays as it was, so callers just return.
bool ContentLoader::ReadText(const std::string& file, std::string& text) {
  auto bytes = ContentFile(_root + "/" + file);
  if (!bytes) {
    _problems.push_back({file, "", "", "cannot be opened"});
    return false;
  }
  text = std::move(*bytes);
  return true;
}

// Gives the top-level objects of one file, or none when this file had a problem. An empty result
// can also be a valid scene without objects, so callers compare the number of problems before and
// after. The size is written only on success.
std::vector<std::unique_ptr<Object>> ContentLoader::BuildFile(const std::string& file,
                                                              const std::string& text, bool prefab,
                                                              FileSize* size) {
  ContentFileBuild build(*this, file);
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    // nlohmann counts the byte it stopped at from 1.
    auto [line, column] = LineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
    build.FileProblem("is not valid JSON", line, column);
    return {};
  } catch (const json::exception&) {
    // A number beyond a double (1e309) is read as far as it goes, then refused outside the
    // parse errors.
    build.FileProblem("is not valid JSON: a number is too large", 0, 0);
    return {};
  }
  const char* key = prefab ? "object" : "objects";
  // Exactly one key is allowed, so a misspelt or extra one at the top is reported instead of
  // ignored.
  if (!document.is_object() || !document.contains(key) || document.size() != 1) {
    build.Problem(prefab ? "a prefab file is {\"object\": {...}}"
                         : "a scene file is {\"objects\": [...]}");
    return {};
  }
  if (prefab) {
    if (auto root = build.BuildObject(document[key], "")) build.roots.push_back(std::move(root));
  } else if (!document[key].is_array()) {
    build.Problem("\"objects\" must be a list");
  } else {
    for (const json& node : document[key]) {
      if (auto root = build.BuildObject(node, "")) build.roots.push_back(std::move(root));
    }
  }
  // Must follow the last BuildObject, when every possible target exists, and come before the test
  // for problems, as a missing target adds one.
  build.ResolveReferences();
  // A broken prefab counts here as well, because the instance using it records a problem in this
  // file.
  if (build.HadProblems()) return {};
  if (size) *size = build.Size();
  // Moved explicitly: a member of a local is not moved by a plain return, and unique_ptr cannot be
  // copied.
  return std::move(build.roots);
}

// Objects reach the scene only after the whole file has been built without a problem, so a failed
// load leaves the scene untouched.
bool ContentLoader::LoadSceneText(const std::string& file, const std::string& text, Scene& scene) {
  size_t before = _problems.size();
  auto roots = BuildFile(file, text, false);
  if (_problems.size() != before) return false;
  for (auto& root : roots) scene.Add(std::move(root));
  return true;
}

bool ContentLoader::LoadScene(const std::string& file, Scene& scene) {
  std::string text;
  return ReadText(file, text) && LoadSceneText(file, text, scene);
}

// The object stays owned by the loader, so the pointer must not be used after the loader is gone.
// Null when the prefab could not be read or built.
const Object* ContentLoader::LoadPrefab(const std::string& file) {
  const Prefab* prefab = FindPrefab(file);
  return prefab ? prefab->object.get() : nullptr;
}

// Builds a prefab at its first request and answers later ones from the store. Building may call
// back in here for the prefabs it holds. Null means the request was refused; an entry with a null
// object means the file failed.
const ContentLoader::Prefab* ContentLoader::FindPrefab(const std::string& file) {
  auto found = _prefabs.find(file);
  if (found != _prefabs.end()) return &found->second;
  // When A holds B and B holds A, the second request for A stops here; B then fails, A fails after
  // it, and both are kept without an object.
  if (_prefabsBeingBuilt.count(file)) {
    _problems.push_back({file, "", "", "the prefab contains itself"});
    return nullptr;
  }
  // Each prefab being built holds the next one a level down: a longer chain nests too deep,
  // and stops here before it can exhaust the stack.
  if (_prefabsBeingBuilt.size() >= static_cast<size_t>(kMaxContentNesting)) {
    _problems.push_back(
        {file, "", "",
         "objects are nested deeper than " + std::to_string(kMaxContentNesting) + " levels"});
    return nullptr;
  }
  // A file that cannot be read or built is kept as such, so its problems are listed once.
  Prefab built;
  std::string text;
  if (ReadText(file, text)) {
    // Marked only while its file is being built, so using a finished prefab twice is not taken for
    // a cycle.
    _prefabsBeingBuilt.insert(file);
    size_t before = _problems.size();
    FileSize size;
    auto roots = BuildFile(file, text, true, &size);
    _prefabsBeingBuilt.erase(file);
    if (_problems.size() == before && roots.size() == 1) {
      built = {std::move(roots[0]), size.objectCount, size.depth};
    }
  }
  return &_prefabs.emplace(file, std::move(built)).first->second;
}

namespace {

// The object's path of names from its file's top-level object, as references write it.
std::string PathInFile(const Object& object) {
  std::string path = object.Name();
  for (const Object* parent = object.Parent(); parent; parent = parent->Parent())
    path = parent->Name() + "/" + path;
  return path;
}

}  // namespace

// Inspects a built object and everything below it: first the required fields of registered types,
// then the component's own check if it has one.
void ContentLoader::CheckComponents(const std::string& file, const Object& object) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (const TypeInfo* info = TypeRegistry::Instance().Find(typeid(component))) {
      for (const FieldInfo& field : info->fields) {
        // Emptiness can be judged only for fields that come with a function for it; the others are
        // passed over.
        if (!field.required || !field.holdsValue) continue;
        const void* at = field.address(info->self(&component));
        if (!field.holdsValue(at))
          _problems.push_back({file, PathInFile(object), field.name,
                               "is needed by the " + info->name + " and holds nothing"});
      }
    }
    // Carrying out a check of its own is optional for a component, and this works for types the
    // registry does not know too.
    auto* check = dynamic_cast<const ContentCheck*>(&component);
    if (!check) continue;
    ContentCheck::SetContentRoot(_root);
    check->CheckContent([&](const Object& where, const std::string& field, const std::string& message) {
      _problems.push_back({file, PathInFile(where), field, message});
    });
    // The root is shared by all checks, not kept per component, so it is cleared again once this
    // one is done.
    ContentCheck::SetContentRoot("");
  }
  for (const auto& child : object.Children()) CheckComponents(file, *child);
}

// Checks text that need not be on disk yet; the file name only decides the kind and labels the
// problems. A prefab built here is not put in the loader's store.
bool ContentLoader::CheckFileText(const std::string& file, const std::string& text) {
  const size_t before = _problems.size();
  const bool prefab = file.size() > 12 && file.compare(file.size() - 12, 12, ".prefab.json") == 0;
  for (const auto& object : BuildFile(file, text, prefab)) CheckComponents(file, *object);
  return _problems.size() == before;
}

// Created at first use, so a check can be registered from another file's static initializer
// whatever the order.
std::vector<ContentLoader::FileCheckEntry>& ContentLoader::FileChecks() {
  static std::vector<FileCheckEntry> checks;
  return checks;
}

// The first check for a folder and suffix stays, and registering the pair again does nothing. None
// may be added while CheckAll runs: it holds pointers into this vector, which growing can move.
void ContentLoader::AddFileCheck(std::string folder, std::string suffix, FileCheck check) {
  for (const FileCheckEntry& entry : FileChecks())
    if (entry.folder == folder && entry.suffix == suffix) return;
  FileChecks().push_back({std::move(folder), std::move(suffix), std::move(check)});
}

// Checks the scenes and prefabs under the root, then the files that registered checks claim, then
// that the start scene is among them. An empty startScene skips that last test. Answers whether
// this call added no problems, whatever was listed before.
bool ContentLoader::CheckAll(const std::string& startScene) {
    size_t before = _problems.size();
  std::string error;
  std::vector<std::string> files;
  std::vector<std::pair<std::string, const FileCheck*>> others;
  for (std::string& name : ContentFiles(_root, &error)) {
    auto endsWith = [&](const std::string& suffix) {
      return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".scene.json") || endsWith(".prefab.json")) {
      // The name is moved away here, so the loop must continue without looking at it again.
      files.push_back(std::move(name));
      continue;
    }
    // The folder must match exactly: a check for "a" does not get files in "a/b". A file that fits
    // several checks is given to each.
    for (const FileCheckEntry& entry : FileChecks())
      if (endsWith(entry.suffix) && std::filesystem::path(name).parent_path() == entry.folder)
        others.push_back({name, &entry.check});
  }
  if (!error.empty()) _problems.push_back({_root, "", "", "cannot be read: " + error});
  for (const std::string& file : files) {
    if (file.size() > 12 && file.compare(file.size() - 12, 12, ".prefab.json") == 0) {
      // A prefab already built for an earlier file comes from the store, so its building problems
      // are not listed twice.
      if (const Object* prefab = LoadPrefab(file)) CheckComponents(file, *prefab);
    } else {
      // Built and resolved but never added to a scene, so no component comes to life.
      std::string text;
      if (!ReadText(file, text)) continue;
      for (const auto& object : BuildFile(file, text, false)) CheckComponents(file, *object);
    }
  }
  // Files no scene or prefab has to name (every skeleton, used or not) are read on their own.
  std::sort(others.begin(), others.end());
  for (const auto& [file, check] : others) {
    // An empty answer means the check found nothing wrong.
    std::string problem = (*check)((std::filesystem::path(_root) / file).string());
    if (!problem.empty()) _problems.push_back({file, "", "", problem});
  }
  // binary_search needs the names in ascending order; the loop above keeps them in the order
  // ContentFiles gives.
  if (!startScene.empty() && !std::binary_search(files.begin(), files.end(), startScene)) {
    _problems.push_back({startScene, "", "", "the start scene is missing"});
  }
  return _problems.size() == before;
}

}  // namespace engine
