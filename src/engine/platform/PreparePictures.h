#pragma once

namespace engine {

class Object;
class Scene;

// Asks the shared asset cache to make ahead every picture the objects under root show or are
// given to show: each sprite field their components are authored with (an image's picture, the
// pictures a component swaps in) and the attachments skeletons show now. Objects switched off
// below root are passed over (what waits hidden costs nothing until shown); root itself is
// walked whatever its state, so a screen about to be switched on, or a template about to be
// copied, can be prepared. Nothing happens unless the cache prepares ahead (AssetCache::
// SetPreparation).
void PreparePicturesUnder(const Object& root);
// The same for every root of the scene that is switched on.
void PreparePicturesIn(const Scene& scene);
// Whether every picture asked for ahead is made and on the GPU (always, where screens do not wait
// for them: AssetCache::ScreensWait).
bool PicturesPrepared();

}  // namespace engine
