#pragma once

// The two brush sizes of the colouring screen.
enum class EBrushStyle : int { SmallCircle = 0, Circle = 1, Unknown = 268435455 };

// The brush radius of a style in canvas units of the page's native size; -1 for a style without
// one.
constexpr float BrushRadius(EBrushStyle style) {
  return style == EBrushStyle::Circle ? 50.0f : style == EBrushStyle::SmallCircle ? 20.0f : -1.0f;
}
