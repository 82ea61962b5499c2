#include "engine/platform/ProgramLoop.h"

#include "engine/platform/Runtime.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/BrowserLoop.h"
#endif

namespace engine {

int PlayToEnd(std::unique_ptr<Runtime> runtime, std::function<int(int)> finish) {
#ifdef __EMSCRIPTEN__
  BrowserLoop::Start(std::move(runtime), std::move(finish));
  return 0;  // not reached: the browser plays the frames
#else
  const int code = runtime->Run();
  return finish(code);
#endif
}

}  // namespace engine
