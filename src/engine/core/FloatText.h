#pragma once

#include <string_view>

namespace engine {

// Reads the whole of a text as a decimal float: digits with at most one ".", an exponent, a
// leading "-" (no "+", no spaces); "inf", "nan" and hexadecimal are refused, and so is a value
// that is beyond the range of float or too small even for a subnormal one. out is set only on
// success. This is what std::from_chars does, but libc++ (the Android NDK's standard library)
// has no from_chars for floating point, so there the same rule is read with strtof.
bool ParseFloat(std::string_view text, float& out);

// ParseFloat's way where from_chars cannot read floats; callable everywhere so that both ways
// are tested against the same cases.
bool ParseFloatWithStrtof(std::string_view text, float& out);

}  // namespace engine
