#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Element;
struct Particle;

enum class FieldKind {
    ParticleInt, ///< an int for which an element's name may be given
    Colour,
    Int,
    UInt,
    Float,
    String,
    SignedByte,
    UnsignedByte,
};

/// One field of `Particle` or of `Element`, to be reached by name. Pass it only the kind of record
/// from whose table it came.
struct FieldDescriptor {
    std::string_view name;
    FieldKind kind;
    std::size_t offset; ///< bytes

    // Any kind but `String`. All 32-bit integers read as signed.
    double Get(const Particle& particle) const { return Read(&particle); }
    double Get(const Element& element) const { return Read(&element); }

    // Any kind but `String`. An integer field takes the low bits of the truncated value.
    void Set(Particle& particle, double value) const { Write(&particle, value); }
    void Set(Element& element, double value) const { Write(&element, value); }

    /// Kind `String` only.
    std::string& Text(Element& element) const;

private:
    double Read(const void* record) const;
    void Write(void* record, double value) const;
};

/// Null when the table has no field of exactly that name.
const FieldDescriptor* FindField(std::span<const FieldDescriptor> table, std::string_view name);

/// What an integer field keeps of a number. What is not finite gives 0.
std::uint32_t LowBits(double value);
