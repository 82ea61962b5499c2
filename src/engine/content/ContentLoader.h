#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Object;
class Scene;

// One thing wrong with a content file, named by file, object path and field.
struct ContentProblem {
  std::string file;
  std::string objectPath;
  std::string field;
  std::string message;
  std::string ToString() const;
};

// Builds objects from the JSON scene and prefab files under a content folder.
//
// A scene file is {"objects": [object, ...]}; a prefab file is {"object": object}. An object is
//   {"name": "Title", "active": true, "layer": 0, "rect": true,
//    "transform": {"position": [x, y, z], "rotation": degrees or [x, y, z], "scale": [x, y, z],
//                  "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//                  "anchoredPosition": [x, y], "sizeDelta": [w, h], "z": z},
//    "components": [{"type": "Image", "enabled": true, "<field>": value, ...}],
//    "children": [object, ...]}
// ("position" is for plain transforms; rectangles use the anchored position.) A prefab instance is
//   {"prefab": "prefabs/button.prefab.json", "name": ..., "active": ..., "transform": {...},
//    "overrides": [{"path": "Label", "component": "Text", "field": "_text", "value": ...}],
//    "children": [...]}
// A reference is the path of names from the file's top-level objects ("Canvas/Start/Title");
// a reference to a component names its object, the field's type picks the component.
class ContentLoader {
 public:
  explicit ContentLoader(std::string contentRoot);
  ~ContentLoader();

  const std::string& Root() const { return _root; }

  // Adds the file's objects to the scene; with any problem nothing is added.
  bool LoadScene(const std::string& file, Scene& scene);
  // The same from text, reported under the given file name (tests, tools).
  bool LoadSceneText(const std::string& file, const std::string& text, Scene& scene);
  // The file's object as a template, built once and kept by the loader; null on problems.
  const Object* LoadPrefab(const std::string& file);

  // Loads every *.scene.json and *.prefab.json under the root; true when none has a problem.
  bool CheckAll();

  const std::vector<ContentProblem>& Problems() const { return _problems; }
  void ClearProblems() { _problems.clear(); }

 private:
  friend class ContentFileBuild;

  bool ReadText(const std::string& file, std::string& text);
  std::vector<std::unique_ptr<Object>> BuildFile(const std::string& file, const std::string& text,
                                                 bool prefab);

  std::string _root;
  std::vector<ContentProblem> _problems;
  std::map<std::string, std::unique_ptr<Object>> _prefabs;
  std::set<std::string> _prefabsBeingBuilt;  // catches a prefab that contains itself
};

}  // namespace engine
