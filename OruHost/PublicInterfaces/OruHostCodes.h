// The host's input and drawing values, kept in one place so that every view and the windowing
// backend map them the same way.
#pragma once

// Key codes of keyboard events. A character key has key-code type 0 and its character code as key
// code; the keys below have key-code type 1.
namespace OruKey {
constexpr unsigned Up = 0x800000;
constexpr unsigned Left = 0x900000;
constexpr unsigned Down = 0xA00000;
constexpr unsigned Right = 0xB00000;
constexpr unsigned Tab = 0xD00000;
constexpr unsigned Enter = 0xE00000;
constexpr unsigned Home = 0x880000;
constexpr unsigned End = 0x890000;
constexpr unsigned PageUp = 0x8A0000;
constexpr unsigned PageDown = 0x8B0000;
// Codes at or above this value are keys that are not characters.
constexpr unsigned FirstSpecial = 0x100000;
} // namespace OruKey

// Key-code types.
namespace OruKeyCodeType {
constexpr int Character = 0;
constexpr int Special = 1;
} // namespace OruKeyCodeType

// Modifiers. Pointer events (mouse, wheel) carry the modifier byte with Range and Toggle; keyboard
// events carry their own modifier value, where Shift is 2. The viewer's raw input entry points all
// take the pointer bits and convert them for keyboard events.
namespace OruModifier {
constexpr int Range = 0x01;  // Shift on pointer events
constexpr int Toggle = 0x04; // Control
constexpr int Alt = 0x08;
constexpr int KeyShift = 0x02;   // Shift on keyboard events (the tab rule)
constexpr int KeyControl = 0x04; // Control on keyboard events
constexpr int KeyAlt = 0x08;
} // namespace OruModifier

namespace OruMouseButton {
constexpr int None = 0;
constexpr int Left = 1;
constexpr int Middle = 2;
constexpr int Right = 3;
} // namespace OruMouseButton

// Pointer shapes of the viewer and of dialogs; the backend maps each to a real cursor once.
namespace OruPointerShape {
constexpr int Default = 0;
constexpr int Header = 3;            // over headers
constexpr int Cell = 4;              // the ordinary pointer over cells
constexpr int Zoom = 7;              // tree zoom
constexpr int Pan = 13;              // tree pan
constexpr int ResizeHorizontal = 25; // column separators
} // namespace OruPointerShape

// Anchors of texts and images: which point of the box the given position is.
namespace OruAnchor {
constexpr int Center = 0;
constexpr int CenterLeft = 1;
constexpr int LowerLeft = 2;
constexpr int LowerCenter = 3;
constexpr int LowerRight = 4;
constexpr int CenterRight = 5;
constexpr int UpperLeft = 6;
constexpr int UpperCenter = 7;
constexpr int UpperRight = 8;
} // namespace OruAnchor
