// Formatting, cleaning and matching of byte strings.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// The time of day for today, day and month for this year, otherwise month and year.
std::string FormatShortDate(std::time_t when, std::time_t now = std::time(nullptr));

/// A copy with '?' for every unprintable byte, cut to `maxLength` bytes and to `maxVisualWidth`
/// pixels at ten a character. A limit of -1 is no limit.
std::string CleanString(std::string_view text, int maxVisualWidth, int maxLength);
std::string CleanStringToLength(std::string_view text, int maxLength);

/// Percent-encodes every byte but ASCII letters, digits and those in `alsoKept`.
std::string UrlEncode(std::string_view text, std::string_view alsoKept = "");

/// The decimal number that `text` begins with, after any blanks; otherwise 0. It saturates.
int StringToInt(const std::string& text);

/// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A POSIX basic regular expression, compiled once.
class Regex {
public:
    explicit Regex(const char* pattern);
    ~Regex();

    /// Whether it matches somewhere in `text`. A pattern that did not compile matches nothing.
    bool Matches(const std::string& text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
};
