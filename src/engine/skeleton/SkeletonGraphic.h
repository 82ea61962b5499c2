#pragma once

#include <map>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Attachment;
class SkeletonAnimation;

// Draws the posed skeleton of the SkeletonAnimation on its object inside the canvas: one quad
// per visible slot, in slot order, with the attachment's picture tinted by the slot colour (and
// the graphic's own colour over all of it). The skeleton's space is the object's local space,
// so the skeleton's origin sits on the element's pivot.
//
// A picture named "waver/torso" is read through the shared AssetCache from
// "<image folder>/waver/torso.svg"; a name that already ends in ".svg" or ".png" keeps its
// extension. SVGs are drawn at the attachment's size times the pixels per unit.
//
// A skeleton is no touch target unless raycast target is turned on: its rectangle is rarely
// the figure's shape.
class SkeletonGraphic : public Graphic {
 public:
  static constexpr const char* kTypeName = "SkeletonGraphic";
  static void Describe(TypeBuilder<SkeletonGraphic>& type) {
    type.Inherit<Graphic>()
        .Field("_imageFolder", &SkeletonGraphic::_imageFolder)
        .Field("_pixelsPerUnit", &SkeletonGraphic::_pixelsPerUnit);
  }

  SkeletonGraphic() { SetRaycastTarget(false); }

  // The folder picture names are read under (relative to the cache's content folder unless it
  // starts with '/'); empty: the names are paths as they stand.
  const std::string& ImageFolder() const { return _imageFolder; }
  void SetImageFolder(std::string folder);
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  void SetPixelsPerUnit(float pixels);

  // The file a picture name is read from.
  std::string ImagePath(const std::string& image) const;

  void BuildQuads(std::vector<UIQuad>& out) override;
  // Asks the asset cache to make ahead the pictures of the attachments shown now.
  void PreparePictures();

 private:
  // The pixels an attachment's picture is drawn at.
  std::pair<int, int> PixelSize(const Attachment& attachment) const;
  const Texture* TextureFor(const Attachment& attachment);

  std::string _imageFolder = "skeletons";
  float _pixelsPerUnit = 2;

  SkeletonDrawList _drawList;
  // Pictures in use, by attachment and drawn size, so each is asked of the cache once and a
  // frame's lookups build no strings. The image name is kept too: an attachment of new skeleton
  // data may come to live at a freed one's address.
  struct UsedPicture {
    std::string image;
    TexturePtr texture;
  };
  std::map<std::tuple<const Attachment*, int, int>, UsedPicture> _textures;
};

}  // namespace engine
