// The formats before the current one. Their body has no keys: it is one section after another, most
// of them a pass over all particles, and the version alone tells which are there.
#include "simulation/LifeTypes.h"
#include "simulation/Spectrum.h"
#include "simulation/Walls.h"
#include "simulation/elements/Registry.h"
#include "simulation/saves/ByteReader.h"
#include "simulation/saves/Encoding.h"
#include "simulation/saves/GameSave.h"
#include "simulation/saves/OldVersions.h"
#include "simulation/saves/SaveHeader.h"
#include "util/Bzip2.h"
#include "util/Point.h"
#include "util/Text.h"

#include <algorithm>
#include <optional>

namespace {

using Code = ParseException::Code;

/// The values are the codes by which the error message tells where the data ran out.
enum class Section {
    FanX = 1240,
    FanY = 1248,
    Types = 1260,
    Velocities = 1295,
    WideLife = 1312,
    NarrowLife = 1323,
    Tmp = 1338,
    Tmp2 = 1368,
    Alpha = 1384,
    Red = 1402,
    Green = 1420,
    Blue = 1438,
    Temperatures = 1458,
    Ctypes = 1500,
    SignHeader = 1605,
    SignText = 1616,
};

// An element, and the first version whose saves hold a certain byte for it.
struct StoredSince {
    int type;
    int version;
};

// The entries have to match the stored layout: with one missing, its byte would be taken for the
// next particle's and everything after it would shift. LAVA, for one, has a byte from version 34
// on.
constexpr StoredSince CtypeHolders[] = {
    {PT_CLNE, 0},  {PT_SPRK, 21}, {PT_LAVA, 34}, {PT_PCLN, 43}, {PT_PIPE, 43}, {PT_BCLN, 44},
    {PT_LIFE, 51}, {PT_PBCN, 52}, {PT_WIRE, 55}, {PT_STOR, 59}, {PT_CONV, 60},
};
constexpr StoredSince Tmp2Holders[] = {{PT_PBCN, 53}, {PT_TRON, 77}};

/// The life type that had an element id of its own, before all became LIFE.
std::optional<int> LifeTypeOfOldId(int id) {
    const auto found = std::ranges::find(LifeTypes, id, &LifeType::legacyId);
    return found == LifeTypes.end() ? std::nullopt : std::optional<int>(found - LifeTypes.begin());
}

float DefaultTemperature(int type) {
    // Built on the first call and kept, as this runs for each particle of a save without
    // temperatures.
    static const std::vector<Element> elements = BuildElementList();
    return type < std::ssize(elements) ? elements[type].Temperature : ZeroCelsius;
}

// Sets values for which an old save may hold nothing. Later sections can overwrite them: from
// version 44 on ReadTmps sets each tmp, so the 50 for COAL and FUSE lasts only in older saves.
Particle NewParticle(int type, int x, int y) {
    Particle particle{.type = type, .x = float(x), .y = float(y)};
    if (IsOneOf(type, PT_COAL, PT_FUSE))
        particle.tmp = 50;
    else if (type == PT_PHOT)
        particle.ctype = FullSpectrum;
    else if (IsOneOf(type, PT_BIZR, PT_BIZRG, PT_BIZRS))
        particle.ctype = BizarreSpectrum;
    return particle;
}

void UpgradeLiquidCrystal(Particle& crystal, int version) {
    // From version 67 on, tmp2 just copies life. Before that, life alone decides: 12 becomes life
    // 10, tmp2 10 and tmp 3; 5 stays and gets tmp 1; 0 clears all three.
    if (version > 66) {
        crystal.tmp2 = crystal.life;
    } else if (crystal.life > 9) {
        crystal.life = crystal.tmp2 = 10;
        crystal.tmp = 3;
    } else if (crystal.life > 0) {
        crystal.tmp = 1;
    } else {
        crystal.life = crystal.tmp = crystal.tmp2 = 0;
    }
}

void UpgradeParticle(Particle& particle, int version) {
    // The stored id. The tests in this method go by it even after the particle has been given
    // another type.
    const int type = particle.type;
    if (version <= 78 && type == PT_SPNG && (particle.vx != 0 || particle.vy != 0))
        particle.flags |= FLAG_MOVABLE;

    // These ids then stood for something black and solid.
    if (version <= 47 && (type == PT_EMBR || (type == PT_BRAY && particle.life == 0))) {
        particle.type = PT_DMND;
        particle.dcolour = Black.ToArgb();
    }
    if (const auto lifeType = version <= 50 ? LifeTypeOfOldId(type) : std::nullopt) {
        particle.type = PT_LIFE;
        particle.ctype = *lifeType;
    }
    // This lasts one version longer than the step above: version 51 has LIFE particles, yet its
    // cloners may still name an old id. The life type goes to tmp, because ctype now has to say
    // LIFE.
    if (version <= 51 && IsOneOf(type, PT_CLNE, PT_PCLN, PT_BCLN)) {
        if (const auto lifeType = LifeTypeOfOldId(particle.ctype)) {
            particle.ctype = PT_LIFE;
            particle.tmp = *lifeType;
        }
    }
    if (type == PT_LCRY)
        UpgradeLiquidCrystal(particle, version);
    ConvertOldSpark(particle, version);
}

// Walks the body once from front to back. ReadTypes makes the list of particles, and the sections
// after it go over that list in the same order, with nothing in the bytes to say whose value comes
// next. A step that took one byte too many or too few would therefore garble what follows.
class LegacyReader {
public:
    LegacyReader(const SaveHeader& fileHeader, ByteView bytes)
        : header(fileHeader),
          version(header.version),
          body(bytes),
          save(header.blockWidth, header.blockHeight) {}

    GameSave Read() && {
        ReadSettings();
        ReadWalls();
        ReadTypes();
        ReadVelocities();
        ReadLives();
        if (version >= 44)
            ReadTmps();
        ReadBytes(Section::Tmp2, Tmp2Holders, &Particle::tmp2);
        if (version >= 49)
            ReadDecoration();
        ReadTemperatures();
        ReadBytes(Section::Ctypes, CtypeHolders, &Particle::ctype);
        // Waits for all particle sections, because ReadBytes and ReadTemperature choose by the
        // stored type, which this can change.
        for (Particle& particle : save.particles)
            UpgradeParticle(particle, version);
        ReadSigns();
        return std::move(save);
    }

private:
    // Held by reference, so the header must outlive the reader. `version` is initialised from it
    // and has to be declared after it.
    const SaveHeader& header;
    const int version;
    ByteReader body;
    GameSave save;
    bool hasTemperatures = true;

    void Begin(Section section) {
        body.SetShortageMessage(
            Format("Not enough data at line %d in \"src/client/GameSave\"", int(section)));
    }

    void ReadSettings() {
        const int flags = header.flags;
        // Up to version 33 the flags aren't looked at. Up to 43 they are one number: 0 means
        // temperatures, 1 temperatures and legacy, more means neither. Later they are bits: 0x2A
        // in version 49 gives paused, gravity mode 2 and air mode 2.
        if (version <= 33) {
            save.legacyEnable = true;
            hasTemperatures = false;
        } else if (version <= 43) {
            save.legacyEnable = flags == 1;
            hasTemperatures = flags <= 1;
        } else {
            save.legacyEnable = flags & 0x01;
            save.paused = flags & 0x02;
            save.gravityEnable = version >= 49 && (flags & 0x80);
            if (version >= 46) {
                save.gravityMode = flags >> 2 & 0b11;
                save.airMode = flags >> 4 & 0b111;
            }
        }
    }

    int WallOf(int stored) const {
        if (stored >= 1 && stored <= 8) // these ran in the opposite order
            return 9 - stored;
        // Before version 44, an id past the current ones is dropped instead of translated.
        return stored < WallTypeCount || version >= 44 ? TranslateWall(stored) : WL_NONE;
    }

    void ReadWalls() {
        body.SetShortageMessage("Save data corrupt (missing data)");
        // Of the old ids that became a fan, this one alone came without velocities.
        constexpr int FanWithoutVelocity = 255;
        // Velocities follow the whole wall map, first x for each fan and then y, so the fans are
        // remembered in stored order.
        std::vector<ui::Point> fans;
        for (int y = 0; y < save.blockHeight; y++) {
            for (int x = 0; x < save.blockWidth; x++) {
                const int stored = body.Byte();
                save.wallMap[y][x] = WallOf(stored);
                if (save.wallMap[y][x] == WL_FAN && stored != FanWithoutVelocity)
                    fans.push_back({x, y});
            }
        }
        Begin(Section::FanX);
        for (const ui::Point fan : fans)
            save.fanMapX[fan.Y][fan.X] = FanVelocity.Decode(body.Byte());
        Begin(Section::FanY);
        for (const ui::Point fan : fans)
            save.fanMapY[fan.Y][fan.X] = FanVelocity.Decode(body.Byte());
    }

    void ReadTypes() {
        Begin(Section::Types);
        for (int y = 0; y < save.HeightInCells(); y++) {
            for (int x = 0; x < save.WidthInCells(); x++) {
                // A zero byte is an empty cell and leaves no record, so later sections hold
                // nothing for it.
                if (const int type = body.Byte())
                    save.particles.push_back(NewParticle(type, x, y));
            }
        }
    }

    void ReadVelocities() {
        Begin(Section::Velocities);
        for (Particle& particle : save.particles) {
            // A byte of 143 gives (143 - 127) / 16 = 1.
            particle.vx = ParticleVelocity.Decode(body.Byte());
            particle.vy = ParticleVelocity.Decode(body.Byte());
        }
    }

    void ReadLives() {
        const bool wide = version >= 44;
        Begin(wide ? Section::WideLife : Section::NarrowLife);
        // The narrow form goes in steps of 4 up to 1020, the wide one in steps of 1 up to 65535.
        for (Particle& particle : save.particles)
            particle.life = wide ? body.BigEndian(2) : 4 * body.Byte();
    }

    void ReadTmps() {
        Begin(Section::Tmp);
        for (Particle& particle : save.particles) {
            particle.tmp = body.BigEndian(2);
            // The type is still the stored id, as UpgradeParticle has yet to run. Old particles of
            // a life type with two states get 1 in place of 0.
            if (version <= 52 && particle.tmp == 0) {
                const auto lifeType = LifeTypeOfOldId(particle.type);
                if (lifeType && LifeTypes[*lifeType].rule.States() == 2)
                    particle.tmp = 1;
            }
            // These two versions kept in tmp what has a byte of its own from version 53 on, as
            // listed in Tmp2Holders.
            if ((version == 51 || version == 52) && particle.type == PT_PBCN)
                particle.tmp2 = std::exchange(particle.tmp, 0);
        }
    }

    /// A section with one byte for each particle of certain types.
    void ReadBytes(Section section, std::span<const StoredSince> holders, int Particle::*field) {
        Begin(section);
        for (Particle& particle : save.particles) {
            const auto holder = std::ranges::find(holders, particle.type, &StoredSince::type);
            // Other particles take no byte and keep the field as it was. In version 43, PIPE has a
            // ctype byte and BCLN doesn't.
            if (holder != holders.end() && version >= holder->version)
                particle.*field = body.Byte();
        }
    }

    void ReadDecoration() {
        for (const Section channel :
             {Section::Alpha, Section::Red, Section::Green, Section::Blue}) {
            Begin(channel);
            // Each pass moves the earlier channels up by a byte, so 255, 1, 2 and 3 end as
            // 0xFF010203.
            for (Particle& particle : save.particles)
                particle.dcolour = particle.dcolour << 8 | body.Byte();
        }
    }

    float ReadTemperature(int type) {
        // Older saves have one byte on a coarse scale: 20 means 280 here, and 780 under FucMagic
        // below.
        if (version <= 41)
            return 14 * body.Byte();
        if (header.magic == FucMagic)
            return 39 * body.Byte();
        // A pump's temperature is its setting, in whole degrees Celsius.
        return body.BigEndian(2) + (type == PT_PUMP ? 0.15f : 0);
    }

    void ReadTemperatures() {
        Begin(Section::Temperatures);
        // Without temperatures the section is absent, so no byte may be taken.
        for (Particle& particle : save.particles)
            particle.temp = hasTemperatures ? ReadTemperature(particle.type)
                                            : DefaultTemperature(particle.type);
    }

    void ReadSigns() {
        constexpr int LongestText = 254;
        // The signs may be absent altogether; then no bytes remain and the count is 0.
        for (int count = body.Remaining() ? body.Byte() : 0; count > 0; count--) {
            Begin(Section::SignHeader);
            const int x = body.LittleEndian(2);
            const int y = body.LittleEndian(2);
            const int justification = body.Byte();
            const int length = std::min<int>(body.Byte(), LongestText);
            Begin(Section::SignText);
            const std::string_view text = AsText(body.Take(length));
            // A sign past the limit has still been read, which keeps the reader in step for the
            // next one. Text ends at its first NUL, if it has one.
            if (save.signs.size() < MaxSigns)
                save.signs.emplace_back(std::string(text.substr(0, text.find('\0'))), x, y,
                                        justification);
        }
    }
};

} // namespace

GameSave GameSave::ReadLegacy(ByteView file) {
    const SaveHeader header = SaveHeader::Parse(file);
    if (header.cellSize != BlockSize || !header.FitsField())
        throw ParseException(Code::InvalidDimensions, "Save too large");
    // The body length is the file's own claim, so it is judged before the decompressor is given
    // it.
    if (!header.HasPlausibleLength())
        throw ParseException(Code::Corrupt, "Cannot allocate memory");
    const Bzip2Result body = Bzip2Decompress(file.subspan(SaveHeader::Size), header.bodyLength);
    if (body.error)
        throw ParseException(Code::Corrupt, Format("Cannot decompress: %d", body.error));
    return LegacyReader(header, body.data).Read();
}
