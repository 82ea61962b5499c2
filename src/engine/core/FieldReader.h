#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;

// What a field needs from the content loader while it reads its value from a file.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  // Resolves an object path once the whole file is built; assign receives the object, or null
  // after an error has been recorded.
  virtual void ResolveLater(const std::string& path, std::function<void(Object*)> assign) = 0;
  // Records a problem with the value being read (the loader adds file, object and field).
  virtual void Error(const std::string& message) = 0;
  // The full path of a file inside the content folder (pictures, sounds).
  virtual std::string ContentPath(const std::string& relative) const = 0;

  // ContentPath of a file the content names; empty, with the problem recorded, when the name
  // is absolute or climbs out of the content folder.
  std::string ContentFile(const std::string& relative);
};

// True when a relative path stays inside the folder it is read from ("a/../b" does, "../b",
// "/b" and "a/../../b" do not). Links are not followed.
bool StaysInsideFolder(const std::string& relative);

}  // namespace engine
