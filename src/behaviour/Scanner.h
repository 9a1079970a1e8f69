#pragma once

#include "behaviour/Token.h"

namespace pim::compiler {

/// Cuts a program's text, which must outlive it, into tokens.
class Scanner {
public:
    explicit Scanner(std::string_view source) : rest(source) {}

    /// Never fails: a stray character is an `Invalid` token, and so is the end of the text, again
    /// and again, with a NUL as its text.
    Token NextToken();

private:
    void SkipBlanksAndComments();
    Token ScanWord();
    Token ScanNumber();
    Token ScanMacro();
    Token ScanSign();

    /// As many as there are, if fewer.
    std::string_view Take(std::size_t count);
    std::string_view TakeWhile(bool (*belongs)(char));

    std::string_view rest;
    int line = 1;
};

} // namespace pim::compiler
