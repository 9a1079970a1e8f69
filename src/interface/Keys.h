// Keys, modifiers and mouse buttons. Scripts see these numbers, which are those of SDL 1.2.
#pragma once

#include <cstdint>

namespace ui {

/// A printable key's code is its unshifted ASCII character: 'a', '1', '['.
namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int KeypadEnter = 271;
inline constexpr int Up = 273;
inline constexpr int Down = 274;
inline constexpr int Right = 275;
inline constexpr int Left = 276;
inline constexpr int Insert = 277;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int F1 = 282;
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
inline constexpr int RightCtrl = 305;
inline constexpr int LeftCtrl = 306;
inline constexpr int RightAlt = 307;
inline constexpr int LeftAlt = 308;
} // namespace key

/// Masks over the modifier state, each covering the left and the right key.
namespace modifier {
inline constexpr int Shift = 0x003;
inline constexpr int Ctrl = 0x0C0;
inline constexpr int Alt = 0x300;
} // namespace modifier

inline constexpr int LeftButton = 1;
inline constexpr int MiddleButton = 2;
inline constexpr int RightButton = 3;

struct KeyEvent {
    int key = 0;
    std::uint16_t character = 0; ///< what the key types, or 0
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

} // namespace ui
