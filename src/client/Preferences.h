#pragma once

#include "client/Json.h"

#include <mutex>

/// The settings that outlive a run, kept in "vexel.pref" and addressed by dotted paths such as
/// "Renderer.ColourMode". Whole numbers are stored as hexadecimal text. Any thread may use it.
class Preferences {
public:
    /// Reads the file. One that is not JSON is reported and counts as empty.
    Preferences();

    std::optional<Json> LookUp(std::string_view path) const;

    /// `fallback` stands in for a missing entry; one of another kind reads as false or empty.
    bool ReadBool(std::string_view path, bool fallback) const;
    std::string ReadString(std::string_view path, std::string_view fallback) const;
    /// `fallback` stands in for anything but hexadecimal text.
    unsigned ReadUnsigned(std::string_view path, unsigned fallback) const;
    std::vector<std::string> ReadStringList(std::string_view path) const;
    std::vector<unsigned> ReadUnsignedList(std::string_view path) const;

    /// Whatever lies along `path` and is not an object is replaced by one.
    void Store(std::string_view path, const Json& value);
    void Store(std::string_view path, bool flag);
    void Store(std::string_view path, std::string_view text);
    void Store(std::string_view path, const char* text) { Store(path, std::string_view(text)); }
    void Store(std::string_view path, unsigned number);
    void Store(std::string_view path, int number) { Store(path, static_cast<unsigned>(number)); }
    void Store(std::string_view path, const std::vector<std::string>& texts);
    void Store(std::string_view path, const std::vector<unsigned>& numbers);

    /// Only this changes the file. On failure the file stays as it was.
    [[nodiscard]] bool Save() const;

private:
    mutable std::mutex mutex;
    Json tree;
};
