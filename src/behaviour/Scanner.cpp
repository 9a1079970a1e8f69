/*
 * Turns program text into tokens, one per call, by eating it from the front. "rest" holds the text
 * still unread, and "line" is stamped on each token. NextToken skips blanks and comments, then
 * lets the first character choose the scan that cuts the token.
 */
#include "behaviour/Scanner.h"

#include "util/Text.h"

#include <algorithm>

namespace pim::compiler {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsInWord(char c) {
    return IsLetter(c) || IsDigit(c);
}

bool IsInMacroName(char c) {
    return IsInWord(c) || c == '_' || c == '-';
}

Token::Kind KindNamed(std::string_view name, Token::Kind otherwise) {
    // A name's place in the table is its Kind, so table and enum must keep the same order. Words
    // arrive in small letters and cannot match an entry in capitals.
    const auto found = std::ranges::find(Token::SymbolNames, name);
    return found == Token::SymbolNames.end() ? otherwise
                                             : Token::Kind(found - Token::SymbolNames.begin());
}

} // namespace

Token Scanner::NextToken() {
    SkipBlanksAndComments();
    if (rest.empty())
        return {Token::Invalid, line, std::string(1, '\0')};
    if (IsLetter(rest.front()))
        return ScanWord();
    if (IsDigit(rest.front()))
        return ScanNumber();
    return rest.front() == '[' ? ScanMacro() : ScanSign();
}

void Scanner::SkipBlanksAndComments() {
    while (true) {
        line += static_cast<int>(std::ranges::count(TakeWhile(IsBlank), '\n'));
        if (!rest.starts_with("//"))
            return;
        // The line end stays in "rest" for the next round to count. A comment that ends the text
        // has none, and npos then takes all that is left.
        Take(rest.find_first_of("\r\n"));
    }
}

Token Scanner::ScanWord() {
    const std::string word = ToLower(TakeWhile(IsInWord));
    return {KindNamed(word, Token::Identifier), line, word};
}

Token Scanner::ScanNumber() {
    std::string text(TakeWhile(IsDigit));
    if (!rest.starts_with('.'))
        return {Token::IntegerLiteral, line, text};
    // Digits after the dot are optional: "1." is a decimal, and "1.5.2" gives "1.5", a dot and
    // "2".
    text += Take(1);
    text += TakeWhile(IsDigit);
    return {Token::DecimalLiteral, line, text};
}

Token Scanner::ScanMacro() {
    Take(1);
    const std::string name = ToUpper(TakeWhile(IsInMacroName));
    Take(1); // any character serves as the closing bracket
    return {Token::RuntimeMacro, line, name};
}

Token Scanner::ScanSign() {
    // Two characters are tried first, so that "<=" is not cut into "<" and "=".
    const bool isPair = KindNamed(rest.substr(0, 2), Token::Invalid) != Token::Invalid;
    const std::string_view sign = Take(isPair ? 2 : 1);
    return {KindNamed(sign, Token::Invalid), line, std::string(sign)};
}

std::string_view Scanner::Take(std::size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view Scanner::TakeWhile(bool (*belongs)(char)) {
    return Take(std::ranges::find_if_not(rest, belongs) - rest.begin());
}

} // namespace pim::compiler
