/*
 * Follows the small language of particle programs from text to effect: the scanner cuts tokens,
 * the parser turns them into an image of bytes, and the virtual machine loads that image and runs
 * it on a simulation. The fixture holds one machine and one particle, `self` at 50, 60. Most tests
 * send source through Compile(), Load() and RunAgain() and read the outcome from fields of
 * particles; others build images by hand to reach what the parser never emits. An image must be
 * loaded before RunAgain(), and a failed load leaves the previous program in place.
 */
#include "behaviour/Parser.h"
#include "behaviour/VirtualMachine.h"
#include "support/simulation/Scene.h"

#include <gmock/gmock.h>

#include <bit>
#include <sstream>

namespace {

using namespace pim;
using namespace pim::compiler;
using testing::HasSubstr;

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

// Gives each body the same five names. RunAgain() supplies the values of the parameters: the index
// of `self`, 50 and 60.
std::string Program(const std::string& body) {
    return "function f(particle i, integer x, integer y) integer a, b " + body + " end";
}

// After the four opening bytes come three sizes and then the sections, both in the order macros,
// properties, code. The parameters put the code first, as many images need nothing else.
Bytes Image(const Bytes& code, const Bytes& macros = {}, const Bytes& properties = {}) {
    Bytes image = {'P', 'V', 'M', '1'};
    for (const Bytes* section : {&macros, &properties, &code})
        AppendWord(image, section->size());
    for (const Bytes* section : {&macros, &properties, &code})
        image.insert(image.end(), section->begin(), section->end());
    return image;
}

// Returns the message as text, so that tables can compare it. A missing exception shows up as a
// plain mismatch with "no error".
template <typename Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

class Behaviour : public Scene {
protected:
    Bytes Compile(const std::string& source) { return Parser(source, output).Compile(); }
    void Load(const Bytes& image) { machine.LoadProgram(image, output); }
    void RunAgain() { machine.Run(IndexOf(self), 50, 60); }
    void Run(const std::string& body) {
        Load(Compile(Program(body)));
        RunAgain();
    }
    /// What the statements leave in `a`, which starts as 0.
    int Result(const std::string& body) {
        // A value that no case expects. If the program stops before its last statement, this shows
        // instead of an earlier result.
        self.tmp = -12345;
        Run("a = 0 " + body + " i.tmp = a");
        return self.tmp;
    }

    std::ostringstream output;
    VirtualMachine machine{sim};
    Particle& self = Put(50, 60, PT_DMND);
};

// Words are folded to lower case and names in brackets to upper case. A number may end in a point
// but not begin with one, and "12ab" falls into two tokens. A lone carriage return also ends a
// comment.
TEST(Scanner, CutsTextIntoTokens) {
    const std::pair<std::string, std::string> cases[] = {
        {"a<=b<c>=d>e==f=g!=h", "IDENTIFIER:a <= IDENTIFIER:b < IDENTIFIER:c >= IDENTIFIER:d > "
                                "IDENTIFIER:e == IDENTIFIER:f = IDENTIFIER:g != IDENTIFIER:h "},
        {"FUNCTION Foo2 INTEGER ElseIf", "function IDENTIFIER:foo2 integer elseif "},
        {"my_var !x", "IDENTIFIER:my INVALID SYMBOL:_ IDENTIFIER:var INVALID SYMBOL:! "
                      "IDENTIFIER:x "},
        {"[WaTr][c-4_)[", "RUNTIMEMACRO:WATR RUNTIMEMACRO:C-4_ RUNTIMEMACRO: "},
        {"3.14 3. .5 -2 12ab",
         "DECIMAL:3.14 DECIMAL:3. . INTEGER:5 - INTEGER:2 INTEGER:12 IDENTIFIER:ab "},
        {"(/ // one\r*\t// two\r\n%,) // three", "( / * % , ) "},
    };
    for (const auto& [source, expected] : cases) {
        Scanner scanner(source);
        std::string tokens;
        // The text ends with an Invalid token whose text is empty. Both parts are needed: a stray
        // "_" is Invalid too but has text, and an unclosed "[" has no text but is a macro.
        for (Token token; (token = scanner.NextToken()).text[0] || token.kind != Token::Invalid;) {
            const std::string name(Token::SymbolNames[token.kind]);
            tokens += name + (name == token.text ? "" : ':' + token.text) + ' ';
        }
        EXPECT_EQ(tokens, expected) << source;
    }
}

TEST_F(Behaviour, CompilesToThisImageAndListing) {
    sim.elements[200] = sim.elements[201] = sim.elements[PT_DMND];
    sim.elements[200].Identifier = sim.elements[201].Identifier = "E";
    // The test `p < -3` becomes the opposite jump, which skips the body. Its operand 6 counts
    // instructions, not bytes: the return is number 6, counted from 0, though it stands at byte
    // 30. The macro and property records hold the position of an operand, the length of the name
    // and the name; loading fills in the numbers. Elements 200 and 201 share the identifier E and
    // the later one wins. The word after the function is ignored.
    const Bytes image = Compile("function F(particle p) if p < -3 then p.ctype = [e] end end rest");
    EXPECT_EQ(image, Image({0, 0, 0, 0, 0, 2, 253, 255, 255, 255, 22, 6, 0,  0, 0, 2, 0, 0,
                            0, 0, 0, 0, 0, 0, 0,   18,  0,   0,   0,  0, 26, 4, 0, 0, 0},
                           {16, 0, 0, 0, 1, 'E'}, {26, 0, 0, 0, 5, 'c', 't', 'y', 'p', 'e'}));
    Load(image);
    EXPECT_EQ(output.str(), ".f\n#declare p 0\nload p\nconst -3\njumpge if_0_0\nconst E\nload p\n"
                            "storeprop ctype\n.if_0_0\nreturn 4\n"
                            "Setting placeholder at 11 with 6 forif_0_0\n"
                            "Macro insertion [E] at 16 with 201\n"
                            "0\n4\n8\nProperty insertion [ctype] at 26 with 8\n"
                            "Got integer 0\nGot integer -3\nGot integer 6\nGot integer 201\n"
                            "Got integer 0\nGot integer 8\nGot integer 4\n");
}

// Five variables of 4 bytes fill 0 to 19, so `n` lies at 20. The loop's hidden limits end with
// maxY at 40 and `c` follows at 44, which makes a frame of 28 bytes. That size is known only at
// the loop's end, so the operand of `enter`, at byte 1, is filled in afterwards.
TEST_F(Behaviour, ALoopHasAFrameOfItsOwn) {
    Compile(Program("neighbour n of i do integer c end"));
    for (const char* part : {"#declare n 20\n", "#declare neighbour_0_maxY 40\nenter #\n",
                             "#declare c 44\n", "return 28\nreturn 20\n", "at 1 with 28\n"})
        EXPECT_THAT(output.str(), HasSubstr(part));
}

// Arithmetic never stops a program: sums wrap, so 2147483647 + 1 is INT_MIN, and 5 / 0 is 0.
// Division cuts towards zero, so -7 / 2 is -3. Constants lose their fraction, and 2147483648, too
// large for an int, counts as 0, which leaves 3 + 0 + 0. Reading `temp` gives the raw bits of the
// float. Fields of particle -1 ignore writes and read as 0.
TEST_F(Behaviour, ComputesAndBranches) {
    const std::string ladder = " if b < 1 then a = a + 1 elseif b <= 2 then a = a + 10 "
                               "elseif b != 4 then a = a + 100 else a = a + 1000 end";
    // A neighbour loop makes nine visits, its own cell included, and `n` is -1 where nothing lies.
    // With `self` alone that gives 9 * 1 + 100 = 109. The centre is the fifth visit, so breaking
    // there gives 5, and four nested loops give 9 * 9 * 9 * 9 = 6561. Declaring `a` again inside a
    // loop still counts in the outer `a`. The last row nests 200 brackets, the deepest allowed.
    const std::pair<std::string, int> cases[] = {
        {"a = 1 - 2 + 3", 2},
        {"a = 8 / 2 * 3 + 2 * -(1 + 2)", 6},
        {"b = 7 a = -b / 2", -3},
        {"a = x * 1000 + y", 50060},
        {"a = 3.9 + -0.5 + 2147483648", 3},
        {"a = 2147483647 + 1", INT_MIN},
        {"a = -2147483648 / -1", INT_MIN},
        {"a = 5 / 0", 0},
        {"a = 10 - g(1, 2, 3)", 7},
        {"a = transform(i, 1) * 10 + kill(-1) + kill(235008)", -10},
        {"a = [default_pt_watr]", PT_WATR},
        {"a = i.temp", std::bit_cast<int>(self.temp)},
        {"b = -1 b.life = 5 a = b.life", 0},
        {"b = 0" + ladder, 1},
        {"b = 2" + ladder, 10},
        {"b = 3" + ladder, 100},
        {"b = 4" + ladder, 1000},
        {"if 1 > 1 then a = 1 end if 1 >= 1 then a = a + 2 end if -1 == 1 then a = 9 end", 2},
        {"neighbour n of i do a = a + 1 if n < 0 then continue end a = a + 100 end", 109},
        {"neighbour n of i do neighbour m of i do break end "
         "a = a + 1 if n == i then break end end",
         5},
        {"neighbour n of -1 do a = a + n end", -9},
        {"neighbour n of i do integer a a = a + 1 end", 9},
        {Repeat("neighbour n of i do ", 4) + "a = a + 1" + Repeat(" end", 4), 6561},
        {"a = " + Repeat("1 + 1 * (", 200) + "0" + Repeat(")", 200), 200},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(Result(body), expected) << body;
}

// The row above comes first, then the particle's own, then the one below, giving the digits 1, 2,
// 3. The particle at 52 is two columns away and out of reach, and the photon counts as an empty
// cell.
TEST_F(Behaviour, WalksNeighboursByRowsAndSkipsEnergy) {
    self.life = 2;
    Put(51, 59, PT_DMND).life = 1;
    Put(49, 61, PT_DMND).life = 3;
    Put(52, 60, PT_DMND).life = 9;
    Put(51, 61, PT_PHOT);
    EXPECT_EQ(Result("neighbour n of i do if n >= 0 then a = a * 10 + n.life end end"), 123);
}

TEST_F(Behaviour, CreatesAndKillsButCannotCorruptTheStore) {
    const int made = Result("a = create(-1, x + 1, y, [default_pt_dust]) a.life = 7");
    EXPECT_EQ(IndexOf(At(51, 60)), made);
    EXPECT_EQ(At(51, 60).life, 7);
    Run("kill(" + std::to_string(made) + ")");
    EXPECT_EQ(TypeAt(51, 60), PT_NONE);

    // Nothing lives at index 900, so writes to its fields must leave the slot blank and create()
    // must refuse to reuse it.
    EXPECT_EQ(Result("b = 900 b.type = 1 b.life = 1 a = create(b, x, y, 1)"), -1);
    EXPECT_EQ(sim.parts[900], Particle());
    // Neither number is a possible type, so both writes are dropped.
    Run("i.type = 256 i.type = -1");
    EXPECT_EQ(self.type, PT_DMND);
    Run("i.type = [default_pt_wood]");
    EXPECT_EQ(self.type, PT_WOOD);
}

// `a` has the same offset in both functions, so the second stores what the first has counted. The
// total of 2 shows that the variable starts at 0 after loading and survives from one run to the
// next.
TEST_F(Behaviour, RunsEveryFunctionAndKeepsVariablesBetweenRuns) {
    Load(Compile(Program("a = a + 1") + " " + Program("i.tmp = a x = 0")));
    RunAgain();
    RunAgain();
    EXPECT_EQ(self.tmp, 2);
}

// Some rows fail while parsing, others only when names are looked up at loading, hence Load()
// around Compile(). A name's length takes one byte in the image, so 256 letters are too many.
// Blocks and brackets share the limit of 200: the pair repeated 101 times would reach 202. In the
// last row `last` follows 192 other variables, which puts it at 192 * 4 = 768, too far for a valid
// program.
TEST_F(Behaviour, TellsWhatIsWrongWithAProgram) {
    const std::string tooDeep = "Nesting deeper than 200 levels";
    const std::string longName(256, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"", "Expecting function got "},
        {"function f()", "Expecting end got "},
        {"function f(i) end", "Expecting type name got i"},
        {"function if() end", "Expecting IDENTIFIER got if"},
        {Program("a = b % 2"), "Expecting end got %"},
        {Program("a = - -1"), "Expecting value got -"},
        {Program("a = 1 integer c"), "Expecting end got integer"},
        {Program("if a then x = 1 end"), "Expecting conditional operator got then"},
        {Program("if a < b kill(i) end"), "Expecting then got kill"},
        {Program("create(1, 2, 3)"), "Expecting , got )"},
        {Program("neighbour n of i do end a = n"),
         "Could not find the variable \"n\" in the current scope"},
        {Program("neighbour n of i do end break"), "Could not find the symbol \"\"."},
        {Program("a = [watr]"), "Unresolved value: WATR"},
        {Program("a = i.colour"), "Unresolved value: colour"},
        {Program("a = i." + longName), "The name \"" + longName + "\" is too long"},
        {Program("a = " + Repeat("(", 201)), tooDeep},
        {Program(Repeat("kill(g(", 50'000)), tooDeep},
        {Program(Repeat("if 1 < 2 then neighbour n of i do ", 101)), tooDeep},
        {Program(Repeat(", c", 187) + ", last last = 1"), "Invalid program"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ErrorOf([&] { Load(Compile(row.first)); }), row.second)
            << row.first.substr(0, 99);

    // The name resolved in an earlier test; with the element disabled the same lookup has to fail.
    sim.elements[PT_WATR].Enabled = false;
    EXPECT_THROW(Run("a = [default_pt_watr]"), UnresolvedValueException);
}

TEST_F(Behaviour, RefusesADamagedImageAndKeepsItsProgram) {
    Run("i.tmp = i.tmp + 1");
    Bytes cut = Image({4});
    // The size still promises one byte of code, but none follows.
    cut.pop_back();
    Bytes foreign = Image({});
    foreign[3] = '2';
    const Bytes constant = {2, 0, 0, 0, 0};
    // In the three property images the name is shorter than its length, or its position leaves no
    // room for a 4-byte operand: from 2, it would end past the five bytes of code. The last three
    // are wrong in the code itself, with operands of 53 and -4 or an instruction cut off before
    // its operand.
    const Bytes images[] = {
        {'P', 'V', 'M', '1'},
        cut,
        foreign,
        Image(constant, {}, {1, 0, 0, 0, 2, 'x'}),
        Image(constant, {}, {2, 0, 0, 0, 1, 'x'}),
        Image(constant, {}, {255, 255, 255, 255, 1, 'x'}),
        Image({17, 53, 0, 0, 0}),
        Image({2, 53, 0, 0, 0, 18}),
        Image({1, 252, 255, 255, 255}),
    };
    for (const Bytes& image : images)
        EXPECT_THROW(Load(image), InvalidProgramException) << testing::PrintToString(image);
    RunAgain();
    // One step from the run at the top and one from the run after the refusals, so the first
    // program is still loaded.
    EXPECT_EQ(self.tmp, 2);
}

TEST_F(Behaviour, RunsImagesThatNoCompilerMakes) {
    // -7 % 4 goes to `life`, past an unknown opcode of each width.
    Load(Image({2, 249, 255, 255, 255, 99, 4, 4, 4,  4, 2, 4, 0, 0,
                0, 10,  99,  0,   0,   0,  0, 0, 18, 4, 0, 0, 0},
               {1, 2, 3, 4}));
    RunAgain();
    // The remainder takes the sign of the left side, as in C++. The parser rejects %, so only a
    // handmade image gets here.
    EXPECT_EQ(self.life, -3);

    // Endless loops that fill and drain the stack, and a jump to nowhere.
    for (const Bytes& code :
         {Bytes{5, 25, 0, 0, 0, 0}, Bytes{9, 25, 0, 0, 0, 0}, Bytes{25, 255, 255, 255, 255, 16}}) {
        Load(Image(code));
        RunAgain();
    }
    // Getting this far is the main check: each run has to return by itself, whatever its code
    // does.
    EXPECT_EQ(self.type, PT_DMND);
}

} // namespace
