#pragma once

#include <functional>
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
  int line = 0;  // 1-based, with the column, where the problem has a place in the text
  int column = 0;
  std::string ToString() const;
};

// What a content file may grow to: deeper nesting would exhaust the stack while it is built,
// more objects the memory (a prefab instanced twice in a prefab instanced twice ...).
inline constexpr int kMaxContentNesting = 256;
inline constexpr size_t kMaxContentObjects = 100000;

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
// Objects nest at most kMaxContentNesting deep and a file, its prefabs' objects counted, holds
// at most kMaxContentObjects; paths of files the content names stay inside the content folder.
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

  // Loads every *.scene.json and *.prefab.json under the root; true when none has a problem
  // and the start scene, when one is named, is among them.
  bool CheckAll(const std::string& startScene = "");
  // A check of the files of one kind that no scene or prefab has to name (every skeleton, used
  // or not): CheckAll reads each file in folder (relative to the root) whose name ends in suffix
  // with check, which answers what is wrong with the file at the path it is given, or nothing.
  // Layers above the loader add theirs once; the same folder and suffix again is ignored.
  using FileCheck = std::function<std::string(const std::string& path)>;
  static void AddFileCheck(std::string folder, std::string suffix, FileCheck check);
  // CheckAll's checks of one scene or prefab file (by its name's ending) given as text, which is
  // built and dropped, never kept; the prefabs it names are loaded and kept as usual. True when
  // it has no problem.
  bool CheckFileText(const std::string& file, const std::string& text);

  const std::vector<ContentProblem>& Problems() const { return _problems; }
  void ClearProblems() { _problems.clear(); }

 private:
  friend class ContentFileBuild;

  // A built prefab: its object (null when the file has problems, so they are listed once), how
  // many objects an instance adds and how deep they nest.
  struct Prefab {
    std::unique_ptr<Object> object;
    size_t objectCount = 0;
    int depth = 0;
  };
  struct FileSize {
    size_t objectCount = 0;
    int depth = 0;
  };

  bool ReadText(const std::string& file, std::string& text);
  // Asks every component of the tree that checks its own content (ContentCheck).
  void CheckComponents(const std::string& file, const Object& object);
  std::vector<std::unique_ptr<Object>> BuildFile(const std::string& file, const std::string& text,
                                                 bool prefab, FileSize* size = nullptr);
  const Prefab* FindPrefab(const std::string& file);

  std::string _root;
  std::vector<ContentProblem> _problems;

  struct FileCheckEntry {
    std::string folder, suffix;
    FileCheck check;
  };
  static std::vector<FileCheckEntry>& FileChecks();
  std::map<std::string, Prefab> _prefabs;
  std::set<std::string> _prefabsBeingBuilt;  // catches a prefab that contains itself
};

}  // namespace engine
