#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

namespace {

// Everything written to the process's stderr while it lives, read back with Text().
class StderrCapture {
 public:
  StderrCapture() : _path(testing::TempDir() + "relicyard_stderr.txt") {
    std::fflush(stderr);
    _saved = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(_path.c_str(), "w");
    dup2(fileno(file), STDERR_FILENO);
    std::fclose(file);
  }
  ~StderrCapture() { Restore(); }
  std::string Text() {
    Restore();
    std::ifstream in(_path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  void Restore() {
    if (_saved < 0) return;
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    _saved = -1;
  }
  std::string _path;
  int _saved = -1;
};

// On a machine with no sound card the ALSA library has its own say on stderr for every
// configuration SDL tries; the player should read only our one warning.
TEST(AudioDeviceTest, NoSoundCardGivesOneWarningAndNothingElseOnTheTerminal) {
  SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
  engine::LogCapture log;
  StderrCapture terminal;
  engine::Audio::Init(engine::Audio::Output::Device);
  const std::string printed = terminal.Text();
  const bool opened = engine::MixerDevice::IsOpen();
  engine::Audio::Shutdown();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (opened) GTEST_SKIP() << "this machine has a sound card";

  EXPECT_EQ(printed, "");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Entries()[0].text.rfind("AUDIO: no audio device (", 0), 0u)
      << log.Entries()[0].text;
  EXPECT_STREQ(engine::Audio::Backend().Name(), "silent");
}

}  // namespace
