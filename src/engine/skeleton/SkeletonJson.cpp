/*
 * Turns JSON text into a SkeletonData, or into one message that names the source, the place and
 * the problem. Small checked readers at the top fetch single values and throw a LoadError at the
 * first thing that does not fit. The section readers above Parse build on them, and Parse turns
 * what they throw into the result's error. Bones, slots, skins and animations are read in that
 * order, because later sections name bones and slots that must already have an index. The path of
 * the current place is passed down through the calls as a string and grows by one key or index per
 * level.
 */
#include "engine/core/ContentFile.h"
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// A problem at a place in the document; caught at the top and turned into the message.
struct LoadError {
  // Path into the document, built up by the callers, such as "bones[2].parent". Parse puts the
  // source name in front of it.
  std::string where;
  std::string what;
};

// As this never returns, the code after a failed check needs no else branch, and the readers can
// treat each value past its check as good.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError{where, what};
}

// The reference points into the parsed document, so it holds only as long as the root object in
// Parse. A key that is present with a null value counts as found; the type check of the caller
// then refuses it.
const Json& Require(const Json& object, const char* key, const std::string& where) {
  auto found = object.find(key);
  if (found == object.end()) Fail(where, std::string("missing \"") + key + "\"");
  return *found;
}

const Json& RequireObject(const Json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "expected an object");
  return value;
}

const Json& RequireArray(const Json& value, const std::string& where) {
  if (!value.is_array()) Fail(where, "expected an array");
  return value;
}

std::string String(const Json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a string");
  return value.get<std::string>();
}

// Integers and fractions are both taken, so 1 and 1.0 read alike.
float Number(const Json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "expected a number");
  const double number = value.get<double>();
  if (!std::isfinite(number)) Fail(where, "expected a finite number");
  return static_cast<float>(number);
}

// Only an absent key gives the fallback. A null or a string under the key fails, with the key
// added to the path.
float OptionalNumber(const Json& object, const char* key, float fallback,
                     const std::string& where) {
  auto found = object.find(key);
  return found == object.end() ? fallback : Number(*found, where + "." + key);
}

// Absent, null and "" all come back as an empty string, so callers cannot tell them apart and
// treat each as "not given".
std::string OptionalString(const Json& object, const char* key, const std::string& where) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return {};
  return String(*found, where + "." + key);
}

// A misspelt optional key would otherwise load quietly with its default, for example "rotaton"
// leaving a bone at 0 degrees. Callers check that the value is an object first, since key() has a
// meaning only for object members. A new field in the format must be added to the matching list
// here as well as read.
void RejectUnknownKeys(const Json& object, std::initializer_list<const char*> known,
                       const std::string& where) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool isKnown = false;
    for (const char* key : known) isKnown = isKnown || it.key() == key;
    if (!isKnown) Fail(where, "unknown field \"" + it.key() + "\"");
  }
}

// Returns -1 for anything that is not a hex digit, which Color tests before it combines two
// digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "rrggbb" or "rrggbbaa".
glm::vec4 Color(const Json& value, const std::string& where) {
  const std::string text = String(value, where);
  if (text.size() != 6 && text.size() != 8)
    Fail(where, "expected a colour \"rrggbb\" or \"rrggbbaa\"");
  // Alpha starts at 1 and stays there for the six-digit form, whose loop runs three times and
  // fills only red, green and blue.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    const int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) Fail(where, "expected a colour \"rrggbb\" or \"rrggbbaa\"");
    // Two digits make 0 to 255, scaled to 0 to 1: "ff8000" gives 15 * 16 + 15 = 255, so 1; 8 * 16
    // + 0 = 128, so about 0.502; and 0.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

// A missing curve and "linear" both return the default Curve. An array of four numbers makes a
// Bezier, and anything else fails.
Curve ReadCurve(const Json& key, const std::string& where) {
  Curve curve;
  auto found = key.find("curve");
  if (found == key.end()) return curve;
  const std::string at = where + ".curve";
  if (found->is_string()) {
    const std::string name = found->get<std::string>();
    if (name == "linear") return curve;
    if (name == "stepped") {
      curve.type = CurveType::Stepped;
      return curve;
    }
    Fail(at, "unknown curve \"" + name + "\" (linear, stepped or [cx1, cy1, cx2, cy2])");
  }
  if (!found->is_array() || found->size() != 4)
    Fail(at, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
  curve.type = CurveType::Bezier;
  curve.cx1 = Number((*found)[0], at + "[0]");
  curve.cy1 = Number((*found)[1], at + "[1]");
  curve.cx2 = Number((*found)[2], at + "[2]");
  curve.cy2 = Number((*found)[3], at + "[3]");
  // Along x runs the time between two keys. With both control points inside 0 to 1 the curve never
  // turns back in time, so each moment has a single y. The y values are left free, so a curve may
  // overshoot its keys.
  if (curve.cx1 < 0 || curve.cx1 > 1 || curve.cx2 < 0 || curve.cx2 > 1) {
    Fail(at, "the control points' x values must lie between 0 and 1");
  }
  return curve;
}

// A missing time means 0, which suits a first key; on a key after one at 0.5 it fails as out of
// order, since 0 < 0.5. Equal times pass, so two keys may share a moment.
float KeyTime(const Json& key, float previous, const std::string& where) {
  const float time = OptionalNumber(key, "time", 0, where);
  if (time < 0) Fail(where + ".time", "must not be negative");
  if (time < previous) Fail(where + ".time", "keys out of order");
  return time;
}

// Keys of a rotate, translate, scale or colour timeline.
Timeline ReadValueTimeline(TimelineKind kind, int target, const Json& keys,
                           const std::string& where) {
  RequireArray(keys, where);
  // An empty list is refused, so each timeline built here has a first and a last key.
  if (keys.empty()) Fail(where, "a timeline needs at least one key");
  Timeline timeline(kind, target);
  float previous = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const Json& key = RequireObject(keys[i], at);
    TimelineKey result;
    // Carries this key's time into the next round, where KeyTime compares against it. Timeline
    // relies on its keys being added in time order and does not sort them in AddKey.
    result.time = previous = KeyTime(key, previous, at);
    result.curve = ReadCurve(key, at);
    switch (kind) {
      case TimelineKind::Rotate:
        RejectUnknownKeys(key, {"time", "value", "curve"}, at);
        result.values[0] = OptionalNumber(key, "value", 0, at);
        break;
      case TimelineKind::Translate:
      case TimelineKind::Scale: {
        RejectUnknownKeys(key, {"time", "x", "y", "curve"}, at);
        // The fallback is the value that changes nothing: bone scales multiply the setup pose and
        // translations are added to it. A scale key with only "x": 2 therefore stretches x and
        // leaves y at 1.
        const float fallback = kind == TimelineKind::Scale ? 1.0f : 0.0f;
        result.values[0] = OptionalNumber(key, "x", fallback, at);
        result.values[1] = OptionalNumber(key, "y", fallback, at);
        break;
      }
      case TimelineKind::Color: {
        RejectUnknownKeys(key, {"time", "color", "curve"}, at);
        // Colour is required, unlike the other values: slot colours are absolute, so there is no
        // neutral value to fall back on.
        const glm::vec4 color = Color(Require(key, "color", at), at + ".color");
        for (int c = 0; c < 4; ++c) result.values[static_cast<size_t>(c)] = color[c];
        break;
      }
      // Attachment keys carry names and not numbers, and ReadAnimation sends them to
      // ReadAttachmentTimeline.
      case TimelineKind::Attachment:
        break;
    }
    timeline.AddKey(result);
  }
  return timeline;
}

Timeline ReadAttachmentTimeline(int slot, const Json& keys, const std::string& where) {
  RequireArray(keys, where);
  if (keys.empty()) Fail(where, "a timeline needs at least one key");
  Timeline timeline(TimelineKind::Attachment, slot);
  float previous = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const Json& key = RequireObject(keys[i], at);
    // No "curve" here: names cannot be blended, so a key simply holds until the next one.
    RejectUnknownKeys(key, {"time", "name"}, at);
    previous = KeyTime(key, previous, at);
    // A key without a name, or with null, stores an empty name, which hides the slot's attachment
    // from that time on.
    timeline.AddAttachmentKey(previous, OptionalString(key, "name", at));
  }
  return timeline;
}

void ReadBones(const Json& root, SkeletonData& data) {
  const Json& bones = RequireArray(Require(root, "bones", "skeleton"), "bones");
  if (bones.empty()) Fail("bones", "a skeleton needs at least one bone");
  // Checked before any bone is added. The limit also keeps indices far below 2^24, the room
  // Timeline::PropertyIdOf leaves for the target under the kind's bits.
  if (bones.size() > SkeletonJson::kMaxBones)
    Fail("bones", std::to_string(bones.size()) + " bones, more than the " +
                      std::to_string(SkeletonJson::kMaxBones) + " a skeleton may have");
  for (size_t i = 0; i < bones.size(); ++i) {
    const std::string at = "bones[" + std::to_string(i) + "]";
    const Json& bone = RequireObject(bones[i], at);
    RejectUnknownKeys(bone, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, at);
    const std::string name = String(Require(bone, "name", at), at + ".name");
    if (data.FindBoneIndex(name) >= 0) Fail(at, "bone \"" + name + "\" is defined twice");
    int parent = -1;
    const std::string parentName = OptionalString(bone, "parent", at);
    if (!parentName.empty()) {
      // Looked up among the bones added so far, and the bone itself is not added yet. A parent's
      // index is thus lower than its child's, and a bone can be neither its own parent nor part of
      // a loop.
      parent = data.FindBoneIndex(parentName);
      if (parent < 0)
        Fail(at + ".parent", "bone \"" + parentName + "\" is not defined before \"" + name + "\"");
    }
    BoneData& result = data.AddBone(name, parent);
    result.x = OptionalNumber(bone, "x", 0, at);
    result.y = OptionalNumber(bone, "y", 0, at);
    result.rotation = OptionalNumber(bone, "rotation", 0, at);
    result.scaleX = OptionalNumber(bone, "scaleX", 1, at);
    result.scaleY = OptionalNumber(bone, "scaleY", 1, at);
  }
}

void ReadSlots(const Json& root, SkeletonData& data) {
  auto found = root.find("slots");
  if (found == root.end()) return;
  const Json& slots = RequireArray(*found, "slots");
  if (slots.size() > SkeletonJson::kMaxSlots)
    Fail("slots", std::to_string(slots.size()) + " slots, more than the " +
                      std::to_string(SkeletonJson::kMaxSlots) + " a skeleton may have");
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string at = "slots[" + std::to_string(i) + "]";
    const Json& slot = RequireObject(slots[i], at);
    RejectUnknownKeys(slot, {"name", "bone", "attachment", "color"}, at);
    const std::string name = String(Require(slot, "name", at), at + ".name");
    if (data.FindSlotIndex(name) >= 0) Fail(at, "slot \"" + name + "\" is defined twice");
    const std::string boneName = String(Require(slot, "bone", at), at + ".bone");
    const int bone = data.FindBoneIndex(boneName);
    // The slot keeps the bone's index and not its name, which is why the bones must be read first.
    if (bone < 0) Fail(at + ".bone", "no bone \"" + boneName + "\"");
    SlotData& result = data.AddSlot(name, bone);
    result.attachment = OptionalString(slot, "attachment", at);
    if (slot.contains("color")) result.color = Color(slot["color"], at + ".color");
  }
}

std::shared_ptr<const Attachment> ReadAttachment(const std::string& name, const Json& json,
                                                 const std::string& at) {
  RequireObject(json, at);
  RejectUnknownKeys(json, {"image", "x", "y", "rotation", "width", "height", "scaleX", "scaleY"},
                    at);
  std::string image = OptionalString(json, "image", at);
  // Without an image the attachment's own key serves as the picture name, so "torso" shows the
  // picture "torso".
  if (image.empty()) image = name;
  Attachment::Placement placement;
  placement.x = OptionalNumber(json, "x", 0, at);
  placement.y = OptionalNumber(json, "y", 0, at);
  placement.rotation = OptionalNumber(json, "rotation", 0, at);
  placement.width = Number(Require(json, "width", at), at + ".width");
  placement.height = Number(Require(json, "height", at), at + ".height");
  // Size has no default, and zero or less is refused. The scales are not restricted in this way.
  if (placement.width <= 0 || placement.height <= 0) Fail(at, "width and height must be above 0");
  placement.scaleX = OptionalNumber(json, "scaleX", 1, at);
  placement.scaleY = OptionalNumber(json, "scaleY", 1, at);
  return std::make_shared<const Attachment>(name, std::move(image), placement);
}

void ReadSkins(const Json& root, SkeletonData& data) {
  auto found = root.find("skins");
  if (found == root.end()) return;
  const Json& skins = RequireObject(*found, "skins");
  // nlohmann::json keeps object members sorted by key, so skins are added in name order, whatever
  // their order in the file.
  for (auto skinIt = skins.begin(); skinIt != skins.end(); ++skinIt) {
    const std::string skinAt = "skins." + skinIt.key();
    auto skin = std::make_shared<Skin>(skinIt.key());
    const Json& slots = RequireObject(skinIt.value(), skinAt);
    for (auto slotIt = slots.begin(); slotIt != slots.end(); ++slotIt) {
      const std::string slotAt = skinAt + "." + slotIt.key();
      const int slot = data.FindSlotIndex(slotIt.key());
      if (slot < 0) Fail(slotAt, "no slot \"" + slotIt.key() + "\"");
      const Json& attachments = RequireObject(slotIt.value(), slotAt);
      // Skin searches a slot's entries as a plain list, and this cap keeps that list short.
      if (attachments.size() > SkeletonJson::kMaxAttachmentsPerSlot)
        Fail(slotAt, std::to_string(attachments.size()) + " attachments, more than the " +
                         std::to_string(SkeletonJson::kMaxAttachmentsPerSlot) + " a slot may have");
      for (auto attIt = attachments.begin(); attIt != attachments.end(); ++attIt) {
        skin->SetAttachment(slot, attIt.key(),
                            ReadAttachment(attIt.key(), attIt.value(), slotAt + "." + attIt.key()));
      }
    }
    data.AddSkin(std::move(skin));
  }
}

std::vector<EventData> ReadEvents(const Json& events, const std::string& where) {
  RequireArray(events, where);
  std::vector<EventData> result;
  for (size_t i = 0; i < events.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const Json& event = RequireObject(events[i], at);
    RejectUnknownKeys(event, {"time", "name", "int", "float", "string"}, at);
    EventData data;
    data.name = String(Require(event, "name", at), at + ".name");
    data.time = OptionalNumber(event, "time", 0, at);
    if (data.time < 0) Fail(at + ".time", "must not be negative");
    if (event.contains("int")) {
      // Only whole JSON numbers pass; 2.0 is parsed as a fraction and is refused.
      if (!event["int"].is_number_integer()) Fail(at + ".int", "expected an integer");
      data.intValue = event["int"].get<int>();
    }
    data.floatValue = OptionalNumber(event, "float", 0, at);
    data.stringValue = OptionalString(event, "string", at);
    result.push_back(std::move(data));
  }
  return result;
}

Animation ReadAnimation(const std::string& name, const Json& json, const SkeletonData& data) {
  const std::string at = "animations." + name;
  RequireObject(json, at);
  RejectUnknownKeys(json, {"duration", "bones", "slots", "events"}, at);
  std::vector<Timeline> timelines;
  // The contains test must come first: operator[] on a const document has no defined result for a
  // missing key.
  if (json.contains("bones")) {
    const Json& bones = RequireObject(json["bones"], at + ".bones");
    for (auto it = bones.begin(); it != bones.end(); ++it) {
      const std::string boneAt = at + ".bones." + it.key();
      const int bone = data.FindBoneIndex(it.key());
      if (bone < 0) Fail(boneAt, "no bone \"" + it.key() + "\"");
      const Json& kinds = RequireObject(it.value(), boneAt);
      RejectUnknownKeys(kinds, {"rotate", "translate", "scale"}, boneAt);
      if (kinds.contains("rotate"))
        timelines.push_back(
            ReadValueTimeline(TimelineKind::Rotate, bone, kinds["rotate"], boneAt + ".rotate"));
      if (kinds.contains("translate"))
        timelines.push_back(ReadValueTimeline(TimelineKind::Translate, bone, kinds["translate"],
                                              boneAt + ".translate"));
      if (kinds.contains("scale"))
        timelines.push_back(
            ReadValueTimeline(TimelineKind::Scale, bone, kinds["scale"], boneAt + ".scale"));
    }
  }
  if (json.contains("slots")) {
    const Json& slots = RequireObject(json["slots"], at + ".slots");
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      const std::string slotAt = at + ".slots." + it.key();
      const int slot = data.FindSlotIndex(it.key());
      if (slot < 0) Fail(slotAt, "no slot \"" + it.key() + "\"");
      const Json& kinds = RequireObject(it.value(), slotAt);
      RejectUnknownKeys(kinds, {"attachment", "color"}, slotAt);
      if (kinds.contains("attachment"))
        timelines.push_back(
            ReadAttachmentTimeline(slot, kinds["attachment"], slotAt + ".attachment"));
      if (kinds.contains("color"))
        timelines.push_back(
            ReadValueTimeline(TimelineKind::Color, slot, kinds["color"], slotAt + ".color"));
    }
  }
  std::vector<EventData> events;
  if (json.contains("events")) events = ReadEvents(json["events"], at + ".events");

  // Without an explicit duration the animation lasts until its latest key or event: keys up to 1.5
  // and an event at 2 give 2. All events are compared because ReadEvents does not require them in
  // time order. A given duration replaces this result even when it is shorter, so "duration": 1
  // gives 1 here. With no keys or events it stays 0.
  float duration = 0;
  for (const Timeline& timeline : timelines) duration = std::max(duration, timeline.Duration());
  for (const EventData& event : events) duration = std::max(duration, event.time);
  if (json.contains("duration")) {
    duration = Number(json["duration"], at + ".duration");
    if (duration < 0) Fail(at + ".duration", "must not be negative");
  }
  return Animation(name, std::move(timelines), std::move(events), duration);
}

void ReadAnimations(const Json& root, SkeletonData& data) {
  auto found = root.find("animations");
  if (found == root.end()) return;
  const Json& animations = RequireObject(*found, "animations");
  for (auto it = animations.begin(); it != animations.end(); ++it) {
    // The data is passed as well, as ReadAnimation turns bone and slot names into indices through
    // it.
    data.AddAnimation(ReadAnimation(it.key(), it.value(), data));
  }
}

}  // namespace

SkeletonLoadResult SkeletonJson::Parse(std::string_view text, std::string_view sourceName) {
  const std::string source(sourceName);
  // Tested before parsing, so an oversized text costs no parsing time or memory.
  if (text.size() > kMaxTextBytes)
    return {nullptr, source + ": " + std::to_string(text.size()) + " bytes, more than the " +
                         std::to_string(kMaxTextBytes) + " a skeleton may have"};
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    // Parse errors, and numbers too large for a double.
    return {nullptr, source + ": not valid JSON: " + error.what()};
  }
  try {
    if (!root.is_object()) Fail("skeleton", "expected an object at the top");
    RejectUnknownKeys(root, {"name", "bones", "slots", "skins", "animations"}, "skeleton");
    std::string name = OptionalString(root, "name", "skeleton");
    // Built as a local object and handed out only once each section has been read. When a reader
    // throws, the half-filled data is freed on the way out and the caller gets null with the
    // message.
    auto data = std::make_shared<SkeletonData>(name.empty() ? source : name);
    ReadBones(root, *data);
    ReadSlots(root, *data);
    ReadSkins(root, *data);
    ReadAnimations(root, *data);
    return {std::move(data), {}};
  } catch (const LoadError& error) {
    return {nullptr, source + ": " + error.where + ": " + error.what};
  } catch (const Json::exception& error) {
    return {nullptr, source + ": " + error.what()};
  }
}

SkeletonLoadResult SkeletonJson::ReadFile(const std::filesystem::path& path) {
  auto text = ContentFile(path.string());
  if (!text) return {nullptr, path.string() + ": cannot open the file"};
  SkeletonLoadResult result = Parse(*text, path.filename().string());
  // Messages from Parse begin with the file name it was given. Cutting off that many characters
  // and putting the full path in front turns "waver.json: bones: ..." into "skeletons/waver.json:
  // bones: ...". This depends on each error in Parse starting with the source name.
  if (!result) result.error = path.string() + result.error.substr(path.filename().string().size());
  return result;
}

}  // namespace engine
