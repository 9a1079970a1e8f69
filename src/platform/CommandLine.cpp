/*
 * Sorts the words after the program's name into `Arguments` in one pass, so of two words of a kind
 * the later wins, until a link ends the pass.
 */
#include "platform/CommandLine.h"

#include <string_view>

Arguments ParseArguments(std::span<const char* const> words) {
    constexpr std::string_view ScalePrefix = "scale:";
    constexpr std::string_view ProxyPrefix = "proxy:";

    Arguments arguments;
    for (std::size_t index = 1; index < words.size(); ++index) {
        const std::string_view word = words[index];
        const bool hasNext = index + 1 < words.size();
        if (word.starts_with(ScalePrefix)) {
            arguments.scale = word.substr(ScalePrefix.size());
        } else if (word.starts_with(ProxyPrefix)) {
            arguments.proxy = word.substr(ProxyPrefix.size());
        } else if (word.starts_with("kiosk")) {
            // The beginning is enough here, so "kiosk:1" counts as well.
            arguments.kiosk = true;
        } else if (word == "open" && hasNext) {
            // Stepping over the value keeps the loop from reading it as a word of its own. An
            // "open" with nothing behind it is skipped.
            arguments.open = words[++index];
        } else if (word == "ddir" && hasNext) {
            arguments.ddir = words[++index];
        } else if (word == "mlsave" && hasNext) {
            // A link comes from a web page, which must not be able to add options behind it.
            arguments.mlsave = words[++index];
            break;
        }
    }
    return arguments;
}
