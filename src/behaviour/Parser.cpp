/*
 * Turns source text into an image in a single pass, with one token of lookahead. Each grammar rule
 * is a method that consumes its tokens and calls the generator at once, so no tree is built and
 * code comes out as the rules are met. Rules for values leave one value on the machine's stack,
 * and statements leave the stack as they found it; a new rule must keep to that, since jumps join
 * paths that expect the same depth. An error is thrown out of the whole compile, so no parser
 * state is restored on the way.
 */
#include "behaviour/Parser.h"

#include <algorithm>
#include <utility>

namespace pim::compiler {

namespace {

struct BuiltIn {
    Token::Kind keyword;
    int argumentCount;
    Opcode opcode;
};

// Each argument count equals the number of values that the opcode pops, and each opcode pushes one
// result.
constexpr BuiltIn BuiltIns[] = {
    {Token::Kill, 1, Opcode::Kill},
    {Token::Create, 4, Opcode::Create},
    {Token::Transform, 2, Opcode::Transform},
};

// Gives the opposite comparison, since the jump skips what a true condition would run: for `a < b`
// it jumps when a >= b.
Opcode JumpUnless(const Token& comparison) {
    switch (comparison.kind) {
    case Token::Less: return Opcode::JumpGreaterEqual;
    case Token::LessEqual: return Opcode::JumpGreater;
    case Token::Greater: return Opcode::JumpLessEqual;
    case Token::GreaterEqual: return Opcode::JumpLess;
    case Token::Equal: return Opcode::JumpNotEqual;
    case Token::NotEqual: return Opcode::JumpEqual;
    default: throw ParserExpectException(comparison, "conditional operator");
    }
}

} // namespace

Bytes Parser::Compile() {
    do
        Function();
    while (current.kind == Token::Function);
    return generator.Finish();
}

void Parser::Function() {
    Expect(Token::Function);
    // The name is read before Expect moves past it. Parameters are declared ahead of the body, so
    // two of them take offsets 0 and 4, and the first local takes 8.
    generator.PushScope(current.text);
    Expect(Token::Identifier);
    Expect(Token::LeftBracket);
    if (!Accept(Token::RightBracket)) {
        do
            Parameter();
        while (Accept(Token::Comma));
        Expect(Token::RightBracket);
    }
    StatementList();
    Expect(Token::End);
    generator.Return();
}

void Parser::Parameter() {
    if (!AcceptTypeName())
        throw ParserExpectException(current, "type name");
    DeclareVariable();
}

void Parser::DeclareVariable() {
    generator.DeclareVariable(current.text);
    Expect(Token::Identifier);
}

void Parser::StatementList() {
    // Declarations stand only at the head of a list, under one type name. They join the scope of
    // the current function or loop, so a variable declared in an `if` block stays visible after
    // it.
    if (AcceptTypeName()) {
        do
            DeclareVariable();
        while (Accept(Token::Comma));
    }
    while (Statement()) {
    }
}

bool Parser::Statement() {
    // The identifier is only looked at here, as Assignment still needs its text. A built-in called
    // as a statement has its result discarded, which keeps the stack level.
    if (current.kind == Token::Identifier)
        Assignment();
    else if (Accept(Token::If))
        Nested(&Parser::IfStatement);
    else if (Accept(Token::Neighbour))
        Nested(&Parser::NeighbourLoop);
    else if (Accept(Token::Break))
        generator.Jump(loop.onBreak);
    else if (Accept(Token::Continue))
        generator.Jump(loop.onContinue);
    else if (BuiltInCall())
        generator.Emit(Opcode::Discard);
    else
        return false;
    return true;
}

void Parser::Assignment() {
    const std::string name = Expect(Token::Identifier);
    if (Accept(Token::Assign)) {
        Expression();
        generator.Store(name);
    } else if (Accept(Token::Dot)) {
        const std::string property = Expect(Token::Identifier);
        Expect(Token::Assign);
        Expression();
        // Loaded after the value, because StoreProperty expects the index on top.
        generator.Load(name);
        generator.StoreProperty(property);
    }
}

void Parser::IfStatement() {
    // With the prefix "if_0_", a failed first test goes to if_0_0 and a failed second one to
    // if_0_1, while a finished branch that has another after it jumps to if_0_End.
    const std::string prefix = generator.UniqueLabel("if");
    int branch = 0;
    bool hasAlternative = false;
    do {
        const std::string whenFalse = prefix + std::to_string(branch++);
        Condition(whenFalse);
        Expect(Token::Then);
        StatementList();
        if (current.kind == Token::ElseIf || current.kind == Token::Else) {
            generator.Jump(prefix + "End");
            hasAlternative = true;
        }
        generator.EmitLabel(whenFalse);
    } while (Accept(Token::ElseIf));
    if (Accept(Token::Else))
        StatementList();
    Expect(Token::End);
    if (hasAlternative)
        generator.EmitLabel(prefix + "End");
}

void Parser::Condition(const std::string& label) {
    Expression();
    const Token comparison = Advance();
    Expression();
    generator.Jump(label, JumpUnless(comparison));
}

void Parser::NeighbourLoop() {
    const std::string prefix = generator.UniqueLabel("neighbour");
    // The outer labels are put back at the end, so that `break` after an inner loop leaves the
    // outer one again.
    const LoopLabels outer = std::exchange(loop, {prefix + "End", prefix + "Continue"});

    generator.PushLocalScope(prefix + "Start");
    const std::string variable = Expect(Token::Identifier);
    generator.DeclareVariable(variable);
    for (const char* counter : {"X", "Y", "minX", "maxX", "maxY"})
        generator.DeclareVariable(prefix + counter);
    generator.Enter();
    Expect(Token::Of);
    Expression();
    StartWalk(prefix);
    Expect(Token::Do);

    FindNextCell(prefix);
    generator.Emit(Opcode::GetParticle);
    generator.Store(variable);
    StatementList();

    // Stands before the increment, so that `continue` still moves on to the next cell instead of
    // repeating this one.
    generator.EmitLabel(loop.onContinue);
    generator.Load(prefix + "X");
    generator.Increment(1);
    generator.Store(prefix + "X");
    generator.Jump(prefix + "Next");
    // Stands before Return, so that `break` and the end of the walk both close the scope.
    generator.EmitLabel(loop.onBreak);
    generator.Return();
    Expect(Token::End);
    loop = outer;
}

/// Sets the counters to the top left of the 3 x 3 cells around the particle on the stack.
void Parser::StartWalk(const std::string& prefix) {
    // This leaves y on top of x, so the rows are set first. For a particle at 10, 20 the counters
    // become Y = 19 and maxY = 21, then X = minX = 9 and maxX = 11. No minY is kept, as Y only
    // ever grows.
    generator.Emit(Opcode::GetPosition);

    generator.Emit(Opcode::Duplicate);
    generator.Increment(-1);
    generator.Store(prefix + "Y");
    generator.Increment(1);
    generator.Store(prefix + "maxY");

    generator.Emit(Opcode::Duplicate);
    generator.Increment(-1);
    generator.Emit(Opcode::Duplicate);
    generator.Store(prefix + "X");
    generator.Store(prefix + "minX");
    generator.Increment(1);
    generator.Store(prefix + "maxX");
}

/// Wraps to the next row or leaves the loop if need be, then puts the cell on the stack.
void Parser::FindNextCell(const std::string& prefix) {
    generator.EmitLabel(prefix + "Next");
    // In that example X = 12 exceeds 11, so X returns to 9 and Y goes up by one. The duplicate of
    // Y is what gets compared with maxY, since storing uses up the other copy. At Y = 22 the walk
    // ends.
    generator.Load(prefix + "X");
    generator.Load(prefix + "maxX");
    generator.Jump(prefix + "Begin", Opcode::JumpLessEqual);

    generator.Load(prefix + "minX");
    generator.Store(prefix + "X");
    generator.Load(prefix + "Y");
    generator.Increment(1);
    generator.Emit(Opcode::Duplicate);
    generator.Store(prefix + "Y");
    generator.Load(prefix + "maxY");
    generator.Jump(loop.onBreak, Opcode::JumpGreater);

    generator.EmitLabel(prefix + "Begin");
    generator.Load(prefix + "X");
    generator.Load(prefix + "Y");
}

void Parser::Expression() {
    Term();
    // Emitting the operator right after its second operand groups from the left: 8 - 3 - 2 is (8 -
    // 3) - 2 = 3.
    while (current.kind == Token::Plus || current.kind == Token::Minus) {
        const Opcode opcode = Advance().kind == Token::Plus ? Opcode::Add : Opcode::Subtract;
        Term();
        generator.Emit(opcode);
    }
}

void Parser::Term() {
    Factor();
    while (current.kind == Token::Multiply || current.kind == Token::Divide) {
        const Opcode opcode = Advance().kind == Token::Multiply ? Opcode::Multiply : Opcode::Divide;
        Factor();
        generator.Emit(opcode);
    }
}

void Parser::Factor() {
    // The sign goes into the literal's text, so that -2147483648 fits in 32 bits. Negating
    // afterwards would start from 2147483648, which does not fit and becomes 0.
    const bool negated = Accept(Token::Minus);
    if (current.kind == Token::IntegerLiteral || current.kind == Token::DecimalLiteral) {
        generator.Constant(std::string(negated ? "-" : "").append(Advance().text));
        return;
    }
    Value();
    if (negated)
        generator.Emit(Opcode::Negate);
}

void Parser::Value() {
    if (Accept(Token::LeftBracket)) {
        Nested(&Parser::Expression);
        Expect(Token::RightBracket);
    } else if (current.kind == Token::Identifier) {
        NamedValue();
    } else if (current.kind == Token::RuntimeMacro) {
        generator.LoadMacro(Advance().text);
    } else if (!BuiltInCall()) {
        throw ParserExpectException(current, "value");
    }
}

void Parser::NamedValue() {
    const std::string name = Expect(Token::Identifier);
    if (Accept(Token::LeftBracket)) {
        // The machine cannot call, so a call comes to the value of its last argument.
        Nested(&Parser::Expression);
        // Each argument pushes one value, so the previous one is dropped first: f(1, 2, 3) leaves
        // just 3.
        while (Accept(Token::Comma)) {
            generator.Emit(Opcode::Discard);
            Nested(&Parser::Expression);
        }
        Expect(Token::RightBracket);
    } else if (Accept(Token::Dot)) {
        const std::string property = Expect(Token::Identifier);
        generator.Load(name);
        generator.LoadProperty(property);
    } else {
        generator.Load(name);
    }
}

bool Parser::BuiltInCall() {
    // The keyword is consumed only after a match, so a false result leaves the token for the
    // caller to try or report.
    const auto* builtIn = std::ranges::find(BuiltIns, current.kind, &BuiltIn::keyword);
    if (builtIn == std::end(BuiltIns))
        return false;
    Advance();
    for (int argument = 0; argument < builtIn->argumentCount; ++argument) {
        Expect(argument == 0 ? Token::LeftBracket : Token::Comma);
        Nested(&Parser::Expression);
    }
    Expect(Token::RightBracket);
    generator.Emit(builtIn->opcode);
    return true;
}

void Parser::Nested(void (Parser::*rule)()) {
    // Bounds the parser's own recursion, so that deeply nested source ends in an exception and
    // does not exhaust the native stack. Level 200 still passes and level 201 throws.
    if (++nesting > MaxNesting)
        throw std::length_error("Nesting deeper than " + std::to_string(MaxNesting) + " levels");
    (this->*rule)();
    --nesting;
}

Token Parser::Advance() {
    return std::exchange(current, scanner.NextToken());
}

bool Parser::Accept(Token::Kind kind) {
    if (current.kind != kind)
        return false;
    Advance();
    return true;
}

/// Whatever its type is called, a variable holds a 32-bit integer.
bool Parser::AcceptTypeName() {
    return Accept(Token::IntegerType) || Accept(Token::DecimalType) || Accept(Token::ParticleType);
}

std::string Parser::Expect(Token::Kind kind) {
    if (current.kind != kind)
        throw ParserExpectException(current, Token::SymbolNames[kind]);
    return Advance().text;
}

} // namespace pim::compiler
