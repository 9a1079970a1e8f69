#pragma once

#include <string>

/// An empty folder that is the working directory for as long as this object lives. The program
/// names all its files relative to the working directory, so a test's files end up in here.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string previous;
    std::string path;
};
