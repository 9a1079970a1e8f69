#include "util/Text.h"

#include "util/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <regex.h>

namespace {

// <cctype> would follow the locale, which scripts can change.
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLetterOrDigit(char c) {
    return IsLower(c) || IsUpper(c) || (c >= '0' && c <= '9');
}

template <typename Change>
std::string Mapped(std::string_view text, Change change) {
    std::string mapped(text);
    std::transform(mapped.begin(), mapped.end(), mapped.begin(), change);
    return mapped;
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    return local;
}

} // namespace

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatShortDate(std::time_t when, std::time_t now) {
    const std::tm date = LocalTime(when);
    const std::tm today = LocalTime(now);
    const char* format = date.tm_year != today.tm_year   ? "%b %Y"
                         : date.tm_yday == today.tm_yday ? "%H:%M:%S"
                                                         : "%d %B";
    std::array<char, 128> text;
    return {text.data(), std::strftime(text.data(), text.size(), format, &date)};
}

std::string CleanString(std::string_view text, int maxVisualWidth, int maxLength) {
    constexpr int PixelsPerCharacter = 10;
    if (maxLength >= 0)
        text = text.substr(0, maxLength);
    if (maxVisualWidth >= 0)
        text = text.substr(0, maxVisualWidth / PixelsPerCharacter);
    return Mapped(text, [](char c) { return c >= ' ' && c <= '~' ? c : '?'; });
}

std::string CleanStringToLength(std::string_view text, int maxLength) {
    return CleanString(text, -1, maxLength);
}

std::string UrlEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || alsoKept.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += Format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

int StringToInt(const std::string& text) {
    return SaturateToInt(std::strtoll(text.c_str(), nullptr, 10));
}

std::string ToLower(std::string_view text) {
    return Mapped(text, [](char c) { return IsUpper(c) ? char(c - 'A' + 'a') : c; });
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, [](char c) { return IsLower(c) ? char(c - 'a' + 'A') : c; });
}

struct Regex::Compiled {
    regex_t expression;
};

Regex::Regex(const char* pattern) : compiled(std::make_unique<Compiled>()) {
    if (regcomp(&compiled->expression, pattern, REG_NOSUB) != 0)
        compiled.reset();
}

Regex::~Regex() {
    if (compiled)
        regfree(&compiled->expression);
}

bool Regex::Matches(const std::string& text) const {
    return compiled && regexec(&compiled->expression, text.c_str(), 0, nullptr, 0) == 0;
}
