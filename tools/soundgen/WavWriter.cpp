/*
 * Builds a whole mono 16-bit WAV in memory, header first and then the samples, and writes it to
 * disk in one go.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace soundgen {
namespace {

// WAV is little-endian whatever the machine.
void PutU32(std::string& out, uint32_t value) {
  // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples,
              int sampleRate) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBits = 16;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts what follows this field: the 44-byte header less its first 8, plus the data, so two
  // samples give 40.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, kChannels);
  PutU32(out, static_cast<uint32_t>(sampleRate));
  PutU32(out, static_cast<uint32_t>(sampleRate) * kChannels * kBits / 8);
  PutU16(out, kChannels * kBits / 8);
  PutU16(out, kBits);
  out += "data";
  PutU32(out, dataBytes);
  for (float sample : samples) {
    // Clamping first keeps the result within ±32767; a louder sample would otherwise wrap round in
    // the 16-bit cast.
    long quantised = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(quantised)));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open also ends here as false, since the write then does nothing.
  return static_cast<bool>(file);
}

}  // namespace soundgen
