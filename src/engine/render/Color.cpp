/*
 * Turns JSON into a Color, trying the array form first and then the hex string; input that fits
 * neither ends in the type_error at the bottom. The colour is assigned only after its whole form
 * has been checked, so a rejected value leaves it untouched.
 */
#include "engine/render/Color.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldJson.h"

namespace engine {

void from_json(const nlohmann::json& json, Color& color) {
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    for (const auto& channel : json) {
      if (!channel.is_number() || !JsonNumberFits<float>(channel)) {
        throw nlohmann::json::type_error::create(302, "a colour's channels are numbers", &json);
      }
    }
    // Array channels are taken as written, with no clamping to 0..1.
    color = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
             json.size() == 4 ? json[3].get<float>() : 1.0f};
    return;
  }
  if (json.is_string()) {
    std::string text = json.get<std::string>();
    bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (hex) {
      auto channel = [&](size_t at) {
        // Two hex digits become one channel: "80" reads as 128, giving about 0.502.
        return std::strtol(text.substr(at, 2).c_str(), nullptr, 16) / 255.0f;
      };
      color = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
      return;
    }
  }
  throw nlohmann::json::type_error::create(302, "a colour is [r, g, b(, a)] or \"#RRGGBB(AA)\"", &json);
}

}  // namespace engine
