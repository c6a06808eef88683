#pragma once

namespace zl {

// Colours are stored as Windows colour values: 0x00BBGGRR, or a system colour
// index with the top bit set. The files keep them as signed 32-bit integers.
namespace wincolor {
constexpr int kSystemColorFlag = int(0x80000000u);
constexpr int clBtnFace = kSystemColorFlag | 15; // -2147483633
constexpr int clWindow = kSystemColorFlag | 5;
constexpr int clWindowText = kSystemColorFlag | 8;
constexpr int clHighlight = kSystemColorFlag | 13;
constexpr int clHighlightText = kSystemColorFlag | 14;
constexpr int clBtnText = kSystemColorFlag | 18;
constexpr int clBlack = 0x000000;
constexpr int clWhite = 0xFFFFFF;
constexpr int clRed = 0x0000FF;
constexpr int clBlue = 0xFF0000;
constexpr int clGray = 0x808080;

constexpr bool isSystemColor(int value) { return (value & kSystemColorFlag) != 0; }
constexpr int rgb(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int red(int value) { return value & 0xFF; }
constexpr int green(int value) { return (value >> 8) & 0xFF; }
constexpr int blue(int value) { return (value >> 16) & 0xFF; }
} // namespace wincolor

} // namespace zl
