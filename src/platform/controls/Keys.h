#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// A virtual-key code. That of a letter or digit key is its upper-case character.
using TKey = std::uint16_t;

constexpr TKey vkReturn = 13;
constexpr TKey vkEscape = 27;
constexpr TKey vkLeft = 37;
constexpr TKey vkUp = 38;
constexpr TKey vkRight = 39;
constexpr TKey vkDown = 40;
constexpr TKey vkF1 = 112;
constexpr TKey vkF24 = 135;

// What is held down, as a set of bits. Those of the three keys are the ones that a shortcut stores.
using TShiftState = unsigned;

constexpr TShiftState ssShift = 0x2000;
constexpr TShiftState ssCtrl = 0x4000;
constexpr TShiftState ssAlt = 0x8000;
constexpr TShiftState ssMouseButton = 0x10000;

// A key in the low byte, with the bits of its modifiers.
using TShortCut = std::uint16_t;

// 0 for a key that doesn't fit into a byte.
constexpr TShortCut ShortCut(TKey key, TShiftState shift) {
  return key > 0xFF ? 0 : key | (shift & (ssShift | ssCtrl | ssAlt));
}

// Such as "Shift+Ctrl+A"; empty when there is no key.
std::u16string ShortCutToText(TShortCut shortCut);

}  // namespace Platform
