#include "client/Preferences.h"

#include "util/Files.h"
#include "util/Text.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr const char* FileName = "vexel.pref";

/// Empty components are dropped.
std::vector<std::string_view> SplitPrefPath(std::string_view path) {
    std::vector<std::string_view> components;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

Json AssignPrefPath(const Json& parent, std::span<const std::string_view> path, const Json& value) {
    if (path.empty())
        return value;
    return parent.With(path[0], AssignPrefPath(parent[path[0]], path.subspan(1), value));
}

std::string ToHexadecimal(unsigned number) {
    return Format("%x", number);
}

unsigned FromHexadecimal(std::string_view text, unsigned fallback) {
    unsigned number = fallback;
    std::from_chars(text.data(), text.data() + text.size(), number, 16);
    return number;
}

Json ReadTree() {
    const Bytes content = ReadWholeFile(FileName).value_or(Bytes());
    if (content.empty())
        return {};
    std::string reason;
    const auto tree = Json::Parse(AsText(content), &reason);
    if (!tree)
        std::fprintf(stderr, "Error: Could not read data from prefs: %s\n", reason.c_str());
    return tree.value_or(Json());
}

} // namespace

Preferences::Preferences() : tree(ReadTree()) {}

std::optional<Json> Preferences::LookUp(std::string_view path) const {
    const std::lock_guard lock(mutex);
    std::optional<Json> value = tree;
    for (const std::string_view name : SplitPrefPath(path))
        if (value)
            value = value->Find(name);
    return value;
}

bool Preferences::ReadBool(std::string_view path, bool fallback) const {
    const auto value = LookUp(path);
    return value ? value->AsBool() : fallback;
}

std::string Preferences::ReadString(std::string_view path, std::string_view fallback) const {
    const auto value = LookUp(path);
    return value ? value->AsText() : std::string(fallback);
}

unsigned Preferences::ReadUnsigned(std::string_view path, unsigned fallback) const {
    return FromHexadecimal(ReadString(path, ""), fallback);
}

std::vector<std::string> Preferences::ReadStringList(std::string_view path) const {
    std::vector<std::string> texts;
    for (const Json& element : LookUp(path).value_or(Json()).Elements())
        texts.push_back(element.AsText());
    return texts;
}

std::vector<unsigned> Preferences::ReadUnsignedList(std::string_view path) const {
    std::vector<unsigned> numbers;
    for (const std::string& text : ReadStringList(path))
        numbers.push_back(FromHexadecimal(text, 0));
    return numbers;
}

void Preferences::Store(std::string_view path, const Json& value) {
    const auto components = SplitPrefPath(path);
    const std::lock_guard lock(mutex);
    if (!components.empty())
        tree = AssignPrefPath(tree, components, value);
}

void Preferences::Store(std::string_view path, bool flag) {
    Store(path, Json::FromBool(flag));
}

void Preferences::Store(std::string_view path, std::string_view text) {
    Store(path, Json::FromText(text));
}

void Preferences::Store(std::string_view path, unsigned number) {
    Store(path, ToHexadecimal(number));
}

void Preferences::Store(std::string_view path, const std::vector<std::string>& texts) {
    std::vector<Json> elements;
    elements.reserve(texts.size());
    for (const std::string& text : texts)
        elements.push_back(Json::FromText(text));
    Store(path, Json::FromElements(elements));
}

void Preferences::Store(std::string_view path, const std::vector<unsigned>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const unsigned number : numbers)
        texts.push_back(ToHexadecimal(number));
    Store(path, texts);
}

bool Preferences::Save() const {
    const std::lock_guard lock(mutex);
    // The tree holds the session key.
    return WriteFileSafely(FileName, AsBytes(tree.Serialise() + '\n'), FileAccess::OwnerOnly);
}
