#pragma once

#include <functional>
#include <memory>

namespace engine {

class Runtime;

// The browser's frame loop: the page calls for a frame at each repaint (requestAnimationFrame
// through emscripten_set_main_loop) and the runtime plays as many 1/60 s game frames as the time
// since the last repaint holds (at most a few, after a pause), or exactly the number the page
// asks for ("speed", for tests), drawing only the last. When the run is over, finish turns its
// code into the exit code and the program exits with it.
//
// The page reaches the program through two calls: relicyard_back() is the device's back key
// (the browser's history back), relicyard_frame_report() answers the frame times and memory
// so far as one line of JSON.
class BrowserLoop {
 public:
  // Never returns: the stack of the caller is unwound, and the loop owns the runtime from here.
  static void Start(std::unique_ptr<Runtime> runtime, std::function<int(int)> finish);
};

}  // namespace engine
