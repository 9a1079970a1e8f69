/*
 * Steers a computer-run stickman towards the nearest player. Each update finds the quarry, turns
 * its place into a command of direction, jump or action bits, and hands the fighter to the
 * stepping code of STKM. From afar the fighter chases; close up it uses its element, if that can
 * hurt.
 */
#include "simulation/elements/special/Special.h"

namespace {

// Kept squared to save a root; it stands for about 24.5 cells.
constexpr double SquaredStrikingDistance = 600;

struct Quarry {
    int x;
    int y;
    double squaredDistance;
};

/// The first player wins a tie.
std::optional<Quarry> NearestQuarry(const UpdateContext& self) {
    std::optional<Quarry> nearest;
    for (const StickmanState* player : {&self.sim.stickman1, &self.sim.stickman2}) {
        if (!player->spawned)
            continue;
        // The quarry is placed by a knee, at its previous position, rather than by the head.
        const Vec2 knee = player->legs[StickmanState::Knee1].previous;
        const int x = ToInt(knee.X);
        const int y = ToInt(knee.Y);
        const double dx = double(x) - self.x;
        const double dy = double(y) - self.y;
        const Quarry quarry{x, y, dx * dx + dy * dy};
        if (!nearest || quarry.squaredDistance < nearest->squaredDistance)
            nearest = quarry;
    }
    return nearest;
}

bool IsWeapon(const Simulation& sim, int type) {
    // Must come first, as the type indexes the element table below.
    if (!IsElementId(type))
        return false;
    const Element& element = sim.elements[type];
    return IsOneOf(type, PT_LIGH, PT_NEUT) || element.Has(PROP_DEADLY | PROP_RADIOACTIVE) ||
           element.Temperature >= Element_STKM::ScaldingAt ||
           element.Temperature <= Element_STKM::FreezingAt;
}

/// Heads for the quarry, turns back before a drop, and jumps at obstacles and gaps.
int ChaseCommand(const UpdateContext& self, const StickmanState& fighter, const Quarry& quarry) {
    // Compared as unsigned, so a quarry beyond the left edge counts as being to the right.
    const bool goesLeft = unsigned(self.x) > unsigned(quarry.x);
    const int towards = goesLeft ? StickmanState::Left : StickmanState::Right;
    const int away = goesLeft ? StickmanState::Right : StickmanState::Left;
    // In flight the ground does not matter. Rows count downwards, so a larger `y` than the
    // quarry's means rising.
    if (fighter.flying)
        return towards | (unsigned(self.y) > unsigned(quarry.y) ? StickmanState::Up : 0);

    const auto isOpen = [&](float x, float y) {
        return self.sim.ClassifyMoveChecked(PT_FIGH, ToInt(Rounded(x)), ToInt(Rounded(y))) !=
               Move::Blocked;
    };
    // `ahead` follows the direction of the chase, while a positive `below` points down.
    const auto isOpenBefore = [&](const StickmanState::Joint& foot, float ahead, float below) {
        return isOpen(foot.position.X + (goesLeft ? -ahead : ahead), foot.position.Y + below);
    };
    const StickmanState::Joint& foot1 = fighter.legs[StickmanState::Foot1];
    const StickmanState::Joint& foot2 = fighter.legs[StickmanState::Foot2];
    const StickmanState::Joint& leading = goesLeft ? foot1 : foot2;

    // Two open points, 3 and 6 below the ground ahead, make a drop, so a shallow step does not
    // turn the fighter back.
    const bool facesDrop = isOpenBefore(leading, 10, 6) && isOpenBefore(leading, 10, 3);
    const bool facesObstacle = !isOpenBefore(foot1, 4, -1) || !isOpenBefore(foot2, 4, -1);
    // Carries the foot's last move on by one more: from 98 to 100, it looks at 102, 5 below.
    const bool facesGap =
        isOpen(2 * leading.position.X - leading.previous.X, leading.position.Y + 5);
    // A drop changes only the direction; the jump is decided separately and may go with either.
    return (facesDrop ? away : towards) | (facesObstacle || facesGap ? StickmanState::Up : 0);
}

} // namespace

Element_FIGH::Element_FIGH() : Element(Element_STKM::Figure()) {
    Identifier = "DEFAULT_PT_FIGH";
    Name = "FIGH";
    Description =
        "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
    Colour = 0xFFE0A0;
    Update = &UpdateFunc;
}

int Element_FIGH::UpdateFunc(UpdateContext& self) {
    // The mask keeps the index from 0 to 255, so a `tmp` of 259 picks fighter 3.
    StickmanState& fighter = self.sim.fighters[self.part.tmp & 0xFF];
    const std::optional<Quarry> quarry = NearestQuarry(self);
    // Records as 1 or 0 whether there is a quarry.
    self.part.tmp2 = quarry.has_value();

    if (!quarry)
        fighter.command = 0;
    else if (quarry->squaredDistance >= SquaredStrikingDistance)
        fighter.command = ChaseCommand(self, fighter, *quarry);
    else if (IsWeapon(self.sim, fighter.element))
        fighter.command |= StickmanState::Action;
    // Set before the step, so that StepStickman finds both commands equal.
    fighter.previousCommand = fighter.command;

    Element_STKM::StepStickman(fighter, self);
    return 0;
}
