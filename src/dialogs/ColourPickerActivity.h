#pragma once

#include "dialogs/Dialog.h"
#include "interface/Textbox.h"

using ColourPickedCallback = std::function<void(ui::Colour)>;

/// Chooses a colour by hue, saturation and value, or by its four channels as numbers. Only "Done"
/// calls back.
class ColourPickerActivity : public WindowActivity {
public:
    ColourPickerActivity(ui::Colour initial, ColourPickedCallback onPicked);

private:
    void HandlePaint(Graphics& g) override;
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { CloseActivity(); }
    void HandleMouseDown(ui::Point at, int button) override;
    void HandleMouseMove(ui::Point at, ui::Point delta) override;
    void HandleMouseUp(ui::Point at, int button) override;

    ui::Textbox& AddChannelBox(int x);
    void PaintField(Graphics& g, ui::Point origin) const;
    void PaintValueBar(Graphics& g, ui::Point origin) const;
    void PaintMarkers(Graphics& g, ui::Point fieldOrigin) const;

    void SetColour(Rgba colour);
    /// Moves what the field and the bar choose, as far as each is asked to.
    void FollowPointer(ui::Point at, bool field, bool bar);
    void ShowDraggedColour();
    void UpdateTextboxes(Rgba colour);
    Rgba TypedColour() const;

    // What is drawn. The boxes hold what is delivered: not every colour survives the conversion.
    int hue = 0;
    int saturation = 0;
    int value = 0;
    int alpha = 0;
    bool draggingField = false;
    bool draggingValue = false;

    ui::Textbox& redBox;
    ui::Textbox& greenBox;
    ui::Textbox& blueBox;
    ui::Textbox& alphaBox;
    ui::Label& hexLabel;
    ColourPickedCallback picked;
};
