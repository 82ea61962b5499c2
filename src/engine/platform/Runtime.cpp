#include "engine/platform/Runtime.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Routines.h"
#include "engine/core/SafeFileWriter.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/Device.h"
#include "engine/platform/FrameSignature.h"
#include "engine/platform/Messages.h"
#include "engine/platform/PersistentStorage.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

bool DisplayAvailable() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
#endif
}

// Ctrl-C and SIGTERM end either loop cleanly. SDL would turn them into a quit event, but only
// the window's event pump reads those, so a headless run could not be stopped: our own handlers
// are installed before SDL starts (SDL then leaves them alone) and both loops look at the flag.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

constexpr int kStopSignals[] = {SIGINT, SIGTERM};
struct sigaction previousHandlers[std::size(kStopSignals)];

void InstallStopSignals() {
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kStopSignals); ++i) {
    sigaction(kStopSignals[i], &action, &previousHandlers[i]);
  }
}

// Pictures asked from now on get the pixels the canvas shows them with on a screen of this
// size, never more than authored: a headless run's screen is the canvas itself, so its frames
// stay those of the authored pictures.
void FollowCanvasScale(glm::vec2 screen) {
  AssetCache::Shared().SetPictureScale(
      CanvasScaler::FitScale(CanvasScaler::kDefaultReferenceResolution, screen));
}

void RestoreStopSignals() {
  for (size_t i = 0; i < std::size(kStopSignals); ++i) {
    sigaction(kStopSignals[i], &previousHandlers[i], nullptr);
  }
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
  Scene::SetActive(&_scene);
  AssetCache::Shared().SetMadeForDrawing([this](const Texture& texture) {
    if (_buildingDrawList && _renderer) _renderer->UploadNow(texture);
  });
}

Runtime::~Runtime() {
  // The scene goes first, while the audio device and the renderer its components use remain.
  AssetCache::Shared().SetMadeForDrawing(nullptr);
  _scene.Clear();
  FlushDestroyQueue();
  Routines::Clear();
  Tweens::Reset();
  // Pictures being made ahead are finished; whatever runs next chooses how it makes them.
  AssetCache::Shared().SetPreparation(AssetCache::Preparation::kWhenDrawn);
  AssetCache::Shared().SetScreensWait(true);
  Audio::Shutdown();
  if (_stopSignalsInstalled) RestoreStopSignals();
  if (Scene::Active() == &_scene) Scene::SetActive(nullptr);
}

bool Runtime::OpenWindow(std::string* error) {
  _window = std::make_unique<DesktopWindow>();
  if (!_window->Open(_options.windowTitle, 1280, 720, error)) return false;
  if (!_options.windowIcon.empty()) _window->SetIcon(_options.windowIcon);
  _renderer = SdlRenderBackend::CreateForWindow(_window->Window());
  if (!_renderer) {
    if (error) *error = "SDL cannot draw on the window";
    return false;
  }
  if (!_options.screenshotPath.empty()) _renderer->KeepLastFrame(true);
  return true;
}

bool Runtime::Start(std::string* error) {
  SafeFileWriter::SetAfterReplace(&PersistentStorage::Flush);
  InstallStopSignals();
  _stopSignalsInstalled = true;
  if (!_options.headless) {
    std::string reason = "no display found";
    if (!DisplayAvailable() || !OpenWindow(&reason)) {
      Log::Message("RUNTIME: " + reason + "; running headless instead");
      _window.reset();
      _renderer.reset();
      _options.headless = true;
    }
  }
  if (_options.headless) {
    if (_options.frames == 0) _options.frames = _options.headlessFrames;
    Device::SetScreenSize(SdlRenderBackend::kHeadlessWidth, SdlRenderBackend::kHeadlessHeight);
    // A run without a window is repeatable: no network, no browser.
    Device::OverrideReachability(InternetReachability::NotReachable);
    // Drawing is only needed for a screenshot; the software renderer starts when asked.
    if (!_options.screenshotPath.empty()) _renderer = SdlRenderBackend::CreateHeadless();
  } else {
    Device::AllowBrowser(true);
  }
  FollowCanvasScale({Device::ScreenWidth(), Device::ScreenHeight()});
  Audio::Init(_options.headless ? Audio::Output::Silent : Audio::Output::Device);

  if (!_options.inputScript.empty()) {
    auto script = InputScript::LoadFromFile(_options.inputScript, error);
    if (!script) return false;
    auto scripted = std::make_unique<ScriptedInput>(std::move(*script));
    _scriptedInput = scripted.get();
    _input = std::move(scripted);
  } else if (_window) {
    auto events = std::make_unique<SdlInputSource>();
    events->AttachWindow(_window->Window());
    _windowInput = events.get();
    _window->SetEventListener(
        [events = _windowInput](const SDL_Event& event) { events->HandleEvent(event); });
    _input = std::move(events);
  }
  if (!_options.recordPath.empty()) {
    _recorder = std::make_unique<InputRecorder>();
    if (!_recorder->Open(_options.recordPath, error, _options.seed)) return false;
  }
  InstallHooks();
  // A window makes pictures ahead, off the main thread where it has threads. A run that must
  // repeat itself frame for frame (headless, or played from a script) makes each on the frame
  // that first needs it, as it always has. The page (no threads) makes them a slice of each frame,
  // but nothing waits for them: its frames follow a headless run's, so its self-playing child
  // ends where the desktop's does.
  AssetCache& cache = AssetCache::Shared();
  if (_window && !_scriptedInput) {
#ifdef __EMSCRIPTEN__
    cache.SetPreparation(AssetCache::Preparation::kSlices);
    cache.SetScreensWait(false);
#else
    cache.SetPreparation(AssetCache::Preparation::kWorkers);
    cache.SetScreensWait(true);
#endif
  } else {
    cache.SetPreparation(AssetCache::Preparation::kWhenDrawn);
  }
  return true;
}

void Runtime::UseInput(std::unique_ptr<InputSource> source) {
  // The window hands its events to the source it made; that source goes now, so the window
  // stops before it does.
  if (_window && _windowInput) _window->SetEventListener(nullptr);
  _windowInput = nullptr;
  _scriptedInput = nullptr;
  _input = std::move(source);
}

void Runtime::InstallHooks() {
  _app.AddHook(FramePhase::Input, [this] { ProcessInput(); });
  _app.AddHook(FramePhase::FixedStep, [] { Tweens::FixedUpdate(); });
  _app.AddHook(FramePhase::Tweens, [] { Tweens::Update(); });
  SkeletonAnimation::InstallFrameHook(_app);
  _app.AddHook(FramePhase::Render, [this] { Draw(); });
}

void Runtime::ProcessInput() {
  Messages::DeliverPosted();
  // Pictures made ahead since the last frame are this frame's to use.
  AssetCache::Shared().AdoptPrepared();
  // A script touches the same places of the canvas in a window of any size as headless.
  if (_scriptedInput && _renderer)
    _scriptedInput->SetScreenPixels(glm::vec2(_renderer->Width(), _renderer->Height()));
  if (_input) {
    _input->BeginFrame();
  } else {
    Input::Clear();
  }
  if (_recorder) {
    if (_windowInput) {
      _recorder->SetWindowPixels(_windowInput->WindowPixels());
    } else if (_window && _renderer) {
      // Another source (a self-playing one) touches in the pixels the canvas is drawn on.
      _recorder->SetWindowPixels({_renderer->Width(), _renderer->Height()});
    }
    _recorder->RecordCurrentFrame();
  }
  glm::vec2 screen = _renderer ? glm::vec2(_renderer->Width(), _renderer->Height())
                               : glm::vec2(Device::ScreenWidth(), Device::ScreenHeight());
  Canvas::SetScreenSize(screen);
  FollowCanvasScale(screen);
  if (EventSystem* events = EventSystem::Current()) events->Process(Input::Touches());
}

void Runtime::Draw() {
  Audio::Update(Time::UnscaledDeltaTime());
  // A frame in which the game asked to quit is the last: a screenshot shows it as drawn, the
  // same way as the last frame of a counted run.
  const bool lastBeforeQuit = Device::QuitRequested() && !_options.screenshotPath.empty();
  if (!_renderer) {
    // Nothing to upload to: pictures made ahead are ready once made.
    AssetCache::Shared().TexturesToUpload().clear();
    return;
  }
  // One slice of the pictures made ahead goes to the GPU, shown or not.
  _renderer->UploadAhead(AssetCache::Shared().TexturesToUpload(),
                         SdlRenderBackend::kUploadPixelsPerFrame);
  if (!_drawThisFrame && !lastBeforeQuit) return;
  _drawList.clear();
  _buildingDrawList = true;
  Canvas::BuildDrawList(_scene, _drawList);
  _buildingDrawList = false;
  _drewLastFrame = true;
  if (_window) {
    // A still screen is not drawn again: the window keeps showing it.
    _nextFrame.Assign(_drawList, _renderer->Width(), _renderer->Height());
    const bool redraw = _window->TakeRedrawRequest();
    if (!redraw && _nextFrame == _shownFrame) return;
    // Swapped, not moved: both keep their storage for the frames to come.
    std::swap(_shownFrame, _nextFrame);
  }
  _renderer->BeginFrame(_options.clearColor);
  _renderer->Draw(_drawList);
  _renderer->EndFrame();
}

int Runtime::Run() {
  BeginRun();
  while (StepFrame()) {
  }
  return EndRun();
}

void Runtime::BeginRun() {
  _frame = 0;
  if (_window) _window->TakeFrameTime();
}

bool Runtime::StepFrame(bool drawn) {
  if (_options.frames != 0 && _frame >= _options.frames) return false;
  AppLifecycle::Pump();
  if (_window && !_window->PumpEvents()) return false;
  if (Device::QuitRequested() || stopSignal != 0) return false;
  const bool last = _options.frames > 0 && _frame == _options.frames - 1;
  // Headless, only the frame a screenshot shows is drawn.
  _drawThisFrame = (_window && drawn) || last;
  _drewLastFrame = false;
  if (_window && !_options.browserDriven) {
    // A script counts frames: played in a window, its frames are the headless run's 1/60 s
    // each, so it ends where it ends headless however fast the machine draws.
    const float realDelta = _window->TakeFrameTime();
    if (_scriptedInput) {
      _app.StepHeadless();
    } else {
      _app.Step(realDelta);
    }
    _window->WaitForFrameCap();
  } else {
    _app.StepHeadless();
  }
  ++_frame;
  return true;
}

int Runtime::EndRun() {
  // The run ended early (quit), maybe after frames that were played but not shown: show the
  // state it ended in, for a screenshot and on a page, which keeps showing it.
  const bool show = !_options.screenshotPath.empty() || _options.browserDriven;
  if (show && !_drewLastFrame) {
    _drawThisFrame = true;
    Draw();
  }
  if (_options.screenshotPath.empty()) return 0;
  auto frame = _renderer ? _renderer->Capture() : nullptr;
  if (!frame || !SaveTexturePng(*frame, _options.screenshotPath)) {
    std::fprintf(stderr, "relicyard: cannot save the screenshot %s\n",
                 _options.screenshotPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace engine
