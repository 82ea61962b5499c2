/*
 * Turns log calls into entries and passes each to the one current sink, under a single mutex that
 * also guards replacing the sink. The default sink adds the time of day, formats the entry and
 * hands it to SDL. A capture swaps in a sink that stores entries, and puts the earlier one back
 * when it is destroyed.
 */
#include "engine/core/Log.h"

#include <SDL_log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/Object.h"

namespace engine {
namespace {

// "12:04:31.250": the local time of day, to the millisecond.
std::string TimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(millis));
  return text;
}

void WriteToPlatformLog(const LogEntry& entry) {
  // Indexed by the numeric value of LogLevel, so the order must match that enumeration.
  static constexpr SDL_LogPriority kPriorities[] = {SDL_LOG_PRIORITY_INFO, SDL_LOG_PRIORITY_WARN,
                                                    SDL_LOG_PRIORITY_ERROR};
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, kPriorities[static_cast<int>(entry.level)], "%s %s",
                 TimeOfDay().c_str(), Log::Format(entry).c_str());
}

// Lines may come from worker threads (pictures made off the main thread): one at a time.
std::recursive_mutex& SinkMutex() {
  // Recursive, because the sink runs with the lock held and may itself log on the same thread.
  static std::recursive_mutex mutex;
  return mutex;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToPlatformLog;
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text, const Object* context) {
  std::lock_guard<std::recursive_mutex> lock(SinkMutex());
  CurrentSink()(LogEntry{level, text, context ? context->Name() : std::string()});
}

void Log::Message(const std::string& text, const Object* context) {
  Write(LogLevel::Message, text, context);
}
void Log::Warning(const std::string& text, const Object* context) {
  Write(LogLevel::Warning, text, context);
}
void Log::Error(const std::string& text, const Object* context) {
  Write(LogLevel::Error, text, context);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard<std::recursive_mutex> lock(SinkMutex());
  // The moved-from sink is replaced before the lock is released, so no line is ever written
  // through it.
  Sink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToPlatformLog);
  return previous;
}

std::string Log::Format(const LogEntry& entry) {
  // The subsystem is a leading word in capitals followed by ": ".
  size_t end = 0;
  while (end < entry.text.size() &&
         ((entry.text[end] >= 'A' && entry.text[end] <= 'Z') || entry.text[end] == '_')) {
    ++end;
  }
  // "AUDIO: no device" stops at 5, where ": " follows, and becomes "[AUDIO] no device". "Loaded"
  // stops at 1, before an "o", so it stays whole under GAME. A text entirely in capitals stops at
  // its end, where the comparison finds nothing.
  const bool named = end > 0 && entry.text.compare(end, 2, ": ") == 0;
  std::string line = "[" + (named ? entry.text.substr(0, end) : std::string("GAME")) + "] " +
                     (named ? entry.text.substr(end + 2) : entry.text);
  if (!entry.context.empty()) line += " (object " + entry.context + ")";
  return line;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the capture must stay where it was built.
  _previous = Log::SetSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

// Captures that overlap must end in reverse order, since each restores the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.text == text;
  });
}

size_t LogCapture::Count(LogLevel level) const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                           [&](const LogEntry& entry) { return entry.level == level; }));
}

}  // namespace engine
