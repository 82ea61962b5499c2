#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
  std::string context;  // name of the object the line is about, or empty
};

// The engine's log. Every line goes through one sink: by default the platform's log through
// SDL_Log (stderr on the desktop, logcat on Android) with the time of day and the subsystem, as
// "12:04:31.250 [AUDIO] the mixer cannot open the device (object Music)"; tests capture lines
// instead. A line names its subsystem by starting with it in capitals ("AUDIO: ..."); a line
// without one is the game's ("GAME").
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Message(const std::string& text, const Object* context = nullptr);
  static void Warning(const std::string& text, const Object* context = nullptr);
  static void Error(const std::string& text, const Object* context = nullptr);
  static void Write(LogLevel level, const std::string& text, const Object* context = nullptr);

  // Replaces the sink and returns the previous one; an empty sink restores the platform's log.
  static Sink SetSink(Sink sink);

  // The line the platform's log shows for the entry after the time stamp: "[AUDIO] ... (object X)".
  static std::string Format(const LogEntry& entry);
};

// Collects every log line while it lives, then puts the previous sink back.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(LogLevel level, const std::string& text) const;
  size_t Count(LogLevel level) const;

 private:
  std::vector<LogEntry> _entries;
  Log::Sink _previous;
};

}  // namespace engine
