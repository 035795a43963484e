#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// A 5 x 7 pixel font (digits, capital letters and a few signs) for raised letters on toy
// blocks, ball numbers and the labels of the contact sheets.
namespace PixelFont {

constexpr int kWidth = 5;
constexpr int kHeight = 7;

// Rows from the top; bit 4 is the leftmost pixel. Unknown characters are blank.
std::array<uint8_t, kHeight> Glyph(char c);
inline bool Pixel(char c, int x, int y) { return (Glyph(c)[size_t(y)] >> (kWidth - 1 - x)) & 1; }

}  // namespace PixelFont
