// How a "!" line is read and evaluated. The commands themselves are in TMLCommands.cpp.
#include "scripting/TMLScriptInterface.h"

#include "util/Text.h"

#include <cstdint>
#include <optional>

namespace {

using Kind = CommandValue::Kind;

constexpr int MaxNesting = 200;
constexpr std::string_view Digits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";

/// At every space, so that two in a row enclose an empty word.
std::deque<std::string> SplitIntoWords(std::string_view line) {
    // Starting with one empty word keeps `words.back()` valid from the first character on, and an
    // empty line gives one empty word instead of none.
    std::deque<std::string> words(1);
    for (const char c : line) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

bool IsRunOf(std::string_view characters, std::string_view text) {
    // Without the test for empty text, a bare "#" or "12," would pass, since an empty text has no
    // wrong character either.
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

/// Keeps the last eight digits, so that a colour can be written whole.
int ReadHexadecimal(std::string_view digits) {
    // Being unsigned, it simply drops the digits shifted out at the top: "1FF000000" leaves
    // FF000000, which becomes a negative `int`. Lower case matters too, because capitals stand at
    // 16 to 21 in `HexDigits` and would spill out of their four bits.
    std::uint32_t value = 0;
    for (const char digit : ToLower(digits))
        value = value << 4 | static_cast<std::uint32_t>(HexDigits.find(digit));
    return static_cast<int>(value);
}

int ReadNumber(const std::string& word) {
    for (const std::string_view prefix : {"#", "0x"}) {
        if (word.starts_with(prefix))
            return ReadHexadecimal(word.substr(prefix.size()));
    }
    return StringToInt(word);
}

ui::Point ReadPoint(const std::string& word) {
    return {StringToInt(word), StringToInt(word.substr(word.find(',') + 1))};
}

const char* ColourEscapeOf(Kind kind) {
    return kind == Kind::Function ? "\bt" : kind == Kind::String ? "\bg" : "\bo";
}

} // namespace

int TMLScriptInterface::RunCommand(const std::string& line) {
    // The first value on the line is the answer. Whatever follows is still evaluated, but only for
    // its effects.
    Words words{SplitIntoWords(line)};
    std::optional<CommandValue> first;
    try {
        first = EvaluateNext(words);
        while (!words.queue.empty())
            EvaluateNext(words);
    } catch (const GeneralException& error) {
        // Once there is an answer, a mistake only ends the line.
        if (!first)
            first = std::string(error.what());
    }
    // `first` is filled by now, either by the evaluation or by the handler above. Turning it into
    // text can fail on its own, hence the second `try`.
    try {
        lastErrorText = first->ToString();
    } catch (const InvalidConversionException& error) {
        lastErrorText = error.what();
    }
    return 0;
}

std::string TMLScriptInterface::HighlightCommand(const std::string& line) {
    std::string coloured;
    for (const std::string& word : SplitIntoWords(line))
        coloured.append(ColourEscapeOf(ClassifyWord(word))).append(word).append(" ");
    return coloured;
}

TMLScriptInterface::Command TMLScriptInterface::FindCommand(std::string_view word) {
    using Self = TMLScriptInterface;
    static constexpr std::pair<std::string_view, Command> Commands[] = {
        {"set", &Self::CommandSet},       {"create", &Self::CommandCreate},
        {"delete", &Self::CommandDelete}, {"kill", &Self::CommandDelete},
        {"load", &Self::CommandLoad},     {"reset", &Self::CommandReset},
        {"bubble", &Self::CommandBubble}, {"quit", &Self::CommandQuit},
    };
    for (const auto& [name, command] : Commands) {
        if (name == word)
            return command;
    }
    return nullptr;
}

Kind TMLScriptInterface::ClassifyWord(std::string_view word) {
    // Command names come first, so a word such as "load" can't serve as plain text in an argument.
    if (FindCommand(word))
        return Kind::Function;
    // Finds the first character that a plain number can't have. In "10,20" that is the comma at 2,
    // and the tail "20" makes it a point; in "0x1F" it is the "x" at 1. An empty word has no such
    // character and counts as a number.
    const std::size_t mark = word.find_first_not_of("0123456789.", word.starts_with('-') ? 1 : 0);
    if (mark == word.npos)
        return Kind::Number;
    const std::string_view tail = word.substr(mark + 1);
    if ((word[mark] == '#' || word[mark] == 'x') && IsRunOf(HexDigits, tail))
        return Kind::Number;
    return word[mark] == ',' && IsRunOf(Digits, tail) ? Kind::Point : Kind::String;
}

CommandValue TMLScriptInterface::EvaluateNext(Words& words) {
    if (words.queue.empty())
        return {};
    const std::string word = std::move(words.queue.front());
    words.queue.pop_front();
    switch (ClassifyWord(word)) {
    case Kind::Number: return ReadNumber(word);
    case Kind::Point: return ReadPoint(word);
    case Kind::Function: break;
    default: return word;
    }
    // Commands read their arguments from the same `words`, so this count bounds the recursion. A
    // throw skips the decrement, which does no harm once `RunCommand` catches it and abandons the
    // line.
    if (++words.nesting > MaxNesting)
        throw GeneralException(Format("Nesting deeper than %d levels", MaxNesting));
    // `FindCommand` can't give null here, because `ClassifyWord` chose `Function` by the same
    // lookup.
    CommandValue result = (this->*FindCommand(word))(words);
    --words.nesting;
    return result;
}
