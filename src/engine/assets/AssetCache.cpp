#include "engine/assets/AssetCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/ImageLoader.h"
#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The one place a picture's source bytes are read from the content folder.
bool ReadContentBytes(const std::string& file, std::string* bytes) {
  auto read = ContentFile(file);
  if (!read) return false;
  *bytes = std::move(*read);
  return true;
}

}  // namespace

// The pixels made for an entry on a worker, handed to the main thread when done. Its job holds
// all it needs (not the cache), so it can finish after its entry is gone.
struct AssetCache::PreparedPicture {
  std::shared_ptr<PictureWorkers::Job> job;
  TexturePtr texture;
  std::string error;
  double seconds = 0;
};

AssetCache& AssetCache::Shared() {
  static AssetCache cache;
  return cache;
}

void AssetCache::SetPictureScale(float scale) {
  // Below a twentieth a picture would be a smudge; NaN stays at the authored size.
  _scale = scale > 0.05f ? std::min(scale, 1.0f) : (scale > 0.0f ? 0.05f : 1.0f);
}

AssetCache::Key AssetCache::MakeKey(const std::string& path, int width, int height) const {
  // Only an SVG has a size of its own choosing; one PNG entry serves every request.
  if (!IsSvgPath(path)) return {path, 0, 0, 0, 0};
  width = std::max(width, 0);
  height = std::max(height, 0);
  // A side asked stays at least a pixel, and one too big to draw stays too big (the loader
  // refuses it); a side left open follows the other.
  auto pixels = [this](int side) {
    if (side <= 0) return 0;
    const double scaled = std::round(static_cast<double>(side) * _scale);
    return static_cast<int>(std::clamp(scaled, 1.0, static_cast<double>(side)));
  };
  return {path, width, height, pixels(width), pixels(height)};
}

AssetCache::Entry& AssetCache::Load(const std::string& path, int width, int height) {
  return Load(MakeKey(path, width, height));
}

float AssetCache::PixelsPerUnit(const Key& key) {
  const auto& [path, width, height, pixelWidth, pixelHeight] = key;
  // The file's declared size is not scaled: pixels and canvas units are one there.
  return width > 0    ? static_cast<float>(pixelWidth) / width
         : height > 0 ? static_cast<float>(pixelHeight) / height
                      : 1.0f;
}

std::string AssetCache::FileOf(const std::string& path) const {
  if (!_root.empty() && !path.empty() && path.front() != '/') return _root + "/" + path;
  return path;
}

AssetCache::Entry& AssetCache::Load(const Key& key) {
  Entry& entry = _entries[key];
  if (entry.texture) return entry;
  // Asked for ahead and needed now: its job is waited for (or run here if no worker has it).
  if (entry.preparing) {
    Adopt(key, entry, true);
    return entry;
  }
  const auto& [path, width, height, pixelWidth, pixelHeight] = key;
  const std::string file = FileOf(path);
  std::string error;
  const auto started = std::chrono::steady_clock::now();
  TexturePtr texture = ReadPictureFile(_store.get(), file, pixelWidth, pixelHeight, &error);
  _makingSeconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Settle(key, entry, std::move(texture), file, error);
  return entry;
}

void AssetCache::Settle(const Key& key, Entry& entry, TexturePtr texture, const std::string& file,
                        const std::string& error) {
  const auto& [path, width, height, pixelWidth, pixelHeight] = key;
  if (texture) {
    AddPixelSource(*texture, file, pixelWidth, pixelHeight);
    entry.texture = std::move(texture);
  } else {
    Log::Error("ASSETS: " + file + ": " + error + "; showing a placeholder");
    // A size the loader refuses is too big for the placeholder as well.
    bool drawable = pixelWidth <= kMaxPictureSide && pixelHeight <= kMaxPictureSide;
    entry.texture = drawable ? MakePlaceholderTexture(pixelWidth, pixelHeight, path)
                             : MakePlaceholderTexture(0, 0, path);
    entry.placeholder = true;
  }
  // Everyone who asks for this file shares the texture, so nobody may write to it.
  entry.texture->MakeReadOnly();
  if (entry.sprite && !entry.sprite->texture) {
    entry.sprite->texture = entry.texture;
    entry.sprite->rect = {0, 0, entry.texture->Width(), entry.texture->Height()};
  }
}

void AssetCache::AddPixelSource(Texture& texture, const std::string& file, int width,
                                int height) const {
  // The same pixels can be made again, so the back end may let the CPU copy go once uploaded.
  texture.SetPixelSource([store = _store, file, width, height](
                             std::vector<Color32>& pixels, int drawnWidth, int drawnHeight) {
    std::string ignored;
    TexturePtr again = ReadPictureFile(store.get(), file, width, height, &ignored);
    if (!again || again->Width() != drawnWidth || again->Height() != drawnHeight) return false;
    pixels.assign(again->Pixels().begin(), again->Pixels().end());
    return true;
  });
}

void AssetCache::SetPreparation(Preparation preparation, int workers) {
  // Whatever was asked for ahead is finished first, so no job outlives its workers.
  for (auto& [key, entry] : _entries) {
    if (entry.preparing) Adopt(key, entry, true);
  }
  _toUpload.clear();
  _workers.reset();
  _preparation = preparation;
  if (preparation == Preparation::kWorkers)
    _workers = std::make_unique<PictureWorkers>(std::max(workers, 1));
  if (preparation == Preparation::kSlices) _workers = std::make_unique<PictureWorkers>(0);
}

void AssetCache::Prepare(const std::string& path, int width, int height) {
  if (!IsSvgPath(path) || width <= 0 || height <= 0) return;
  Prepare(MakeKey(path, width, height));
}

void AssetCache::Prepare(const Key& key) {
  if (!_workers) return;
  Entry& entry = _entries[key];
  if (entry.texture || entry.preparing) return;
  const auto& [path, width, height, pixelWidth, pixelHeight] = key;
  auto prepared = std::make_shared<PreparedPicture>();
  // The job holds its result weakly: a dropped entry's pixels go as soon as they are made.
  prepared->job = std::make_shared<PictureWorkers::Job>(
      [result = std::weak_ptr<PreparedPicture>(prepared), store = _store, file = FileOf(path),
       width = pixelWidth, height = pixelHeight] {
        const auto started = std::chrono::steady_clock::now();
        std::string error;
        TexturePtr texture = ReadPictureFile(store.get(), file, width, height, &error);
        if (texture) {
          // Looked at here rather than on the main thread: a full-screen picture's opacity
          // decides whether what lies under it is drawn.
          texture->MakeReadOnly();
          texture->IsOpaque();
        }
        if (std::shared_ptr<PreparedPicture> into = result.lock()) {
          into->texture = std::move(texture);
          into->error = std::move(error);
          into->seconds =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
      });
  entry.preparing = prepared;
  _workers->Submit(prepared->job);
}

void AssetCache::Adopt(const Key& key, Entry& entry, bool wait) {
  std::shared_ptr<PreparedPicture> prepared = std::move(entry.preparing);
  entry.preparing = nullptr;
  if (wait) prepared->job->RunOrWait();
  _makingSeconds += prepared->seconds;
  Settle(key, entry, std::move(prepared->texture), FileOf(std::get<0>(key)), prepared->error);
}

void AssetCache::AdoptPrepared() {
  if (!_workers) return;
  if (_preparation == Preparation::kSlices) _workers->RunFor(kSliceSeconds);
  for (auto& [key, entry] : _entries) {
    if (!entry.preparing || !entry.preparing->job->Done()) continue;
    Adopt(key, entry, false);
    _toUpload.push_back(entry.texture);
  }
}

size_t AssetCache::PreparationsPending() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& item) {
    return item.second.preparing != nullptr;
  }));
}

TexturePtr AssetCache::ReadPictureFile(const PictureStore* store, const std::string& file,
                                       int width, int height, std::string* error) {
  if (!IsSvgPath(file) || !store || !PictureStore::WorthKeeping(width, height)) {
    return LoadImageFile(file, width, height, error);
  }
  std::string source;
  if (!ReadContentBytes(file, &source)) {
    *error = "cannot open the file";
    return nullptr;
  }
  if (TexturePtr kept = store->Read(source, width, height, file)) return kept;
  TexturePtr drawn = RasteriseSvg(source, width, height, file, error);
  if (drawn) store->Write(source, width, height, *drawn);
  return drawn;
}

TexturePtr AssetCache::LoadTexture(const std::string& path, int width, int height) {
  return Load(path, width, height).texture;
}

SpritePtr AssetCache::LoadSprite(const std::string& path, int width, int height) {
  const Key key = MakeKey(path, width, height);
  Entry& entry = Load(key);
  if (!entry.sprite) entry.sprite = Sprite::WholeTexture(entry.texture, path, PixelsPerUnit(key));
  return entry.sprite;
}

SpritePtr AssetCache::LoadSpriteWhenShown(const std::string& path, int width, int height) {
  if (!IsSvgPath(path) || width <= 0 || height <= 0) return LoadSprite(path, width, height);
  const Key key = MakeKey(path, width, height);
  Entry& entry = _entries[key];
  if (entry.sprite) return entry.sprite;
  if (entry.texture)
    return entry.sprite = Sprite::WholeTexture(entry.texture, path, PixelsPerUnit(key));
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, std::get<3>(key), std::get<4>(key)};
  sprite->pixelsPerUnit = PixelsPerUnit(key);
  sprite->name = path;
  // A copy of the sprite (one with a pivot of its own) finds the same texture here, at the
  // scale it was asked at even if the scale has changed since. A picture made here is for the
  // frame being drawn.
  sprite->makeTexture = [this, key] {
    auto found = _entries.find(key);
    const bool made = found == _entries.end() || !found->second.texture;
    TexturePtr texture = Load(key).texture;
    if (made && texture && _madeForDrawing) _madeForDrawing(*texture);
    return texture;
  };
  sprite->prepareTexture = [this, key] { Prepare(key); };
  return entry.sprite = std::move(sprite);
}

// Example: a texture held by its entry and the cached sprite has a count of 2, and 2 - 1 - 1 = 0
// lets it go; one outside holder makes it 3, and the entry stays.
size_t AssetCache::UnloadUnusedAssets() {
  return std::erase_if(_entries, [](const auto& item) {
    const Entry& entry = item.second;
    // The cache holds one reference to each, and the cached sprite one more to the texture.
    long spriteHolders = entry.sprite ? entry.sprite.use_count() - 1 : 0;
    bool spriteHoldsTexture = entry.sprite && entry.sprite->texture;
    long textureHolders =
        entry.texture ? entry.texture.use_count() - 1 - (spriteHoldsTexture ? 1 : 0) : 0;
    return spriteHolders == 0 && textureHolders == 0;
  });
}

// Uses find, as the lookup in Load would create an entry. A placeholder counts as loaded too.
bool AssetCache::IsLoaded(const std::string& path, int width, int height) const {
  auto found = _entries.find(MakeKey(path, width, height));
  return found != _entries.end() && found->second.texture;
}

bool AssetCache::IsPlaceholder(const Texture& texture) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const auto& item) {
    return item.second.placeholder && item.second.texture.get() == &texture;
  });
}

}  // namespace engine
