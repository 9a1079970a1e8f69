// The font's pictures, by name. They are characters like any other: put them in a text or hand them
// to DrawChar. Layers of one picture line up when drawn at the same place, in the order listed.
#pragma once

namespace glyph {

// In running text.
inline constexpr char Rule = '\x7F'; ///< along the top row; joins its neighbours
inline constexpr char Dot = '\x8D';
inline constexpr char Disc = '\x8E';
inline constexpr char RightArrow = '\x95';
inline constexpr char LeftArrow = '\x96';
inline constexpr char AlignLeft = '\x9D';
inline constexpr char AlignCentre = '\x9E';
inline constexpr char AlignRight = '\x9F';

// The menu sections.
inline constexpr char Walls = '\xC1';
inline constexpr char Electronics = '\xC2';
inline constexpr char Powered = '\xD6';
inline constexpr char Sensors = '\x99';
inline constexpr char Force = '\xE2';
inline constexpr char Explosives = '\xC3';
inline constexpr char Gases = '\xC5';
inline constexpr char Liquids = '\xC4';
inline constexpr char Riduvas = '\xD0';
inline constexpr char Solids = '\xD1';
inline constexpr char Radioactive = '\xC6';
inline constexpr char Special = '\xCC';
inline constexpr char Life = '\xD2';
inline constexpr char Tools = '\xD7';
inline constexpr char Decoration = '\xE4';
inline constexpr char Hidden = '\xC8';

// Tools.
inline constexpr char SignFill = '\xA1';
inline constexpr char SignOutline = '\xA0';
inline constexpr char Pipette = '\xE6';
inline constexpr char PipetteSample = '\xE7';
inline constexpr char Magnifier = '\xE5';

// Marks on a save's thumbnail.
inline constexpr char History = '\xA6';
inline constexpr char PrivateShackle = '\xCD';
inline constexpr char PrivateBody = '\xCE';

// The score bubble: a left cap, a middle for each digit but the last, a last cell and a right cap.
inline constexpr char BubbleFillLeft = '\xBB';
inline constexpr char BubbleFillMiddle = '\xBC';
inline constexpr char BubbleFillLast = '\xB9';
inline constexpr char BubbleFillRight = '\xBA';
inline constexpr char BubbleOutlineLeft = '\xAD';
inline constexpr char BubbleOutlineMiddle = '\xAE';
inline constexpr char BubbleOutlineLast = '\xAB';
inline constexpr char BubbleOutlineRight = '\xAC';

/// The form of '0'..'9' that fits inside the bubble.
constexpr char SmallDigit(char digit) {
    return static_cast<char>('\xAF' + (digit - '0'));
}

// What the interface's icons are composed of.
inline constexpr char Folder = '\x81';
inline constexpr char ArrowIntoBox = '\x82';
inline constexpr char PageWithPencil = '\x83';
inline constexpr char Page = '\x92';
inline constexpr char KeyFill = '\x8C';
inline constexpr char KeyOutline = '\x84';
inline constexpr char BadgeFill = '\x86';
inline constexpr char BadgeMinus = '\x85';
inline constexpr char BadgePlus = '\x89';
inline constexpr char PersonFill = '\x8B';
inline constexpr char PersonOutline = '\x8A';
inline constexpr char LensOutline = '\x8F'; ///< goes over Disc
inline constexpr char Pause = '\x90';
inline constexpr char CirclingArrows = '\x91';
inline constexpr char HomeFill = '\x94';
inline constexpr char HomeOutline = '\x93';
inline constexpr char Wind = '\x98';
inline constexpr char Trail = '\x9A';
inline constexpr char Flame = '\x9B';
inline constexpr char FlameCore = '\x9C';
inline constexpr char VotesAxis = '\xA7';
inline constexpr char VotesUp = '\xA8';
inline constexpr char VotesDown = '\xA9';
inline constexpr char Cross = '\xAA';
inline constexpr char ThermometerFill = '\xBE';
inline constexpr char ThermometerOutline = '\xBD';
inline constexpr char Blob = '\xBF';
inline constexpr char ChevronDown = '\xCA';
inline constexpr char ChevronUp = '\xCB';
inline constexpr char Sliders = '\xCF';
inline constexpr char Stripes = '\xD3';
inline constexpr char UpperCurrent = '\xD4';
inline constexpr char LowerCurrent = '\xD5';
inline constexpr char LeftBar = '\xD8';
inline constexpr char MiddleBar = '\xD9';
inline constexpr char RightBar = '\xDA';
inline constexpr char Square = '\xDB';
inline constexpr char Swirl = '\xDE';
inline constexpr char Glow = '\xDF';
inline constexpr char Heart = '\xE0';
inline constexpr char Sparkle = '\xE1';
inline constexpr char Warning = '\xE3';

} // namespace glyph
