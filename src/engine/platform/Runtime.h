#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameSignature.h"
#include "engine/render/Color.h"
#include "engine/render/DrawQuad.h"

namespace engine {

class DesktopWindow;
class InputRecorder;
class InputSource;
class ScriptedInput;
class SdlInputSource;
class SdlRenderBackend;

struct RuntimeOptions {
  bool headless = false;
  long long frames = 0;            // 0: until the window closes or the game quits
  long long headlessFrames = 600;  // the length of a headless run given no frame count
  std::string screenshotPath;      // the last frame is saved here as PNG
  std::string inputScript;         // touches and back presses to play
  std::string recordPath;          // where to write this session's input
  std::uint64_t seed = 0;          // the run's random seed, written into the recording
  std::string windowTitle = "Relic Yard";
  std::string windowIcon;        // a picture file; empty: the system's icon
  Color clearColor{0, 0, 0, 1};  // what the letterbox bars show
  // The browser calls for each frame: every frame steps exactly 1/60 s, as headless, and the
  // window's pace comes from the browser rather than from waiting (which would spin: a page
  // cannot sleep).
#ifdef __EMSCRIPTEN__
  bool browserDriven = true;
#else
  bool browserDriven = false;
#endif
};

// The running program: one scene, the frame loop and every subsystem plugged into it —
// input (window events or a script), UI events, tweens, skeletons, audio and drawing on a
// window or, headless, on an off-screen surface.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Opens the window (or falls back to headless with a one-line notice) and the audio device,
  // and loads the input script; false with the reason in *error when it cannot run.
  bool Start(std::string* error);
  bool Headless() const { return _options.headless; }

  // Takes input from this source from the next frame on, instead of the window or the script.
  void UseInput(std::unique_ptr<InputSource> source);

  Scene& GetScene() { return _scene; }
  // Null for a headless run that draws nothing.
  SdlRenderBackend* Renderer() { return _renderer.get(); }
  App& GetApp() { return _app; }

  // Runs frames until the count is reached, the window closes, the game asks to quit or the
  // process gets SIGINT or SIGTERM; then saves the screenshot if one was asked for. Answers the
  // program's exit code.
  int Run();

  // Run one frame at a time, for a front end whose frames are called for from outside (the
  // browser): BeginRun once, StepFrame until it answers false (nothing more to play; drawn says
  // whether this frame is shown), then EndRun for the exit code.
  void BeginRun();
  bool StepFrame(bool drawn = true);
  int EndRun();

 private:
  void InstallHooks();
  void ProcessInput();
  void Draw();
  bool OpenWindow(std::string* error);

  RuntimeOptions _options;
  Scene _scene;
  App _app{_scene};
  std::unique_ptr<DesktopWindow> _window;
  std::unique_ptr<SdlRenderBackend> _renderer;
  std::unique_ptr<InputSource> _input;
  SdlInputSource* _windowInput = nullptr;
  ScriptedInput* _scriptedInput = nullptr;
  std::unique_ptr<InputRecorder> _recorder;
  DrawList _drawList;          // kept to reuse its storage every frame
  FrameSignature _shownFrame;  // what the window shows now
  FrameSignature _nextFrame;   // this frame's, compared with it
  long long _frame = 0;
  bool _drawThisFrame = true;
  bool _drewLastFrame = false;
  bool _buildingDrawList = false;  // pictures made now are for this frame's draw
  bool _stopSignalsInstalled = false;
};

}  // namespace engine
