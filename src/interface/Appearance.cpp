/*
 * Picks the background, text and border colours for a widget's state. Inactive leaves the switch
 * for the final return, which also serves a value outside the enumeration.
 */
#include "interface/Appearance.h"

namespace ui {

StateColours Appearance::ColoursFor(WidgetState state) const {
    switch (state) {
    case WidgetState::Hover: return {BackgroundHover, TextHover, BorderHover};
    case WidgetState::Active: return {BackgroundActive, TextActive, BorderActive};
    case WidgetState::Disabled: return {BackgroundDisabled, TextDisabled, BorderDisabled};
    case WidgetState::Inactive: break;
    }
    return {BackgroundInactive, TextInactive, BorderInactive};
}

} // namespace ui
