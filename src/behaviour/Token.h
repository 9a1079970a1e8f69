#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pim::compiler {

/// One word, number or sign of a program's text.
struct Token {
    // clang-format off
    enum Kind {
        Assign, Function, LeftBracket, RightBracket, Divide, Multiply, Plus, Minus, Modulus,
        IntegerLiteral, DecimalLiteral, ParticleLiteral, IntegerType, DecimalType, ParticleType,
        Is, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual,
        Neighbour, Do, Of, Break, Continue, If, Else, ElseIf, Then, End,
        Kill, Create, Transform, Get,
        RuntimeMacro, Identifier, Comma, Dot, Invalid,
    };

    /// By kind. A keyword or a sign is named by its own spelling, anything else in capitals.
    static constexpr auto SymbolNames = std::to_array<std::string_view>({
        "=", "function", "(", ")", "/", "*", "+", "-", "%",
        "INTEGER", "DECIMAL", "PARTICLE", "integer", "decimal", "particle",
        "is", "<", "<=", ">", ">=", "==", "!=",
        "neighbour", "do", "of", "break", "continue", "if", "else", "elseif", "then", "end",
        "kill", "create", "transform", "get",
        "RUNTIMEMACRO", "IDENTIFIER", ",", ".", "INVALID SYMBOL",
    });
    // clang-format on
    static_assert(SymbolNames.size() == Invalid + 1);

    Kind kind;
    int line;
    std::string text; ///< a word in small letters, a macro's name in capitals
};

} // namespace pim::compiler
