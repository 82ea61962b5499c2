#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/RectTransform.h"

namespace engine {

using nlohmann::json;

std::string ContentProblem::ToString() const {
  std::string text = file;
  if (!objectPath.empty()) text += ": " + objectPath;
  if (!field.empty()) text += ": " + field;
  return text + ": " + message;
}

// The building of one file: its objects, the references to resolve when all exist, and where
// in the file the reading is, so every problem can name its place.
class ContentFileBuild : public FieldReader {
 public:
  ContentFileBuild(ContentLoader& loader, std::string file) : _loader(loader), _file(std::move(file)) {}

  std::vector<std::unique_ptr<Object>> roots;

  std::unique_ptr<Object> BuildObject(const json& node, const std::string& parentPath);
  void ResolveReferences();
  bool HadProblems() const { return _problemCount > 0; }

  void Problem(const std::string& message) {
    _loader._problems.push_back({_file, _objectPath, _field, message});
    ++_problemCount;
  }

  // FieldReader
  void ResolveLater(const std::string& path, std::function<void(Object*)> assign) override {
    _pending.push_back({path, std::move(assign), _objectPath, _field});
  }
  void Error(const std::string& message) override { Problem(message); }
  std::string ContentPath(const std::string& relative) const override {
    return _loader._root + "/" + relative;
  }

 private:
  struct Pending {
    std::string path;
    std::function<void(Object*)> assign;
    std::string objectPath;
    std::string field;
  };

  Object* FindByPath(const std::string& path) const;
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
};

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  std::string part;
  while (std::getline(stream, part, '/')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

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

}  // namespace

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
    _objectPath = pending.objectPath;
    _field = pending.field;
    Object* target = FindByPath(pending.path);
    if (!target) Problem("no object at \"" + pending.path + "\"");
    pending.assign(target);
  }
  _pending.clear();
  _objectPath.clear();
  _field.clear();
}

void ContentFileBuild::ApplyTransform(const json& node, Object& object) {
  if (!node.is_object()) {
    Problem("\"transform\" must be an object");
    return;
  }
  _field = "transform";
  Transform& transform = object.GetTransform();
  auto* rect = dynamic_cast<RectTransform*>(&transform);
  for (const auto& [key, value] : node.items()) {
    try {
      if (key == "rotation") {
        glm::vec3 degrees(0.0f);
        if (value.is_number()) {
          degrees.z = value.get<float>();
        } else {
          degrees = value.get<glm::vec3>();
        }
        transform.SetLocalEulerAngles(degrees);
      } else if (key == "scale") {
        glm::vec3 given = value.get<glm::vec3>();  // checks the shape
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
        glm::vec3 position = rect->LocalPosition();
        position.z = value.get<float>();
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

void ContentFileBuild::ReadField(const TypeInfo& type, Component& component,
                                 const std::string& name, const json& value) {
  _field = type.name + "." + name;
  const FieldInfo* field = type.Field(name);
  if (!field) {
    Problem("the type has no field \"" + name + "\"");
  } else {
    field->read(type.self(&component), value, *this);
  }
  _field.clear();
}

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
    if (!type || !type->create) {
      Problem("unknown component type \"" + typeName + "\"");
      continue;
    }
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

void ContentFileBuild::ApplyOverrides(const json& list, Object& instance) {
  if (!list.is_array()) {
    Problem("\"overrides\" must be a list");
    return;
  }
  for (const json& entry : list) {
    std::string unknown;
    if (!entry.is_object() || !Allowed(entry, {"path", "component", "field", "value"}, unknown) ||
        !entry.contains("component") || !entry.contains("field") || !entry.contains("value")) {
      Problem("an override has \"path\", \"component\", \"field\" and \"value\"" +
              (unknown.empty() ? std::string() : " (not \"" + unknown + "\")"));
      continue;
    }
    std::string path = entry.value("path", "");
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
    const TypeInfo* type = TypeRegistry::Instance().Find(entry["component"].get<std::string>());
    Component* component = nullptr;
    for (size_t i = 0; type && i < target->ComponentCount(); ++i) {
      Component& candidate = target->ComponentAt(i);
      if (std::type_index(typeid(candidate)) == type->type) component = &candidate;
    }
    if (!component) {
      Problem("no component \"" + entry["component"].get<std::string>() + "\" at \"" + path + "\"");
      continue;
    }
    ReadField(*type, *component, entry["field"].get<std::string>(), entry["value"]);
  }
}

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
  const Object* prefab = _loader.LoadPrefab(node["prefab"].get<std::string>());
  if (!prefab) {
    Problem("the prefab \"" + node["prefab"].get<std::string>() + "\" cannot be used");
    return nullptr;
  }
  return CloneDetached(*prefab);
}

std::unique_ptr<Object> ContentFileBuild::BuildObject(const json& node, const std::string& parentPath) {
  std::string savedPath = _objectPath;
  if (!node.is_object()) {
    Problem("an object must be a JSON object");
    return nullptr;
  }
  std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
  _objectPath = parentPath.empty() ? name : parentPath + "/" + name;

  std::unique_ptr<Object> object;
  if (node.contains("prefab")) {
    object = BuildPrefabInstance(node);
    if (!object) {
      _objectPath = savedPath;
      return nullptr;
    }
    if (!name.empty()) object->SetName(name);
    _objectPath = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
  } else {
    std::string unknown;
    if (!Allowed(node, {"name", "active", "layer", "rect", "transform", "components", "children"},
                 unknown)) {
      Problem("unknown key \"" + unknown + "\"");
    }
    if (name.empty()) Problem("an object needs a \"name\"");
    bool rect = node.value("rect", false);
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
    if (node["layer"].is_number_integer() && node["layer"].get<int>() >= 0 && node["layer"].get<int>() < 32) {
      object->SetLayer(node["layer"].get<int>());
    } else {
      Problem("\"layer\" must be a number from 0 to 31");
    }
  }
  if (node.contains("transform")) ApplyTransform(node["transform"], *object);
  if (node.contains("components")) AddComponents(node["components"], *object);
  if (node.contains("overrides")) ApplyOverrides(node["overrides"], *object);
  if (node.contains("children")) {
    if (!node["children"].is_array()) {
      Problem("\"children\" must be a list");
    } else {
      for (const json& child : node["children"]) {
        if (auto built = BuildObject(child, _objectPath)) object->AddChild(std::move(built));
      }
    }
  }
  _objectPath = savedPath;
  return object;
}

// --- loader ---

ContentLoader::ContentLoader(std::string contentRoot) : _root(std::move(contentRoot)) {}

ContentLoader::~ContentLoader() = default;

bool ContentLoader::ReadText(const std::string& file, std::string& text) {
  std::ifstream stream(_root + "/" + file, std::ios::binary);
  if (!stream) {
    _problems.push_back({file, "", "", "cannot be opened"});
    return false;
  }
  std::stringstream buffer;
  buffer << stream.rdbuf();
  text = buffer.str();
  return true;
}

std::vector<std::unique_ptr<Object>> ContentLoader::BuildFile(const std::string& file,
                                                              const std::string& text, bool prefab) {
  ContentFileBuild build(*this, file);
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    build.Problem("is not valid JSON");
    return {};
  }
  const char* key = prefab ? "object" : "objects";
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
  build.ResolveReferences();
  if (build.HadProblems()) return {};
  return std::move(build.roots);
}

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

const Object* ContentLoader::LoadPrefab(const std::string& file) {
  auto found = _prefabs.find(file);
  if (found != _prefabs.end()) return found->second.get();
  if (_prefabsBeingBuilt.count(file)) {
    _problems.push_back({file, "", "", "the prefab contains itself"});
    return nullptr;
  }
  std::string text;
  if (!ReadText(file, text)) return nullptr;
  _prefabsBeingBuilt.insert(file);
  size_t before = _problems.size();
  auto roots = BuildFile(file, text, true);
  _prefabsBeingBuilt.erase(file);
  if (_problems.size() != before || roots.size() != 1) return nullptr;
  const Object* result = roots[0].get();
  _prefabs[file] = std::move(roots[0]);
  return result;
}

bool ContentLoader::CheckAll() {
  namespace fs = std::filesystem;
  size_t before = _problems.size();
  std::error_code error;
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(_root, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    auto endsWith = [&](const std::string& suffix) {
      return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".scene.json") || endsWith(".prefab.json")) {
      files.push_back(fs::relative(it->path(), _root).generic_string());
    }
  }
  if (error) _problems.push_back({_root, "", "", "cannot be read: " + error.message()});
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    if (file.size() > 12 && file.compare(file.size() - 12, 12, ".prefab.json") == 0) {
      LoadPrefab(file);
    } else {
      // Built and resolved but never added to a scene, so no component comes to life.
      std::string text;
      if (ReadText(file, text)) BuildFile(file, text, false);
    }
  }
  return _problems.size() == before;
}

}  // namespace engine
