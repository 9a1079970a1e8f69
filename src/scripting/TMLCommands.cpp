// The commands of the "!" language. Each evaluates all its arguments before it judges them.
#include "game/GameController.h"
#include "game/GameModel.h"
#include "interface/WindowManager.h"
#include "scripting/TMLScriptInterface.h"
#include "simulation/FieldDescriptor.h"
#include "simulation/Simulation.h"
#include "util/Text.h"

#include <cmath>

namespace {

using Kind = CommandValue::Kind;

// Every command that needs a place on the field gets it through here, so later code may use the
// coordinates without checking them again.
ui::Point PositionIn(const CommandValue& value) {
    const ui::Point position = value.ToPoint();
    if (!InField(position.X, position.Y))
        throw GeneralException("Invalid position");
    return position;
}

/// Calls `visit(Particle&, index)` for every live particle.
template <typename Visit>
void ForEachParticle(Simulation& sim, Visit visit) {
    // Walks slots by index up to and including the last active one, and tests each only on
    // reaching it, so a visitor may kill the particle it was given, as `ResetSparks` does.
    for (int index = 0; index <= sim.lastActiveIndex; ++index) {
        if (sim.parts[index].type)
            visit(sim.parts[index], index);
    }
}

void ResetSparks(Simulation& sim) {
    ForEachParticle(sim, [&](Particle& part, int index) {
        if (part.type != PT_SPRK)
            return;
        // A spark keeps in `ctype` the element to turn back into. If that is not a valid element
        // there is nothing to restore, and the spark is removed.
        if (IsElementId(part.ctype)) {
            part.type = part.ctype;
            part.life = SparkLife;
        } else {
            sim.PartKill(index);
        }
    });
}

/// Gives the particles that could be made, in order.
std::vector<int> CreateSoapRing(Simulation& sim, ui::Point centre) {
    // 31 steps of 0.2 radians run from 0 to 6.0, just short of a full turn of about 6.28, so the
    // last point comes close to the first without passing it.
    constexpr int Count = 31;
    constexpr double Radius = 18;
    constexpr double AngleStep = 0.2;
    std::vector<int> ring;
    for (int step = 0; step < Count; ++step) {
        const int x = ToInt(centre.X + Radius * std::cos(AngleStep * step));
        const int y = ToInt(centre.Y + Radius * std::sin(AngleStep * step));
        // A spot where nothing can be made gives a negative index and is left out, so the ring may
        // hold fewer than 31 particles, or none.
        if (const int index = sim.PartCreate(CREATE_CHECKED, x, y, PT_SOAP); index >= 0)
            ring.push_back(index);
    }
    return ring;
}

void LinkSoapRing(Simulation& sim, const std::vector<int>& ring) {
    constexpr int SoapInBubble = 1;
    // Starting from the last particle closes the circle. For a ring of 4, 7, 9 the first round
    // links 9 forward to 4 and 4 back to 9, then 4 to 7 and 7 to 9. The ring must not be empty, or
    // `back()` has nothing to return.
    int previous = ring.back();
    for (const int next : ring) {
        sim.parts[previous].ctype = SoapInBubble | SoapLinkedForward | SoapLinkedBack;
        sim.parts[previous].tmp = next;
        sim.parts[next].tmp2 = previous;
        previous = next;
    }
}

} // namespace

CommandValue TMLScriptInterface::CommandSet(Words& words) {
    const std::string property = EvaluateNext(words).ToString();
    const CommandValue selector = EvaluateNext(words);
    const CommandValue value = EvaluateNext(words);

    const FieldDescriptor* field = FindParticleField(property);
    if (!field)
        throw GeneralException("Invalid property");
    const int number = ValueToAssign(value);
    // Only `type` is held to the range of element ids, 0 to PT_NUM - 1; other properties take the
    // number as it is.
    if (property == "type" && (number < 0 || number >= PT_NUM))
        throw GeneralException("Invalid element");
    return SetSelected(selector, *field, number);
}

// A string is looked up as an element's name whatever the property is, so any property can be set
// to an element's id by name.
int TMLScriptInterface::ValueToAssign(const CommandValue& value) const {
    if (value.GetKind() == Kind::Number)
        return value.ToNumber();
    if (value.GetKind() != Kind::String)
        throw GeneralException("Invalid value for assignment");
    const int element = FindElementByName(value.ToString());
    if (element >= 0)
        return element;
    throw GeneralException(ToLower(value.ToString()) == "cake" ? "Cake is a lie, not an element"
                                                               : "Invalid element");
}

int TMLScriptInterface::SetSelected(const CommandValue& selector, const FieldDescriptor& field,
                                    int value) {
    Simulation& sim = model.GetSimulation();
    if (selector.GetKind() == Kind::Number) {
        const int index = selector.ToNumber();
        // A number selects one particle, which must be live; the result is then the count 1.
        if (index < 0 || index >= MaxParticles || !sim.parts[index].type)
            throw GeneralException("Invalid particle");
        field.Set(sim.parts[index], value);
        return 1;
    }
    if (selector.GetKind() == Kind::Point) {
        // A point never selects anything. The call is made only for its error, so that a place off
        // the field is reported as an invalid position and one on it as an invalid particle.
        PositionIn(selector);
        throw GeneralException("Invalid particle");
    }
    if (selector.GetKind() != Kind::String)
        throw GeneralException("Invalid selector");

    const bool takesAll = selector.ToString() == "all";
    const int type = FindElementByName(selector.ToString());
    if (!takesAll && type < 0)
        throw GeneralException("Invalid particle type");
    // The walk below skips empty slots, so this type could never match; an error tells the user
    // more than a count of 0.
    if (!takesAll && type == PT_NONE)
        throw GeneralException("Cannot set properties of particles that do not exist");
    int count = 0;
    // Each slot is visited once and its type compared before the write, so changing `type` itself
    // cannot make a particle count twice.
    ForEachParticle(sim, [&](Particle& part, int /*index*/) {
        if (takesAll || part.type == type) {
            field.Set(part, value);
            ++count;
        }
    });
    return count;
}

CommandValue TMLScriptInterface::CommandCreate(Words& words) {
    const CommandValue element = EvaluateNext(words);
    const ui::Point wanted = EvaluateNext(words).ToPoint();

    if (element.GetKind() != Kind::Number && element.GetKind() != Kind::String)
        throw GeneralException("Invalid type");
    const int type = element.GetKind() == Kind::Number ? element.ToNumber()
                                                       : FindElementByName(element.ToString());
    if (type == -1)
        throw GeneralException("Invalid particle type");
    // Checked after the element, so when both are wrong the error is about the type.
    const ui::Point position = PositionIn(wanted);
    // The new particle's index is the command's result; a negative one means that none was made.
    return model.GetSimulation().PartCreate(CREATE_CHECKED, position.X, position.Y, type);
}

CommandValue TMLScriptInterface::CommandDelete(Words& words) {
    const CommandValue target = EvaluateNext(words);
    if (target.GetKind() == Kind::Point) {
        const ui::Point position = PositionIn(target);
        model.GetSimulation().DeleteAt(position.X, position.Y);
    } else if (target.GetKind() == Kind::Number) {
        // Only the range is checked, so unlike in `set`, the index of an empty slot raises no
        // error here.
        if (target.ToNumber() < 0 || target.ToNumber() >= MaxParticles)
            throw GeneralException("Invalid particle index");
        model.GetSimulation().PartKill(target.ToNumber());
    } else {
        throw GeneralException("Invalid particle reference");
    }
    return 0;
}

CommandValue TMLScriptInterface::CommandLoad(Words& words) {
    // The same request as `sim.loadSave` makes, with the instant flag off.
    controller.ShowSavePreview(EvaluateNext(words).ToNumber(), 0, false);
    return 0;
}

CommandValue TMLScriptInterface::CommandReset(Words& words) {
    const std::string what = EvaluateNext(words).ToString();
    Simulation& sim = model.GetSimulation();
    if (what == "pressure") {
        sim.air.pressure.Fill(0);
    } else if (what == "velocity") {
        sim.air.velocityX.Fill(0);
        sim.air.velocityY.Fill(0);
    } else if (what == "sparks") {
        ResetSparks(sim);
    } else if (what == "temp") {
        // Covers all live particles, whereas the Lua `resetTemp` can be limited to heat
        // conductors.
        ForEachParticle(sim, [&](Particle& part, int /*index*/) {
            part.temp = sim.ElementOf(part.type).Temperature;
        });
    } else {
        throw GeneralException("Unknown reset command");
    }
    return 0;
}

CommandValue TMLScriptInterface::CommandBubble(Words& words) {
    const ui::Point centre = PositionIn(EvaluateNext(words));
    Simulation& sim = model.GetSimulation();
    // A lone particle would be linked to itself, and an empty ring cannot be linked, so at least
    // two are needed; a single one stays as plain soap.
    if (const std::vector<int> ring = CreateSoapRing(sim, centre); ring.size() > 1)
        LinkSoapRing(sim, ring);
    return 0;
}

CommandValue TMLScriptInterface::CommandQuit(Words& /*words*/) {
    ui::WindowManager::Instance().Stop();
    return 0;
}
