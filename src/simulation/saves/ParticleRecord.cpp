/*
 * Encodes and decodes one particle record so that usual values cost few bytes. FieldWriter appends
 * the fields worth storing and collects a descriptor bit for each; FieldReader uses those bits to
 * tell what follows. Both sides share the slice tables and must visit the fields in the same
 * order, because nothing but the descriptor tells where a field begins.
 */
#include "simulation/saves/ParticleRecord.h"

#include "simulation/saves/Encoding.h"

#include <cmath>

namespace {

/// A bit that widens a field counts only along with the bits for that field's lower bytes.
enum DescriptorBit : unsigned {
    WideTemperature = 1 << 0,
    HasLife = 1 << 1,
    WideLife = 1 << 2,
    HasTmp = 1 << 3,
    WideTmp = 1 << 4,
    HasCtype = 1 << 5,
    HasDecoration = 1 << 6,
    HasVelocityX = 1 << 7,
    HasVelocityY = 1 << 8,
    WideCtype = 1 << 9,
    HasTmp2 = 1 << 10,
    WideTmp2 = 1 << 11,
    FullTmp = 1 << 12,
};

/// A temperature near this one is stored as the difference, in one signed byte.
constexpr float UsualTemperature = 294.15f;
constexpr float SlowestStoredSpeed = 0.001f;

/// A run of bytes of an integer field, most significant first.
struct Slice {
    DescriptorBit bit;
    int shift;
    int size;
    std::uint32_t storedFor; ///< the slice is stored when the value has any of these bits
};

// The lowest slice is stored when any bit is set, so a wider slice never comes without those below
// it. A life of 300, 0x012C, becomes 2C and then 01, and a life of 256 still stores 00 for its low
// byte. Life and tmp2 keep their lower 16 bits.
constexpr Slice LifeSlices[] = {{HasLife, 0, 1, ~0u}, {WideLife, 8, 1, 0xFF00}};
constexpr Slice TmpSlices[] = {
    {HasTmp, 0, 1, ~0u}, {WideTmp, 8, 1, ~0xFFu}, {FullTmp, 16, 2, ~0xFFFFu}};
constexpr Slice CtypeSlices[] = {{HasCtype, 0, 1, ~0u}, {WideCtype, 8, 3, ~0xFFu}};
// Stored whole or not at all. The top byte decides, and a value whose top byte is 0 is read back
// as 0.
constexpr Slice DecorationSlices[] = {{HasDecoration, 0, 4, 0xFF000000}};
constexpr Slice Tmp2Slices[] = {{HasTmp2, 0, 1, ~0u}, {WideTmp2, 8, 1, 0xFF00}};

struct FieldWriter {
    Bytes& bytes;
    unsigned descriptor = 0;

    void Temperature(float temperature) {
        const float difference = Rounded(temperature - UsualTemperature);
        // A temperature is stored in either case. 1000 is too far from the usual one, so it sets
        // WideTemperature and becomes E8 03. A single byte of F6, which is -10, is read back as
        // 284.15.
        if (std::fabs(difference) < 127) {
            bytes.push_back(ToInt(difference));
        } else {
            descriptor |= WideTemperature;
            AppendLittleEndian(bytes, ToInt(ClampFloat(temperature, 0, 65535)), 2);
        }
    }

    void Integer(std::span<const Slice> slices, std::uint32_t value) {
        for (const Slice& slice : slices) {
            if (value & slice.storedFor) {
                descriptor |= slice.bit;
                AppendBigEndian(bytes, value >> slice.shift, slice.size);
            }
        }
    }

    void Velocity(DescriptorBit bit, float velocity) {
        // Slower speeds take no byte and are read back as 0.
        if (std::fabs(velocity) > SlowestStoredSpeed) {
            descriptor |= bit;
            bytes.push_back(ParticleVelocity.Encode(velocity));
        }
    }
};

struct FieldReader {
    ByteReader& bytes;
    unsigned descriptor;

    float Temperature() {
        if (descriptor & WideTemperature)
            return bytes.LittleEndian(2);
        return std::int8_t(bytes.Byte()) + UsualTemperature;
    }

    std::uint32_t Integer(std::span<const Slice> slices) {
        std::uint32_t value = 0;
        for (const Slice& slice : slices) {
            if (!(descriptor & slice.bit))
                break;
            value |= bytes.BigEndian(slice.size) << slice.shift;
        }
        return value;
    }

    float Velocity(DescriptorBit bit) {
        return descriptor & bit ? ParticleVelocity.Decode(bytes.Byte()) : 0;
    }
};

} // namespace

void AppendParticleRecord(Bytes& section, const Particle& particle) {
    section.push_back(particle.type);
    // An index rather than a pointer, since appending the fields can move the storage. The two
    // bytes are filled in once the fields have set their bits.
    const std::size_t descriptorAt = section.size();
    section.resize(descriptorAt + 2);

    FieldWriter fields{section};
    fields.Temperature(particle.temp);
    fields.Integer(LifeSlices, particle.life);
    fields.Integer(TmpSlices, particle.tmp);
    fields.Integer(CtypeSlices, particle.ctype);
    fields.Integer(DecorationSlices, particle.dcolour);
    fields.Velocity(HasVelocityX, particle.vx);
    fields.Velocity(HasVelocityY, particle.vy);
    fields.Integer(Tmp2Slices, particle.tmp2);

    // Low byte first, as ReadParticleRecord expects it.
    section[descriptorAt] = fields.descriptor;
    section[descriptorAt + 1] = fields.descriptor >> 8;
}

Particle ReadParticleRecord(ByteReader& section) {
    Particle particle{};
    particle.type = section.Byte();

    FieldReader fields{section, section.LittleEndian(2)};
    particle.temp = fields.Temperature();
    particle.life = fields.Integer(LifeSlices);
    particle.tmp = fields.Integer(TmpSlices);
    particle.ctype = fields.Integer(CtypeSlices);
    particle.dcolour = fields.Integer(DecorationSlices);
    particle.vx = fields.Velocity(HasVelocityX);
    particle.vy = fields.Velocity(HasVelocityY);
    particle.tmp2 = fields.Integer(Tmp2Slices);
    return particle;
}
