/*
 * Turns the current pose of a SkeletonAnimation into textured quads for a UI canvas.
 * PreparePictures and BuildQuads both rebuild the shared draw list from the skeleton, and both
 * take file and pixel size from ImagePath and PixelSize, so they ask the asset cache for the same
 * pictures. Textures are remembered per attachment and size until the image folder or the pixel
 * density changes.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
namespace {

bool HasPictureExtension(const std::string& name) {
  if (IsSvgPath(name)) return true;
  // Without this check size() - 4 would wrap around for short names and substr would throw.
  if (name.size() < 4) return false;
  std::string extension = name.substr(name.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png";
}

// A mirrored picture has a negative scale, hence the absolute value: 50 units at scale -1.5 and 2
// pixels per unit give 150. The result is at least 1, even for a zero size.
int PixelSide(float units, float scale, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(std::abs(units * scale) * pixelsPerUnit)));
}

}  // namespace

void SkeletonGraphic::SetImageFolder(std::string folder) {
  _imageFolder = std::move(folder);
  // The folder is not part of the texture key, so old entries would keep matching and show
  // pictures from the previous folder.
  _textures.clear();
}

void SkeletonGraphic::SetPixelsPerUnit(float pixels) {
  // Written as a negation so that NaN is refused too.
  if (!(pixels > 0)) {
    Log::Warning(
        "Skeleton: pixels per unit must be above 0; keeping " + std::to_string(_pixelsPerUnit),
        &GetObject());
    return;
  }
  _pixelsPerUnit = pixels;
  _textures.clear();
}

std::string SkeletonGraphic::ImagePath(const std::string& image) const {
  // Only a known picture extension counts, so "arm.left" becomes "arm.left.svg" while "arm.PNG"
  // stays as it is.
  std::string file = HasPictureExtension(image) ? image : image + ".svg";
  if (_imageFolder.empty()) return file;
  if (_imageFolder.back() == '/') return _imageFolder + file;
  return _imageFolder + "/" + file;
}

std::pair<int, int> SkeletonGraphic::PixelSize(const Attachment& attachment) const {
  const Attachment::Placement& placement = attachment.GetPlacement();
  return {PixelSide(placement.width, placement.scaleX, _pixelsPerUnit),
          PixelSide(placement.height, placement.scaleY, _pixelsPerUnit)};
}

const Texture* SkeletonGraphic::TextureFor(const Attachment& attachment) {
  const auto [width, height] = PixelSize(attachment);
  auto key = std::make_tuple(&attachment, width, height);
  auto found = _textures.find(key);
  // The key holds the attachment's address, which a new attachment can reuse once the old one is
  // freed; comparing the image name catches that and replaces the entry.
  if (found == _textures.end() || found->second.image != attachment.Image()) {
    UsedPicture picture{attachment.Image(),
                        AssetCache::Shared().LoadTexture(ImagePath(attachment.Image()), width, height)};
    found = _textures.insert_or_assign(key, std::move(picture)).first;
  }
  return found->second.texture.get();
}

void SkeletonGraphic::PreparePictures() {
  SkeletonAnimation* animation = GetComponent<SkeletonAnimation>();
  if (!animation || !animation->GetSkeleton()) return;
  _drawList.Build(*animation->GetSkeleton());
  for (const SkeletonDrawItem& item : _drawList.Items()) {
    const auto [width, height] = PixelSize(*item.attachment);
    AssetCache::Shared().Prepare(ImagePath(item.attachment->Image()), width, height);
  }
}

// Appends to out in slot order without clearing it, and adds nothing while there is no skeleton.
void SkeletonGraphic::BuildQuads(std::vector<UIQuad>& out) {
  SkeletonAnimation* animation = GetComponent<SkeletonAnimation>();
  if (!animation || !animation->GetSkeleton()) return;
  // Built in the skeleton's own space, which is the element's: the canvas adds the object's
  // transform itself.
  _drawList.Build(*animation->GetSkeleton());
  for (const SkeletonDrawItem& item : _drawList.Items()) {
    UIQuad& quad = out.emplace_back();
    // The draw list goes round the other way; UIQuad's default uv match these corners.
    quad.corners = {item.corners[0], item.corners[3], item.corners[2], item.corners[1]};
    quad.texture = TextureFor(*item.attachment);
    quad.color = {item.color.r, item.color.g, item.color.b, item.color.a};
  }
}

}  // namespace engine
