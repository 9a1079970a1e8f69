#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

/// Why an operation failed, in words for the player. A server may refuse without giving any.
struct Failure {
    std::string reason;
};

/// What an operation gave, or why it gave nothing. The reason travels with the call, so operations
/// on different threads cannot overwrite each other's.
template <class Value = std::monostate>
class [[nodiscard]] Result {
public:
    Result(Value given) : value(std::move(given)) {}
    Result(Failure failure) : error(std::move(failure.reason)) {}

    explicit operator bool() const { return value.has_value(); }
    Value& operator*() { return value.value(); }
    const Value& operator*() const { return value.value(); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }

    /// Empty after a success.
    const std::string& Error() const { return error; }

private:
    std::optional<Value> value;
    std::string error;
};

/// The success of an operation that has nothing else to give.
inline constexpr std::monostate Success;
