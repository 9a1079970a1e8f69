// How the three kinds of stick figure stand, walk, fly and shoot.
#include "simulation/MoveRules.h"
#include "simulation/elements/common/Springs.h"
#include "simulation/elements/special/Special.h"

#include <algorithm>

namespace {

/// One frame in the life of a figure. Its head is a particle, whose `life` is its health; its knees
/// and feet are free points that sticks hold to the head.
class FigureStep {
public:
    FigureStep(StickmanState& state, UpdateContext& context)
        : self(context), sim(context.sim), head(context.part), figure(state) {}

    // The order matters: forces move the joints first, commands then act on the new positions, and
    // the sticks and the ground correct the result. Pushes on the legs that are added after
    // MoveJoints take effect in the next frame.
    void Run() {
        // The head's ctype and the held element are kept in step: a ctype that can be held is
        // adopted here, and the last line of Run writes the result back.
        if (Element_STKM::CanHold(sim, head.ctype))
            figure.element = head.ctype;
        ++figure.frameCount;
        KeepWarm();
        // This is the only test of health, so harm done later in a frame kills at the start of the
        // next one.
        if (head.life < 1 || IsCrushed())
            return Burst();

        FeelGravity();
        MoveJoints();
        ObeyCommands();
        TripDetectors();
        SenseSurroundings();
        // A portal beside the head may have taken the figure, and the steps below would then work
        // on a dead particle.
        if (!IsAlive())
            return;
        if (Wants(Action))
            Shoot();
        HoldLegsTogether();
        PlantFeet();
        SpreadLegs();
        FeelGround();
        if (IsAlive())
            head.ctype = figure.element;
    }

private:
    using enum StickmanState::Command;
    using enum StickmanState::JointId;
    using Command = StickmanState::Command;
    using JointId = StickmanState::JointId;

    static constexpr JointId Feet[] = {Foot1, Foot2};
    static constexpr int FullHealth = 100;
    static constexpr float TimeStep = 0.9f;

    /// To the right of someone for whom `v` points down.
    static Vec2 RightOf(Vec2 v) { return {v.Y, -v.X}; }
    static bool IsNegligible(Vec2 v) { return std::max(std::abs(v.X), std::abs(v.Y)) < 0.001f; }

    bool IsAlive() const { return head.type != PT_NONE; }
    bool Wants(Command command) const { return figure.command & command; }
    Vec2& Position(JointId joint) const { return figure.legs[joint].position; }

    // The range is tested before the conversion, because int() would turn -0.5 into 0 and let a
    // foot stand outside the field.
    bool Stands(JointId foot) const {
        const auto [x, y] = Position(foot);
        return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight &&
               sim.ClassifyMove(head.type, int(x), int(y)) == Move::Blocked;
    }

    void PushFeet(Vec2 push) {
        for (const JointId foot : Feet)
            figure.legAccel[foot] += push;
    }

    // Below 243 the figure loses one health a frame and does not warm up. From there it gains a
    // degree a frame: 300 takes ten frames to reach 310, where it stops.
    void KeepWarm() {
        constexpr float BodyTemperature = 309.6f;
        if (head.temp < Element_STKM::FreezingAt)
            --head.life;
        else if (head.temp < BodyTemperature)
            head.temp += 1;
    }

    // Whoever holds air withstands any pressure.
    bool IsCrushed() const { return self.Pressure() >= 4.5f && figure.element != SPC_AIR; }

    /// Leaves the outline of the head in what it held.
    void Burst() {
        // Each run covers four cells and leaves its last corner to another run, so the 16 cells on
        // the edge of a 5 by 5 square are each filled once.
        for (int along = -2; along < 2; ++along) {
            self.CreateAt(along, -2, figure.element);
            self.CreateAt(along + 1, 2, figure.element);
            self.CreateAt(-2, along + 1, figure.element);
            self.CreateAt(2, along, figure.element);
        }
        self.Die();
    }

    // Moving.

    void FeelGravity() {
        if (sim.gravityMode == GRAVITY_RADIAL) {
            const Vec2 outwards = PositionOf(head) - Vec2{FieldWidth / 2.0f, FieldHeight / 2.0f};
            // The negative divisor turns the vector towards the centre with a length of about 1:
            // at 100 to the right, 100 / (0.01 - 100) gives roughly -1. The 0.01 also yields zero
            // at the exact centre instead of a division by zero.
            gravity = outwards / (0.01f - Length(outwards));
        } else if (sim.gravityMode != GRAVITY_OFF) {
            gravity = {0, 1};
        }
        const int x = ToInt(head.x);
        const int y = ToInt(head.y);
        if (InField(x, y))
            gravity += {sim.gravity.gravityX.AtCell(x, y), sim.gravity.gravityY.AtCell(x, y)};

        // Without gravity, a figure flies head first.
        const Vec2 pull = IsNegligible(gravity) ? VelocityOf(head) * -1 : gravity;
        if (!IsNegligible(pull))
            down = pull / Length(pull);
    }

    /// The head floats and the feet weigh, which keeps the figure upright.
    void MoveJoints() {
        constexpr float SquaredTimeStep = TimeStep * TimeStep;
        Accelerate(head, gravity * -TimeStep);
        PushFeet(gravity);
        // The speed of a joint is not stored but follows from its last two positions. With a
        // position of 100, a previous one of 99 and an acceleration of 1, the next is 200 - 99 +
        // 0.81 = 101.81.
        for (const JointId id : {Knee1, Foot1, Knee2, Foot2}) {
            StickmanState::Joint& joint = figure.legs[id];
            joint = {joint.position * 2 - joint.previous + figure.legAccel[id] * SquaredTimeStep,
                     joint.position};
        }
        // Cleared here so that each push counts for one frame only.
        figure.legAccel = {};
    }

    void ObeyCommands() {
        // The foot that trails takes the step.
        const Vec2 leftOfFeet = (Position(Foot1) + Position(Foot2)) / 2 - RightOf(gravity);
        const float first = Rounded(SquaredLength(leftOfFeet - Position(Foot1)));
        const float second = Rounded(SquaredLength(leftOfFeet - Position(Foot2)));
        if (Wants(Left))
            MoveSideways(Left, first > second ? Foot1 : Foot2);
        if (Wants(Right))
            MoveSideways(Right, first < second ? Foot1 : Foot2);

        // On foot, Up works only while a foot has something to stand on; in flight it works
        // anywhere.
        if (!figure.flying) {
            if (Wants(Up) && (Stands(Foot1) || Stands(Foot2)))
                Jump();
            return;
        }
        // Braking follows both sideways moves, whose pushes on the feet it discards, and precedes
        // the climb, whose pushes must survive.
        if (Wants(Left) && Wants(Right))
            Brake();
        if (Wants(Up))
            Climb();
    }

    void MoveSideways(Command way, JointId foot) {
        const float sign = way == Left ? -1 : 1;
        // A foot on the ground steps even when the figure can fly. Under a gravity of (0, 1), a
        // step to the right gives it (3, -3), which lifts it while it moves ahead.
        if (Stands(foot)) {
            const Vec2 forwards = RightOf(gravity) * sign;
            figure.legAccel[foot] = forwards * 3 - gravity * 3;
            figure.legAccel[Knee1] = forwards;
        } else if (figure.flying) {
            // Flight steers by down, which has a length even where gravity is zero.
            const Vec2 forwards = RightOf(down) * sign;
            Accelerate(head, forwards * 0.35f);
            PushFeet(forwards * 0.15f);
            // While braking, each foot fires one way only.
            if (way == Left || !Wants(Left))
                FireJet(Foot1, 0, forwards * -25, 30);
            if (way == Right || !Wants(Right))
                FireJet(Foot2, 0, forwards * -25, 30);
        }
    }

    // The head gets four times the push of the feet, so the legs trail behind it.
    void Jump() {
        Accelerate(head, gravity * -4);
        PushFeet(gravity * -1);
    }

    void Brake() {
        SetVelocity(head, VelocityOf(head) * 0.5f);
        for (const JointId foot : Feet)
            figure.legAccel[foot] = {};
    }

    void Climb() {
        // In free fall most of the lift goes to the head, under gravity to the feet.
        const bool isWeightless = IsNegligible(gravity);
        Accelerate(head, down * (isWeightless ? -0.35f : -0.3f));
        PushFeet(down * (isWeightless ? -0.15f : -0.45f));
        for (const JointId foot : Feet)
            FireJet(foot, 1, down * 30, 10);
    }

    // The plasma is only exhaust: the figure has already been pushed, so a jet that finds no room
    // costs no thrust. Its speed is added to that of the head.
    void FireJet(JointId foot, int rowsBelow, Vec2 thrust, int extraLife) {
        const auto [x, y] = Position(foot);
        const int made = sim.PartCreate(CREATE_CHECKED, ToInt(x), ToInt(y) + rowsBelow, PT_PLSM);
        if (made < 0)
            return;
        SetVelocity(sim.parts[made], VelocityOf(head) + thrust);
        sim.parts[made].life += extraLife;
    }

    void HoldLegsTogether() {
        constexpr float ShinLength = 5;
        constexpr float ThighLength = 6;
        /// Gives how far the thigh pulls the head.
        const auto holdLeg = [&](Vec2& knee, Vec2& foot) {
            const float shinFactor = SpringFactor(foot - knee, ShinLength);
            foot += (foot - knee) * shinFactor;
            // The foot has already moved, so the knee answers to the new gap: for a gap of 10 and
            // a factor of -0.1, the foot moves by 1 and the knee by 0.9.
            knee += (knee - foot) * shinFactor;

            const Vec2 thigh = PositionOf(head) - knee;
            const Vec2 correction = thigh * SpringFactor(thigh, ThighLength);
            knee -= correction;
            // The knee moves at once, while the head receives the same correction as a change of
            // velocity.
            return correction;
        };
        const Vec2 first = holdLeg(Position(Knee1), Position(Foot1));
        const Vec2 second = holdLeg(Position(Knee2), Position(Foot2));
        // The two pulls are summed before they reach the vertical speed, one after the other
        // for the horizontal: the rounding of both is behaviour.
        head.vx = Rounded(head.vx + first.X) + second.X;
        head.vy += Rounded(first.Y + second.Y);
    }

    // A foot that ended up inside something returns to where it was before MoveJoints. Both its
    // positions are then equal, so it also loses its speed. This has to follow the springs, which
    // could push it in again.
    void PlantFeet() {
        for (const JointId foot : Feet) {
            if (Stands(foot))
                Position(foot) = figure.legs[foot].previous;
        }
    }

    void SpreadLegs() {
        const float strength = Length(gravity);
        // Without gravity there is no sideways direction, and the division below would fail.
        if (strength == 0)
            return;
        const Vec2 push = RightOf(gravity) * 0.2f / strength;
        const auto spread = [&](JointId first, JointId second) {
            constexpr float Stance = 4;
            // Feet 3 apart give 9, which is below 16, so both are pushed by 0.2 in opposite
            // directions; at 4 or more they are left alone.
            if (SquaredLength(Position(first) - Position(second)) < Stance * Stance) {
                figure.legAccel[first] += push;
                figure.legAccel[second] -= push;
            }
        };
        spread(Foot1, Foot2);
        spread(Knee1, Knee2);
    }

    // Touching.

    void TripDetectors() {
        for (const JointId foot : Feet) {
            const int x = CellOf(Position(foot).X);
            const int y = CellOf(Position(foot).Y);
            // The wall map is read by particle position here, but ElectrifyWalls takes block
            // coordinates.
            if (InField(x, y) && sim.wallMap.AtCell(x, y) == WL_DETECTOR)
                sim.ElectrifyWalls(x / BlockSize, y / BlockSize);
        }
    }

    void SenseSurroundings() {
        // Each find replaces the one before, so the figure ends up with the last thing it can hold
        // among the cells around its head. A fan is looked at after the particle in its cell and
        // wins over it.
        self.AnyOffset<2, Centre::Included>([&](int dx, int dy) {
            const MapEntry entry = self.EntryAt<Layer::OrdinaryFirst>(dx, dy);
            if (entry) {
                PickUp(entry.Type());
                Absorb(entry);
            }
            switch (sim.wallMap.AtCell(self.x + dx, self.y + dy)) {
            case WL_FAN: figure.element = SPC_AIR; break;
            case WL_EHOLE: figure.flying = false; break;
            case WL_GRAVITY: figure.flying = true; break;
            }
            // Portals work on the head as well as on the feet.
            if (entry.Type() == PT_PRTI)
                TouchCell(self.x + dx, self.y + dy);
            return !IsAlive();
        });
    }

    // In flight all plasma counts as exhaust, whoever made it. Otherwise the jets would replace
    // the held element and burn the figure.
    bool IsOwnExhaust(int type) const { return figure.flying && type == PT_PLSM; }

    void PickUp(int type) {
        const Element& element = sim.elements[type];
        const bool isLoose =
            element.Falldown || element.State == ST_GAS || element.Has(TYPE_LIQUID | TYPE_GAS);
        if (IsOneOf(type, PT_LIGH, PT_TESC))
            figure.element = PT_LIGH;
        else if ((isLoose && !IsOwnExhaust(type)) || IsOneOf(type, PT_NEUT, PT_PHOT))
            figure.element = type;
    }

    /// Plants heal, and neutrons hurt the more the weaker the figure is.
    void Absorb(MapEntry entry) {
        // At a health of 98 a plant gives only 2 and is still used up; at full health it is left
        // standing.
        if (entry.Type() == PT_PLNT && head.life < FullHealth) {
            head.life = std::min(head.life + 5, FullHealth);
            sim.PartKill(entry.Index());
        } else if (entry.Type() == PT_NEUT) {
            // A health of 200 drops to 180. From 100 down the loss is half the distance to 102: 1
            // at 100, 26 at 50 and 46 at 10, which is deadly.
            if (head.life > FullHealth)
                head.life = ToInt(Rounded(0.9f * float(head.life)));
            else
                head.life -= (FullHealth + 2 - head.life) / 2;
            sim.PartKill(entry.Index());
        }
    }

    // Each foot is felt twice, with two ways of finding its row. Where both give the same cell,
    // its harm is done twice.
    void FeelGround() {
        for (const JointId foot : Feet)
            TouchCell(CellOf(Position(foot).X), CellOf(Position(foot).Y));
        for (const JointId foot : Feet)
            TouchCell(CellOf(Position(foot).X), ToInt(Position(foot).Y));
    }

    void TouchCell(int x, int y) {
        // An earlier touch in the same frame may have ended the figure, and a foot may be outside
        // the map.
        if (!IsAlive() || !InField(x, y) || !sim.pmap[y][x])
            return;
        const int type = sim.pmap[y][x].Type();
        Particle& touched = sim.parts[sim.pmap[y][x].Index()];
        SufferFrom(type, touched.temp);

        switch (type) {
        case PT_PRTI: EnterPortal(touched); break;
        case PT_BHOL:
        case PT_NBHL:
            // The hole takes in half the head's temperature, 155 degrees from a head at 310, and
            // this has to happen before the head is gone.
            if (!sim.legacyHeat)
                touched.temp = ClampTemperature(touched.temp + head.temp * 0.5f);
            self.Die();
            break;
        case PT_VOID:
        case PT_PVOD:
            if (VoidSwallows(touched, head.type))
                self.Die();
            break;
        }
    }

    /// Whoever holds lightning is proof against sparks and heat.
    void SufferFrom(int type, float temp) {
        const Element& element = sim.elements[type];
        const bool isProof = figure.element == PT_LIGH;
        if (type == PT_SPRK && !isProof)
            head.life -= 32 + int(20LL * rng::Next() / rng::Max);

        // Holding lightning does not help against cold.
        const bool stings =
            temp <= Element_STKM::FreezingAt || (temp >= Element_STKM::ScaldingAt && !isProof);
        // Only matter that conducts heat stings. The harms add up: scalding matter that is both
        // deadly and radioactive, acid aside, takes 2 + 1 + 1 = 4.
        if (stings && element.HeatConduct && !IsOwnExhaust(type)) {
            head.life -= 2;
            figure.legAccel[Foot1].Y -= 1;
        }
        if (element.Has(PROP_DEADLY))
            head.life -= type == PT_ACID ? 5 : 1;
        if (element.Has(PROP_RADIOACTIVE))
            --head.life;
    }

    void EnterPortal(Particle& portal) {
        constexpr int FromAbove = 1;
        // The channel is worked out here too, so that entry does not depend on the portal having
        // been updated first.
        portal.tmp = ChannelOf(portal.temp);
        Particle* slot = FirstFreeSlot(sim.portalStore[portal.tmp][FromAbove]);
        // With no slot free, the figure simply stays outside.
        if (!slot)
            return;
        *slot = head;
        self.Die();
        // It still counts while it travels, or another would take its place.
        figure.spawned = true;
        // The type is read from the stored copy, because the head has lost its own by now.
        if (slot->type == PT_FIGH)
            ++sim.fighterCount;
    }

    // Shooting.

    bool Faces(Command way) const { return figure.previousCommand & way; }
    /// -1 for left and 1 for right.
    int Facing() const { return Faces(Right) - Faces(Left); }

    void Shoot() {
        constexpr unsigned LightningReload = 30;
        const int x = self.x + 3 * Facing();
        // The shot starts 1 or 3 cells above the head's centre, at random, or 4 or 6 above it when
        // no command was held before.
        const int y = self.y - 1 - 2 * rng::Below(2) - (figure.previousCommand ? 0 : 3);
        const MapEntry target = InField(x, y) ? sim.pmap[y][x] : MapEntry();

        // A solid in the way is given a spark instead of a shot. That also restarts the reload
        // time of lightning.
        if (target && sim.elements[target.Type()].State == ST_SOLID) {
            sim.PartCreate(CREATE_CHECKED, x, y, PT_SPRK);
            figure.frameCount = 0;
        } else if (figure.element == SPC_AIR) {
            // The air appears around a point 6 cells to the side, clear of the head.
            Blow(x + 3 * Facing(), y);
        } else if (figure.element != PT_LIGH || figure.frameCount >= LightningReload) {
            Launch(x, y);
        }
    }

    void Blow(int x, int y) {
        self.ForEachOffset<4, Centre::Included>(
            [&](int dx, int dy) { sim.PartCreate(CREATE_BY_BRUSH, x + dx, y + dy, SPC_AIR); });
    }

    void Launch(int x, int y) {
        const int shot = sim.PartCreate(CREATE_CHECKED, x, y, figure.element);
        // A shot that finds no room does not restart the reload, so lightning can be tried again
        // in the next frame.
        if (shot < 0)
            return;
        switch (figure.element) {
        case PT_PHOT: AimPhoton(shot); break;
        case PT_LIGH: AimLightning(sim.parts[shot]); break;
        default: Throw(sim.parts[shot]);
        }
        figure.frameCount = 0;
    }

    void AimPhoton(int photon) {
        // One photon in three is dropped, which thins out the beam.
        if (rng::Below(3) == 1)
            return sim.PartKill(photon);
        // A figure that faces neither way shoots to the right.
        const int way = Faces(Left) || Faces(Right) ? Facing() : 1;
        SetVelocity(sim.parts[photon], {float(3 * way), 0});
    }

    void AimLightning(Particle& bolt) const {
        constexpr double DegreesPerRadian = 57.29577951308232;
        // Gravity straight down gives 0 degrees, which is to the right, and facing left adds 180.
        // The angle starts between -180 and 359, so a single correction by 360 is enough: -90
        // becomes 270.
        float degrees = gravity.X == 0 && gravity.Y == 0
                            ? float(rng::Below(360))
                            : Rounded(float(std::atan2(gravity.X, gravity.Y) * DegreesPerRadian));
        if (Faces(Left))
            degrees += 180;
        if (degrees > 360)
            degrees -= 360;
        if (degrees < 0)
            degrees += 360;
        bolt.tmp = ToInt(Rounded(degrees));
        bolt.life = rng::Between(14, 21);
        // The heat follows the lifetime, from 560 for 14 frames to 840 for 21.
        bolt.temp = 40.0f * float(bolt.life);
        bolt.tmp2 = 1;
    }

    void Throw(Particle& shot) {
        Accelerate(shot, RightOf(gravity) * float(5 * Facing()));
        // The recoil uses the speed after the throw: a weight of 50 at a speed of 5 slows the head
        // by 0.25. Without gravity there is no push from the throw.
        head.vx -= float(sim.ElementOf(figure.element).Weight) * 0.001f * shot.vx;
    }

    UpdateContext& self;
    Simulation& sim;
    Particle& head;
    StickmanState& figure;
    Vec2 gravity;
    Vec2 down{0, 1}; ///< of length 1
};

} // namespace

bool Element_STKM::CanHold(const Simulation& sim, int type) {
    // The id is checked before it is used as an index, since SPC_AIR and other values need not be
    // elements.
    return (sim.IsEnabledElement(type) && sim.elements[type].Falldown > FALL_NONE) ||
           IsOneOf(type, PT_NEUT, PT_PHOT, PT_LIGH, SPC_AIR);
}

// The step object lives for one frame; whatever must last is in the figure or its head.
void Element_STKM::StepStickman(StickmanState& figure, UpdateContext& self) {
    FigureStep(figure, self).Run();
}

void Element_STKM::ResetLimbs(StickmanState& figure, const Particle& head) {
    const auto restingAt = [&](int dx, int dy) {
        const Vec2 position{float(head.CellX() + dx), float(head.CellY() + dy)};
        return StickmanState::Joint{position, position};
    };
    // Equal positions mean no speed. For a head at (100, 50), the joints go to (99, 56), (97, 62),
    // (101, 56) and (103, 62).
    figure.legs = {restingAt(-1, 6), restingAt(-3, 12), restingAt(1, 6), restingAt(3, 12)};
    figure.legAccel = {};
    figure.command = 0;
    figure.previousCommand = 0;
    // A figure that holds lightning has to wait for the full reload after this.
    figure.frameCount = 0;
}
