#pragma once

#include "util/Point.h"

#include <stdexcept>
#include <string>
#include <variant>

/// A mistake in a "!" line. Its text is the console's answer.
struct GeneralException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value of the console's command language. By default it is that of a missing word.
class CommandValue {
public:
    /// `Function` is a kind of word only: no value has it.
    enum class Kind { Number, Point, String, Null, Function };

    CommandValue() : value(std::monostate()) {}
    CommandValue(int number) : value(number) {}
    CommandValue(ui::Point point) : value(point) {}
    CommandValue(std::string text) : value(std::move(text)) {}

    Kind GetKind() const { return Kind(value.index()); }

    // These throw `InvalidConversionException` for another kind, except that a number has a text.
    int ToNumber() const;
    ui::Point ToPoint() const;
    std::string ToString() const;

private:
    void Require(Kind wanted) const;

    std::variant<int, ui::Point, std::string, std::monostate> value; ///< in the order of `Kind`
};

struct InvalidConversionException : GeneralException {
    InvalidConversionException(CommandValue::Kind from, CommandValue::Kind to);
};
