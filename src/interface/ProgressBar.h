#pragma once

#include "interface/Component.h"

namespace ui {

/// Shows a percentage, or a moving block, with a text on top.
class ProgressBar : public Component {
public:
    /// As the progress: the amount is not known.
    static constexpr int Indeterminate = -1;

    ProgressBar(Point position, Point size, int percent = 0, std::string text = "");

    int GetProgress() const { return progress; }
    void SetProgress(int percent);
    const std::string& GetStatus() const { return status; }
    void SetStatus(std::string text) { status = std::move(text); }

    void Update(float dt) override;

protected:
    void Paint(Graphics& g, Point at) override;

private:
    void PaintFill(Graphics& g, Point at) const;

    int progress = 0;
    float animation = 0; ///< how far the block has come, in percent
    std::string status;
};

} // namespace ui
