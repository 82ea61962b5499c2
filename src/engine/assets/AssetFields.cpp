/*
 * Turns JSON values into sprites and materials for component fields. Both readers pass picture
 * references through ReadPicture, which checks shape, sizes and file before the shared AssetCache
 * is asked for anything. A problem goes to the FieldReader and ends the read with the target field
 * unchanged; a JSON null clears the field.
 */
#include "engine/assets/AssetFields.h"

#include <filesystem>
#include <optional>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"

namespace engine {
namespace {

// Reads a picture reference; false (with the problem recorded) when it is not one or the file
// is not a picture that can be drawn. file receives the picture's full path.
bool ReadPicture(const nlohmann::json& json, FieldReader& reader, std::string& file, int& width,
                 int& height, std::optional<glm::vec2>& pivot) {
  std::string path;
  // The plain string form leaves width and height at the caller's 0 and the pivot unset.
  if (json.is_string()) {
    path = json.get<std::string>();
  } else if (json.is_object() && json.contains("path") && json["path"].is_string()) {
    path = json["path"].get<std::string>();
    for (const auto& [key, value] : json.items()) {
      if (key == "path") continue;
      if (key == "width" || key == "height") {
        // The order matters: get<int> runs only once the value is known to be an integer that
        // fits. So 64 passes, while 64.5, -1 and anything above kMaxPictureSide are refused.
        if (!value.is_number_integer() || !JsonNumberFits<int>(value) || value.get<int>() < 0 ||
            value.get<int>() > kMaxPictureSide) {
          reader.Error("a picture's side is from 0 to " + std::to_string(kMaxPictureSide) +
                       " pixels");
          return false;
        }
        (key == "width" ? width : height) = value.get<int>();
      } else if (key == "pivot" && value.is_array() && value.size() == 2 && value[0].is_number() &&
                 value[1].is_number() && JsonNumberFits<float>(value[0]) &&
                 JsonNumberFits<float>(value[1])) {
        // Both numbers must fit a float, but no range is imposed, so a pivot may lie outside the
        // picture.
        pivot = glm::vec2(value[0].get<float>(), value[1].get<float>());
      } else {
        reader.Error("a picture has \"path\", \"width\", \"height\" and \"pivot\"; \"" + key +
                     "\" is wrong");
        return false;
      }
    }
  } else {
    reader.Error("a picture is a file path or {\"path\": ..., \"width\": ..., \"height\": ...}");
    return false;
  }
  file = reader.ContentFile(path);
  // An empty answer ends the read with no further message from here.
  if (file.empty()) return false;
  // With an error_code the check does not throw on a file system error; it answers false, and the
  // file is reported as absent.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    reader.Error("no picture file \"" + path + "\"");
    return false;
  }
  std::string unreadable;
  // Checking now reports a bad picture against the field being read. Otherwise an SVG drawn when
  // first shown would fail much later, inside the cache, and appear as a placeholder.
  if (!CheckImageFile(file, width, height, &unreadable)) {
    reader.Error("the picture \"" + path + "\" cannot be read: " + unreadable);
    return false;
  }
  return true;
}

}  // namespace

void FieldJson<SpritePtr>::Read(const nlohmann::json& json, SpritePtr& sprite, FieldReader& reader) {
  if (json.is_null()) {
    sprite.reset();
    return;
  }
  std::string file;
  int width = 0, height = 0;
  std::optional<glm::vec2> pivot;
  if (!ReadPicture(json, reader, file, width, height, pivot)) return;
  // An SVG with both sides above 0 is not drawn yet; other pictures load during this call.
  sprite = AssetCache::Shared().LoadSpriteWhenShown(file, width, height);
  if (pivot && sprite) {
    // The cached sprite is shared; a different pivot makes a sprite of its own.
    auto own = std::make_shared<Sprite>(*sprite);
    // The copy shares the texture or, while the picture still waits, the function that fetches it
    // from the cache, so a new pivot does not mean a second drawing.
    own->pivot = *pivot;
    sprite = std::move(own);
  }
}

void FieldJson<MaterialPtr>::Read(const nlohmann::json& json, MaterialPtr& material,
                                  FieldReader& reader) {
  if (json.is_null()) {
    material.reset();
    return;
  }
  if (!json.is_object()) {
    reader.Error("a material is {\"shader\": ..., \"floats\": ..., \"colors\": ..., \"textures\": ...}");
    return;
  }
  // Built aside and assigned only at the end, so an error halfway through never leaves a
  // half-filled material in the field.
  auto made = std::make_shared<Material>();
  for (const auto& [key, value] : json.items()) {
    if (key == "shader" && value.is_string()) {
      made->SetShaderName(value.get<std::string>());
    } else if (key == "floats" && value.is_object()) {
      for (const auto& [name, number] : value.items()) {
        if (!number.is_number() || !JsonNumberFits<float>(number)) {
          reader.Error("material float \"" + name + "\" is not a number that fits");
          return;
        }
        made->SetFloat(name, number.get<float>());
      }
    } else if (key == "colors" && value.is_object()) {
      for (const auto& [name, colour] : value.items()) {
        Color read;
        // get_to throws when the JSON does not describe a colour; catching it here turns that into
        // a reported problem naming the entry.
        try {
          colour.get_to(read);
        } catch (const nlohmann::json::exception&) {
          reader.Error("material colour \"" + name + "\" is not a colour");
          return;
        }
        made->SetColor(name, read);
      }
    } else if (key == "textures" && value.is_object()) {
      for (const auto& [name, picture] : value.items()) {
        std::string file;
        // Declared inside the loop, so one picture's size does not carry over to the next.
        int width = 0, height = 0;
        std::optional<glm::vec2> pivot;
        if (!ReadPicture(picture, reader, file, width, height, pivot)) return;
        // Unlike a sprite field, a material gets its texture at once, even for an SVG of known
        // size.
        made->SetTexture(name, AssetCache::Shared().LoadTexture(file, width, height));
      }
    } else {
      reader.Error("a material cannot have \"" + key + "\" of that kind");
      return;
    }
  }
  // The field is pointed at a new material; the old one is not altered, so others sharing it see
  // no change.
  material = std::move(made);
}

}  // namespace engine
