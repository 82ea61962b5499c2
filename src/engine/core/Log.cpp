/*
 * Sends every log line through one replaceable sink held for the whole process. Message, Warning
 * and Error end in Write, which builds the entry and calls whatever sink is current. A LogCapture
 * swaps itself in on construction and hands the earlier sink back on destruction, so captures must
 * end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"

namespace engine {
namespace {

void WriteToStderr(const LogEntry& entry) {
  // Indexed by the value of LogLevel, so the order here must follow the enumeration.
  static const char* const kLevels[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s%s%s\n", kLevels[static_cast<int>(entry.level)], entry.text.c_str(),
               entry.context.empty() ? "" : " (object ",
               entry.context.empty() ? "" : (entry.context + ")").c_str());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStderr;
  return sink;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& text, const Object* context) {
  // The entry holds the object's name, not its pointer, so a kept entry stays readable after the
  // object is gone.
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
  Sink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return previous;
}

LogCapture::LogCapture() {
  // The sink holds this, so the capture must stay at one address while it is installed.
  _previous = Log::SetSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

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
