/*
 * Gives a command the plain value it asks for, or throws a GeneralException whose text names the
 * kind found and the kind wanted. Require guards the direct reads, so std::get is reached only
 * with the right alternative.
 */
#include "scripting/CommandValue.h"

namespace {

std::string NameOf(CommandValue::Kind kind) {
    constexpr const char* Names[] = {"Number", "Point", "String", "Null", "Function"};
    return Names[int(kind)];
}

} // namespace

InvalidConversionException::InvalidConversionException(CommandValue::Kind from,
                                                       CommandValue::Kind to)
    : GeneralException("Invalid conversion from " + NameOf(from) + " to " + NameOf(to)) {}

int CommandValue::ToNumber() const {
    Require(Kind::Number);
    return std::get<int>(value);
}

ui::Point CommandValue::ToPoint() const {
    Require(Kind::Point);
    return std::get<ui::Point>(value);
}

std::string CommandValue::ToString() const {
    // Only this way is a number converted: 42 gives "42", while a point or a missing word throws.
    if (GetKind() == Kind::Number)
        return std::to_string(ToNumber());
    Require(Kind::String);
    return std::get<std::string>(value);
}

void CommandValue::Require(Kind wanted) const {
    if (GetKind() != wanted)
        throw InvalidConversionException(GetKind(), wanted);
}
