// A read-only picture that can make its pixels again lets its CPU copy go and gets it back,
// the same, when anyone reads it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// The quadrants picture, read only, able to make its pixels again; counts how often it does.
struct Picture {
  std::shared_ptr<Texture> texture = rendertest::Quadrants();
  std::vector<Color32> original{texture->Pixels().begin(), texture->Pixels().end()};
  int madeAgain = 0;

  explicit Picture(bool withSource = true, bool readOnly = true) {
    if (withSource) {
      texture->SetPixelSource([this](std::vector<Color32>& pixels, int width, int height) {
        ++madeAgain;
        EXPECT_EQ(width, texture->Width());
        EXPECT_EQ(height, texture->Height());
        pixels = original;
        return true;
      });
    }
    if (readOnly) texture->MakeReadOnly();
  }
  bool Same(std::span<const Color32> pixels) const {
    return std::equal(pixels.begin(), pixels.end(), original.begin(), original.end());
  }
};

TEST(TexturePixelRelease, OnlyAReadOnlyPictureThatCanMakeItsPixelsAgainLetsThemGo) {
  Picture writable(true, false), sourceless(false, true);
  EXPECT_FALSE(writable.texture->ReleasePixels()) << "a writer's texture keeps its pixels";
  EXPECT_FALSE(sourceless.texture->ReleasePixels()) << "nothing could bring them back";
  EXPECT_TRUE(sourceless.Same(sourceless.texture->Pixels()));
}

TEST(TexturePixelRelease, AReaderGetsTheSamePixelsBackAndThePictureKeepsThemFromThen) {
  Picture picture;
  const bool opaque = picture.texture->IsOpaque();
  const uint64_t version = picture.texture->Version();
  ASSERT_TRUE(picture.texture->ReleasePixels());
  EXPECT_TRUE(picture.texture->PixelsReleased());

  // The GPU's upload brings them back without keeping them.
  EXPECT_TRUE(picture.Same(picture.texture->PixelsForUpload()));
  EXPECT_EQ(picture.madeAgain, 1);
  EXPECT_TRUE(picture.texture->ReleasePixels()) << "an upload is not a CPU reader";

  // Every reader sees the same pixels, and nothing counts as a change.
  EXPECT_EQ(picture.texture->GetPixel(6, 1), (Color32{0, 255, 0, 255}));
  EXPECT_TRUE(picture.Same(picture.texture->Pixels()));
  EXPECT_EQ(picture.texture->Version(), version);
  EXPECT_TRUE(picture.texture->ChangesSince(version).Empty());
  EXPECT_EQ(picture.texture->IsOpaque(), opaque);
  EXPECT_EQ(picture.madeAgain, 2);
  // Read on the CPU once, it stays: letting it go again would remake it on every read.
  EXPECT_FALSE(picture.texture->ReleasePixels());
  EXPECT_FALSE(picture.texture->PixelsReleased());
}

TEST(TexturePixelRelease, ACopyOfAReleasedPictureOwnsItsPixels) {
  Picture picture;
  ASSERT_TRUE(picture.texture->ReleasePixels());
  Texture copy(*picture.texture);
  EXPECT_TRUE(picture.Same(copy.Pixels()));
  EXPECT_FALSE(copy.ReadOnly());
  EXPECT_FALSE(copy.CanMakePixelsAgain()) << "its pixels are its own to write";
  copy.SetPixel(0, 0, Color32{1, 2, 3, 4});
  EXPECT_EQ(picture.texture->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
}

}  // namespace
