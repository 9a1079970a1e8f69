#pragma once

/// Gives SDL the window's icon. It must come before the first video mode.
void SetWindowIcon();
