/*
 * Creates the folder with mkdtemp and enters it; the destructor returns to the previous directory
 * before deleting everything.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : previous(fs::current_path()), path(fs::temp_directory_path() / "vexel-XXXXXX") {
    // Fills in the X's within path itself, which then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    fs::current_path(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(path, ignored);
}
