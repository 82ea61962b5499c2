#pragma once

#include <functional>
#include <memory>

namespace engine {

class Runtime;

// Plays the runtime's frames to the end; finish turns the run's own code into the program's
// exit code (and prints what the run has to say). On the desktop the frames are played here and
// the exit code answered. In a browser the page calls for every frame, so this never returns:
// the stack of the caller is gone while the game plays (what the run needs must live on the heap
// or inside finish), and the program exits with finish's answer once the run is over.
int PlayToEnd(std::unique_ptr<Runtime> runtime, std::function<int(int)> finish);

}  // namespace engine
