#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A JSON value that is safe to read whatever its sender put in it: nothing throws, and a member
/// that is missing or of another kind reads as 0, false or empty. Values never change, so copies
/// are cheap and may go to other threads.
class Json {
public:
    /// Null.
    Json();
    static Json FromBool(bool flag);
    static Json FromInt(int number);
    static Json FromText(std::string_view text);
    static Json FromElements(std::span<const Json> elements);

    /// None, with the cause in `reason`, unless `text` is one JSON value of a sane depth.
    static std::optional<Json> Parse(std::string_view text, std::string* reason = nullptr);
    /// Indented with tabs. Bytes that are not UTF-8 are replaced.
    std::string Serialise() const;

    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsText() const;

    bool AsBool() const;
    double AsNumber() const;
    /// Truncated towards zero; numbers beyond an int's range saturate.
    int AsInt() const;
    std::string AsText() const;
    std::vector<Json> Elements() const;

    std::optional<Json> Find(std::string_view name) const;
    /// Null when there is no such member.
    Json operator[](std::string_view name) const { return Find(name).value_or(Json()); }
    /// A copy in which that member is `member`. Anything but an object counts as an empty one.
    [[nodiscard]] Json With(std::string_view name, const Json& member) const;

private:
    explicit Json(nlohmann::json whole);
    Json(const Json& owner, const nlohmann::json& part);

    std::shared_ptr<const nlohmann::json> value;
};
