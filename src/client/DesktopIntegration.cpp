#include "client/DesktopIntegration.h"

#include "graphics/ImageBuffer.h"
#include "graphics/ImageWriters.h"
#include "util/Files.h"
#include "util/Process.h"

#include <algorithm>
#include <unistd.h>

namespace {

constexpr const char* MimeFile = "mirelab-save.xml";
constexpr const char* LinkEntry = "mirelab-tml-mlsave.desktop";
constexpr const char* FileEntry = "mirelab-tml.desktop";
constexpr const char* LargeIcon = "mirelab-save-32.png";
constexpr const char* SmallIcon = "mirelab-save-16.png";

constexpr const char* SaveType = "application/vnd.mirelab.save";
constexpr const char* LinkType = "x-scheme-handler/mlsave";

constexpr std::string_view MimeDefinition =
    "<?xml version=\"1.0\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "\t<mime-type type=\"application/vnd.mirelab.save\">\n"
    "\t\t<comment>Mirelab save</comment>\n"
    "\t\t<glob pattern=\"*.cms\"/>\n"
    "\t\t<glob pattern=\"*.stm\"/>\n"
    "\t</mime-type>\n"
    "</mime-info>\n";

std::string DesktopEntry(const std::string& type, const std::string& command) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Mirelab\n"
           "Comment=Physics sandbox game\n"
           "MimeType=" +
           type + ";\nNoDisplay=true\nExec=" + command + '\n';
}

/// A framed field in which a stream of sand falls onto a heap that stands in water.
Bytes SaveIcon(int side) {
    constexpr Rgba Night{16, 20, 32};
    constexpr Rgba Water{40, 90, 210};
    constexpr Rgba LitSand{255, 214, 140};
    constexpr Rgba ShadedSand{205, 155, 85};
    constexpr Rgba Frame{190, 195, 205};
    const int middle = side / 2;
    const int summit = side * 7 / 16;

    ImageBuffer icon(side, side);
    icon.FillRect(0, 0, side, side, Night);
    icon.FillRect(0, side * 3 / 4, side, side, Water);
    for (int y = 2; y < summit - 1; ++y)
        icon.BlendPixel(middle - y % 2, y, LitSand);
    for (int y = summit; y < side; ++y) {
        const int slope = (y - summit) * 3 / 4 + 1;
        icon.FillRect(middle - slope, y, slope, 1, LitSand);
        icon.FillRect(middle, y, slope, 1, ShadedSand);
    }
    icon.DrawRect(0, 0, side, side, Frame);
    return EncodePng(icon).value_or(Bytes());
}

bool WriteFiles(const std::string& program) {
    const auto write = [](const char* name, ByteView content) {
        return !content.empty() && WriteFileSafely(name, content);
    };
    return write(MimeFile, AsBytes(MimeDefinition)) &&
           write(LinkEntry, AsBytes(DesktopEntry(LinkType, program + " mlsave %u"))) &&
           write(FileEntry, AsBytes(DesktopEntry(SaveType, program + " open %f"))) &&
           write(LargeIcon, SaveIcon(32)) && write(SmallIcon, SaveIcon(16));
}

bool RunTools() {
    using Command = std::vector<std::string>;
    const auto installIcon = [](const char* size, const char* file) -> Command {
        return {"xdg-icon-resource",
                "install",
                "--noupdate",
                "--context",
                "mimetypes",
                "--size",
                size,
                file,
                "application-vnd.mirelab.save"};
    };
    const Command commands[] = {
        {"xdg-desktop-menu", "install", LinkEntry},
        {"xdg-mime", "install", MimeFile},
        {"xdg-desktop-menu", "install", FileEntry},
        installIcon("32", LargeIcon),
        installIcon("16", SmallIcon),
        {"xdg-icon-resource", "forceupdate"},
        {"xdg-mime", "default", FileEntry, SaveType},
        {"xdg-mime", "default", LinkEntry, LinkType},
    };
    // A desktop that cannot take the icons should still learn what opens a save.
    bool allSucceeded = true;
    for (const Command& command : commands)
        allSucceeded &= RunProgram(command);
    return allSucceeded;
}

} // namespace

bool InstallDesktopIntegration() {
    const std::optional<std::string> program = GetExecutablePath();
    if (!program)
        return false;
    const bool installed = WriteFiles(QuoteForDesktopEntry(*program)) && RunTools();
    for (const char* file : {LargeIcon, SmallIcon, MimeFile, FileEntry, LinkEntry})
        unlink(file);
    return installed;
}

std::string QuoteForDesktopEntry(std::string_view argument) {
    // The line is unescaped twice, as a value and then as a command: hence the doubled backslashes.
    std::string escaped;
    for (const char character : argument) {
        switch (character) {
        case '"':
        case '`':
        case '$': escaped += {'\\', '\\', character}; break;
        case '\\': escaped += R"(\\\\)"; break;
        case '\n': escaped += R"(\n)"; break;
        case '\r': escaped += R"(\r)"; break;
        case '\t': escaped += R"(\t)"; break;
        case '%': escaped += "%%"; break;
        default: escaped += character;
        }
    }
    constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    return argument.find_first_of(Reserved) == argument.npos ? escaped : '"' + escaped + '"';
}
