#pragma once

#include "game/view/BottomBar.h"
#include "util/Point.h"

/// Where to click on the game screen's bottom bar, whose buttons have no fixed texts.
namespace bar {
inline constexpr int Y = BottomBar::Top + 7;
inline constexpr ui::Point Search{9, Y};
inline constexpr ui::Point Reload{27, Y};
inline constexpr ui::Point SaveAsCurrent{45, Y};
inline constexpr ui::Point SaveAsNew{120, Y};
inline constexpr ui::Point VoteUp{195, Y};
inline constexpr ui::Point VoteDown{210, Y};
inline constexpr ui::Point Tags{300, Y};
inline constexpr ui::Point Clear{WindowWidth - 151, Y};
inline constexpr ui::Point SignIn{WindowWidth - 133, Y};
inline constexpr ui::Point Profile{WindowWidth - 90, Y};
inline constexpr ui::Point Options{WindowWidth - 40, Y};
inline constexpr ui::Point RenderOptions{WindowWidth - 24, Y};
inline constexpr ui::Point Pause{WindowWidth - 8, Y};
} // namespace bar
