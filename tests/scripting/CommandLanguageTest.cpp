/*
 * Runs lines through the console and checks both the answer and the effect on the simulation. A
 * line that starts with an exclamation mark is a command; others go to Lua. One line can hold
 * several commands, and a command can be the argument of another.
 */
#include "ScriptedGame.h"

namespace {

struct CommandLanguage : ScriptedGame {};

TEST_F(CommandLanguage, AnswersValuesAndMistakes) {
    Put(PT_DUST, {10, 10});
    // Each "kill" takes the next one as its argument, so this nests 100,000 deep. It has to end in
    // an answer rather than exhaust the stack.
    std::string tower = "!";
    for (int level = 0; level < 100'000; ++level)
        tower += "kill ";
    // Hexadecimal numbers wrap into a signed int, so 0xFFFFFFFE is -2. A number stops at the first
    // character that does not fit, and "!5 reset gravity" ends after its value, so the bad reset
    // is not reported. 235008 is 612 * 384, one past the last index, just as x 612 and y 384 are
    // one past the field.
    const std::pair<std::string, std::string> cases[] = {
        {"!", "0"},
        {"!-3", "-3"},
        {"!1.5", "1"},
        {"!#fF", "255"},
        {"!0xFFFFFFFE", "-2"},
        {"!12x34", "12"},
        {"!#fg", "#fg"},
        {"!10,-5", "10,-5"},
        {"!5 reset gravity", "5"},
        {"!10,10", "Invalid conversion from Point to String"},
        {"!set", "Invalid conversion from Null to String"},
        {"!set flags all 1", "Invalid property"},
        {"!set life all", "Invalid value for assignment"},
        {"!set type all CAKE", "Cake is a lie, not an element"},
        {"!set ctype 0 water", "Invalid element"},
        {"!set type all 256", "Invalid element"},
        {"!set life 1 1", "Invalid particle"},
        {"!set life 235008 1", "Invalid particle"},
        {"!set life 10,10 1", "Invalid particle"},
        {"!set life 612,10 1", "Invalid position"},
        {"!set life xyz 1", "Invalid particle type"},
        {"!set life none 1", "Cannot set properties of particles that do not exist"},
        {"!create 1,1 20,20", "Invalid type"},
        {"!create xyz 700,10", "Invalid particle type"},
        {"!create dust -5,10", "Invalid position"},
        {"!create dust abc", "Invalid conversion from String to Point"},
        {"!create dust 10,10", "-1"},
        {"!kill 235008", "Invalid particle index"},
        {"!kill 5,384", "Invalid position"},
        {"!delete dust", "Invalid particle reference"},
        {"!load abc", "Invalid conversion from String to Number"},
        {"!reset gravity", "Unknown reset command"},
        {"!bubble 0,384", "Invalid position"},
        {tower, "Nesting deeper than 200 levels"},
    };
    const Particle before = Sim().parts[0];
    for (const auto& [line, answer] : cases)
        EXPECT_EQ(Console(line), answer) << line.substr(0, 40);
    // The refused lines must leave the one existing particle as it was.
    EXPECT_EQ(Sim().parts[0], before);
}

TEST_F(CommandLanguage, CreatesSetsAndDeletes) {
    // The answer is that of the first command, the new particle's index. 20.5 is cut down to 20.
    EXPECT_EQ(Console("!create dust 10,12 create C4 20.5,22"), "0");
    const Particle& dust = Sim().parts[0];
    const Particle& explosive = Sim().parts[1];
    EXPECT_EQ(TypeAt({10, 12}), PT_DUST);
    EXPECT_EQ(TypeAt({20, 22}), PT_PLEX);

    // `set` answers with the number of particles it changed. Element names work in either case,
    // and also as a value.
    EXPECT_EQ(Console("!set temp all 500"), "2");
    EXPECT_EQ(Console("!set dcolor DUST #FF102030"), "1");
    EXPECT_EQ(Console("!set ctype 1 watr"), "1");
    EXPECT_EQ(std::tuple(dust.temp, dust.dcolour, dust.ctype), std::tuple(500.0f, 0xFF102030u, 0));
    EXPECT_EQ(std::tuple(explosive.temp, explosive.dcolour, explosive.ctype),
              std::tuple(500.0f, 0u, int(PT_WATR)));

    // `delete` acts on the particle that the nested `create` has just made, so no dust is left.
    EXPECT_EQ(Console("!kill 10,12 delete create dust 30,30"), "0");
    EXPECT_EQ(Count(PT_DUST), 0);
    EXPECT_EQ(Count(PT_PLEX), 1);
}

TEST_F(CommandLanguage, Resets) {
    Particle& wire = Put(PT_METL, {10, 10});
    Particle& stray = Put(PT_METL, {20, 20});
    // Both wires become sparks. The stray one gets a ctype that is no element, so resetting the
    // sparks has nothing to turn it back into and removes it; the other becomes metal again with a
    // life of 4.
    Console("!create sprk 10,10 create sprk 20,20 set ctype 1 999 set life 0 1 set temp all 900");
    Air& air = Sim().air;
    air.pressure[3][4] = air.velocityX[3][4] = air.velocityY[3][4] = 5;

    Console("!reset sparks reset temp reset pressure");
    EXPECT_EQ(wire.type, PT_METL);
    EXPECT_EQ(wire.life, 4);
    EXPECT_EQ(wire.temp, Sim().elements[PT_METL].Temperature);
    EXPECT_EQ(stray.type, PT_NONE);
    EXPECT_EQ(air.pressure[3][4], 0);
    // Resetting the pressure must leave the velocities alone.
    EXPECT_EQ(air.velocityX[3][4], 5);
    Console("!reset velocity");
    EXPECT_EQ(std::pair(air.velocityX[3][4], air.velocityY[3][4]), std::pair(0.0f, 0.0f));
}

TEST_F(CommandLanguage, ABubbleIsAClosedRingEvenWhereItIsCutOff) {
    for (const auto& [line, size] : {std::pair{"!bubble 100,100", 31}, {"!bubble 0,100", 16}}) {
        Sim().ClearSim();
        Console(line);
        ASSERT_EQ(Count(PT_SOAP), size);
        for (int index = 0; index < size; ++index) {
            const Particle& soap = Sim().parts[index];
            // tmp is the next particle in the ring and tmp2 the one before. In a ring of 31, index
            // 30 leads on to 0 and index 0 back to 30. The cut-off bubble closes the same way over
            // its 16.
            EXPECT_EQ(std::tuple(soap.ctype, soap.tmp, soap.tmp2),
                      std::tuple(7, (index + 1) % size, (index + size - 1) % size));
        }
    }
    // The second bubble is still there; it was centred on the field's left edge.
    EXPECT_EQ(TypeAt({18, 100}), PT_SOAP);
    EXPECT_EQ(TypeAt({9, 115}), PT_SOAP);
}

TEST_F(CommandLanguage, QuitsAndLeavesUnfinishedLuaAlone) {
    // Unfinished Lua waits for more input. The command in between does not disturb it, so "2"
    // completes 1 + 2.
    EXPECT_EQ(Console("return 1 +"), "...");
    ASSERT_TRUE(user.manager.IsRunning());
    EXPECT_EQ(Console("!quit"), "0");
    EXPECT_FALSE(user.manager.IsRunning());
    EXPECT_EQ(Console("2"), "3");
}

TEST_F(CommandLanguage, ColoursOnlyItsOwnLines) {
    // The command gets \bt, the element name \bg and the rest \bo. Two spaces make an empty word
    // that is coloured too, and each word is followed by a space.
    EXPECT_EQ(Interpreter().HighlightCommand("!create C-4 10,10  #f"),
              "!\btcreate \bgC-4 \bo10,10 \bo \bo#f ");
    EXPECT_EQ(Interpreter().HighlightCommand("create dust"), "create dust");
}

} // namespace
