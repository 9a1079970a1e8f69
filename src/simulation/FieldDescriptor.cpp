/*
 * Gives access by name to the fields of particles and elements, with `double` as the common type
 * for numbers. A caller takes a table from `DescribeFields`, finds an entry with `FindField`, and
 * uses its `Get` or `Set`, which end in `Read` and `Write` here. These add the entry's offset to
 * the record's address and let its kind decide how many bytes to touch and how to interpret them.
 * Strings go through `Text` instead. The tables are constant, so pointers to their entries stay
 * valid.
 */
#include "simulation/FieldDescriptor.h"

#include "simulation/Element.h"
#include "simulation/Particle.h"

#include <cmath>
#include <cstring>

namespace {

using enum FieldKind;

// Each kind must agree with the member's real type, since nothing checks it later: a float listed
// as Int would have its bits read as a whole number.
constexpr FieldDescriptor ParticleFields[] = {
    {"type", ParticleInt, offsetof(Particle, type)},
    {"life", ParticleInt, offsetof(Particle, life)},
    {"ctype", ParticleInt, offsetof(Particle, ctype)},
    {"x", Float, offsetof(Particle, x)},
    {"y", Float, offsetof(Particle, y)},
    {"vx", Float, offsetof(Particle, vx)},
    {"vy", Float, offsetof(Particle, vy)},
    {"temp", Float, offsetof(Particle, temp)},
    {"flags", UInt, offsetof(Particle, flags)},
    {"tmp", Int, offsetof(Particle, tmp)},
    {"tmp2", Int, offsetof(Particle, tmp2)},
    {"dcolour", UInt, offsetof(Particle, dcolour)},
};

// Both spellings of the colour lead to the same offset, so a write through one is seen through the
// other.
constexpr FieldDescriptor ElementFields[] = {
    {"Name", String, offsetof(Element, Name)},
    {"Colour", Colour, offsetof(Element, Colour)},
    {"Color", Colour, offsetof(Element, Colour)},
    {"MenuVisible", Int, offsetof(Element, MenuVisible)},
    {"MenuSection", Int, offsetof(Element, MenuSection)},
    {"Advection", Float, offsetof(Element, Advection)},
    {"AirDrag", Float, offsetof(Element, AirDrag)},
    {"AirLoss", Float, offsetof(Element, AirLoss)},
    {"Loss", Float, offsetof(Element, Loss)},
    {"Collision", Float, offsetof(Element, Collision)},
    {"Gravity", Float, offsetof(Element, Gravity)},
    {"Diffusion", Float, offsetof(Element, Diffusion)},
    {"HotAir", Float, offsetof(Element, HotAir)},
    {"Falldown", Int, offsetof(Element, Falldown)},
    {"Flammable", Int, offsetof(Element, Flammable)},
    {"Explosive", Int, offsetof(Element, Explosive)},
    {"Meltable", Int, offsetof(Element, Meltable)},
    {"Hardness", Int, offsetof(Element, Hardness)},
    {"Weight", Int, offsetof(Element, Weight)},
    {"Temperature", Float, offsetof(Element, Temperature)},
    {"HeatConduct", UnsignedByte, offsetof(Element, HeatConduct)},
    {"Description", String, offsetof(Element, Description)},
    {"State", SignedByte, offsetof(Element, State)},
    {"Properties", Int, offsetof(Element, Properties)},
    {"LowPressure", Float, offsetof(Element, LowPressure)},
    {"LowPressureTransition", Int, offsetof(Element, LowPressureTransition)},
    {"HighPressure", Float, offsetof(Element, HighPressure)},
    {"HighPressureTransition", Int, offsetof(Element, HighPressureTransition)},
    {"LowTemperature", Float, offsetof(Element, LowTemperature)},
    {"LowTemperatureTransition", Int, offsetof(Element, LowTemperatureTransition)},
    {"HighTemperature", Float, offsetof(Element, HighTemperature)},
    {"HighTemperatureTransition", Int, offsetof(Element, HighTemperatureTransition)},
};

// Copying the bytes avoids reading a field through a pointer of an unrelated type, which the
// language does not allow.
template <typename T>
T Load(const std::byte* field) {
    T value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

// Writes exactly as many bytes as `T` has. The caller must narrow the value to the field's width
// first, or the neighbouring fields are overwritten.
template <typename T>
void Store(std::byte* field, T value) {
    std::memcpy(field, &value, sizeof value);
}

} // namespace

std::uint32_t LowBits(double value) {
    if (!std::isfinite(value))
        return 0;
    // Converting a double that is out of range is undefined, so `fmod` first brings it within 2^32
    // of zero, which fits 64 bits. The last cast then wraps: -1.5 becomes -1 and then 0xFFFFFFFF,
    // and 2^32 + 2 becomes 2.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

std::span<const FieldDescriptor> Particle::DescribeFields() {
    return ParticleFields;
}

std::span<const FieldDescriptor> Element::DescribeFields() {
    return ElementFields;
}

const FieldDescriptor* FindField(std::span<const FieldDescriptor> table, std::string_view name) {
    for (const FieldDescriptor& field : table) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

// Refers to the element's own string, so assigning to the result changes the element.
std::string& FieldDescriptor::Text(Element& element) const {
    return *reinterpret_cast<std::string*>(reinterpret_cast<std::byte*>(&element) + offset);
}

double FieldDescriptor::Read(const void* record) const {
    const std::byte* field = static_cast<const std::byte*>(record) + offset;
    switch (kind) {
    case String: return 0;
    case Float: return Load<float>(field);
    case SignedByte: return Load<std::int8_t>(field);
    case UnsignedByte: return Load<std::uint8_t>(field);
    // Also serves UInt and Colour: 0xFFFFFFFF reads as -1, and writing -1 restores the same bits.
    default: return Load<std::int32_t>(field);
    }
}

void FieldDescriptor::Write(void* record, double value) const {
    std::byte* field = static_cast<std::byte*>(record) + offset;
    switch (kind) {
    case String: break;
    case Float: Store(field, static_cast<float>(value)); break;
    case SignedByte:
    // Both byte kinds keep the low eight bits, and only reading tells them apart: -1 is stored as
    // 0xFF, which reads back as -1 or 255. 300 is stored as 44.
    case UnsignedByte: Store(field, static_cast<std::uint8_t>(LowBits(value))); break;
    default: Store(field, LowBits(value));
    }
}
