// The sign tool's window: it writes a new sign, or edits, moves or deletes an old one.
#include "dialogs/Dialog.h"
#include "game/Tools.h"
#include "graphics/Glyphs.h"
#include "interface/DropDown.h"
#include "interface/Textbox.h"
#include "renderer/DrawSign.h"
#include "simulation/Simulation.h"

namespace {

ui::DropDownOptions Justifications() {
    return {{glyph::AlignLeft + std::string(" Left"), Sign::Left},
            {glyph::AlignCentre + std::string(" Centre"), Sign::Centre},
            {glyph::AlignRight + std::string(" Right"), Sign::Right}};
}

/// The game stands still under it, so nothing else changes the list of signs meanwhile.
class SignWindow final : public WindowActivity {
public:
    /// Without a sign to edit, it makes one at the clicked cell.
    SignWindow(Simulation& simulation, Sign* existing, ui::Point clicked)
        : WindowActivity(ui::Centred, {200, 87}, ui::StyleFrameGrey),
          sim(simulation),
          edited(existing),
          cell(clicked),
          text(Add<ui::Textbox>({8, 25}, {184, 17}, "", "[message]")),
          justification(Add<ui::DropDown>({52, 48}, {50, 16}, Justifications())) {
        AddTitle(edited ? "Edit sign" : "New sign", ui::StyleLightBlue, 15);
        AddOkayButton(0, Size.X, "OK", [this] { Confirm(); });
        Add<ui::Label>({8, 48}, {40, 15}, "Justify:", ui::LeftText);
        justification.AlignLeft();
        // This default serves a new sign; OfferEditing replaces it for an existing one and so has
        // to run later.
        justification.SetOptionByValue(Sign::Centre);
        text.AlignLeft();
        FocusComponent(&text);
        if (edited)
            OfferEditing();
    }

    // The signs are drawn first, so the window covers them. During a move the window is left out,
    // which uncovers the field and the sign that follows the mouse.
    void DispatchPaint(Graphics& g) override {
        for (const Sign& sign : sim.signs)
            DrawSign(g, sign, sim);
        if (!moving)
            Window::DispatchPaint(g);
    }

    // A sign that is being moved follows the mouse until a press, and nothing else is heard.

    void DispatchMouseMove(ui::Point at, ui::Point delta) override {
        // Outside the field the sign keeps its last place inside it.
        if (!moving) {
            Window::DispatchMouseMove(at, delta);
        } else if (InField(at.X, at.Y)) {
            edited->x = at.X;
            edited->y = at.Y;
        }
    }
    void DispatchMouseDown(ui::Point at, int button) override {
        // The press that drops the sign is used up here. Its release finds the flag already
        // cleared and does reach the window.
        if (moving)
            moving = false;
        else
            Window::DispatchMouseDown(at, button);
    }
    void DispatchMouseUp(ui::Point at, int button) override {
        if (!moving)
            Window::DispatchMouseUp(at, button);
    }
    void DispatchWheel(ui::Point at, int delta) override {
        if (!moving)
            Window::DispatchWheel(at, delta);
    }
    void DispatchKeyDown(const ui::KeyEvent& event) override {
        if (!moving)
            Window::DispatchKeyDown(event);
    }
    void DispatchKeyUp(const ui::KeyEvent& event) override {
        if (!moving)
            Window::DispatchKeyUp(event);
    }

private:
    // Nothing is undone: what UpdateSign has already written to an edited sign stays, while a new
    // sign is simply not made.
    void HandleCancelRequest(ui::CancelMethod /*method*/) override { CloseActivity(); }

    void OfferEditing() {
        text.SetText(edited->text);
        // Set after the text is filled in, because an update before the next line would copy the
        // default Centre over the sign's own justification.
        text.SetActionCallback([this] { UpdateSign(); });
        justification.SetOptionByValue(edited->justification);
        // A changed justification has no callback of its own, so it is written here before the
        // move begins and the sign is drawn with it.
        Add<ui::Button>({105, 48}, {41, 16}, "Move", [this] {
            UpdateSign();
            moving = true;
        });
        Add<ui::Button>({149, 48}, {42, 16}, "Delete", [this] {
            CloseActivity();
            // The pointer's distance from the first sign is its index: 2 for the third one. After
            // the erasure `edited` no longer stands for this sign and must not be used.
            sim.signs.erase(sim.signs.begin() + (edited - sim.signs.data()));
        });
    }

    // Needs a sign to edit; `edited` must not be null.
    void UpdateSign() {
        edited->text = text.GetText();
        edited->justification = justification.GetOption().value;
    }

    void Confirm() {
        CloseActivity();
        if (text.GetText().empty())
            return;
        // Adding a sign may move the others in memory, which would leave `edited` dangling, but it
        // is null on that path.
        if (edited)
            UpdateSign();
        else
            sim.signs.emplace_back(text.GetText(), cell.X, cell.Y, justification.GetOption().value);
    }

    Simulation& sim;
    // Null for a new sign. It points into the simulation's vector, so it holds just as long as no
    // sign is added or removed.
    Sign* edited;
    ui::Point cell;
    ui::Textbox& text;
    ui::DropDown& justification;
    bool moving = false;
};

/// Null when there is none. The edges of a sign's box are not part of it.
Sign* SignAt(Simulation& sim, ui::Point at) {
    // Where signs overlap, the first in the list wins. The box is worked out from the text as
    // displayed, and one with left 10 and width 20 is tested from 11 with width 19.
    for (Sign& sign : sim.signs) {
        const Sign::Box box = sign.GetBox(sign.DisplayText(sim));
        if (at.IsInside({box.left + 1, box.top + 1}, {box.width - 1, box.height - 1}))
            return &sign;
    }
    return nullptr;
}

} // namespace

void SignTool::ClickAt(Simulation& sim, const Brush& /*brush*/, ui::Point at) {
    // The limit holds back new signs alone: with the list full, a click on an existing sign still
    // opens it, and a click elsewhere does nothing.
    if (Sign* sign = SignAt(sim, at); sign || std::ssize(sim.signs) < MaxSigns)
        ui::Open<SignWindow>(sim, sign, at);
}
