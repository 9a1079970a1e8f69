#pragma once

#include "interface/Component.h"

namespace ui {

/// A turning ring of spokes, for a wait of unknown length.
class Spinner : public Component {
public:
    using Component::Component;

    void Update(float dt) override;

protected:
    void Paint(Graphics& g, Point at) override;

private:
    float angle = 0; ///< radians
    int ticks = 0;
};

} // namespace ui
