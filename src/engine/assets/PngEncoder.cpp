/*
 * Encodes a texture as PNG bytes in a string, without a file. EncodePng wraps the texture's own
 * pixels in an SDL surface and has SDL_image write it to the stream from StringWriter, which
 * appends each block to the caller's string. The string must outlive the stream, which holds only
 * its address.
 */
#include "engine/assets/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* StringWriter(std::string& out) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &out;
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
    // PNG writing only ever asks where it is.
    auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
    return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(text->size()) : -1;
  };
  // The stream is for writing only, so a read reports nothing read.
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

bool EncodePng(const Texture& texture, std::string& png, std::string* error) {
  png.clear();
  // The surface borrows the pixels rather than copying them, and freeing it leaves them alone. SDL
  // asks for a pointer to non-const data, hence the cast; saving only reads through it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color32*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
      texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  SDL_RWops* stream = StringWriter(png);
  // The final 1 hands the stream over to SDL_image, which closes it on failure too, so it must not
  // be closed again here.
  bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    if (error) *error = std::string("cannot encode the PNG: ") + IMG_GetError();
    // Drops whatever was appended before the failure, so no partial PNG is left for the caller.
    png.clear();
  }
  return encoded && !png.empty();
}

}  // namespace engine
