#pragma once

#include "behaviour/Generator.h"
#include "behaviour/Scanner.h"

namespace pim::compiler {

struct ParserExpectException : std::runtime_error {
    ParserExpectException(const Token& found, std::string_view expected)
        : runtime_error("Expecting " + std::string(expected) + " got " + found.text) {}
};

/// Compiles one program by recursive descent, emitting code as each rule is recognised. The grammar
/// is in docs/scripting.md.
class Parser {
public:
    /// Of blocks and brackets together.
    static constexpr int MaxNesting = 200;

    /// Both must outlive the parser.
    Parser(std::string_view source, std::ostream& listing)
        : scanner(source), generator(listing), current(scanner.NextToken()) {}

    /// Gives the program's image, or throws an exception whose text is meant for its author.
    Bytes Compile();

private:
    void Function();
    void Parameter();
    void DeclareVariable();

    void StatementList();
    /// False when the current token begins none.
    bool Statement();
    void Assignment();
    void IfStatement();
    /// Jumps to the label when the condition is false.
    void Condition(const std::string& label);
    void NeighbourLoop();
    void StartWalk(const std::string& prefix);
    void FindNextCell(const std::string& prefix);

    void Expression();
    void Term();
    void Factor();
    void Value();
    void NamedValue();
    /// Compiles `kill`, `create` or `transform`; false when the current token is none of them.
    bool BuiltInCall();

    /// Runs a rule that can lead back to its caller.
    void Nested(void (Parser::*rule)());

    Token Advance();
    bool Accept(Token::Kind kind);
    bool AcceptTypeName();
    /// Gives the token's text.
    std::string Expect(Token::Kind kind);

    Scanner scanner;
    Generator generator;
    Token current;
    int nesting = 0;

    /// Where `break` and `continue` go. Outside a loop they are empty, and so never resolved.
    struct LoopLabels {
        std::string onBreak;
        std::string onContinue;
    } loop;
};

} // namespace pim::compiler
