#pragma once

#include <unistd.h>
#include <utility>

/// Owns an open file, pipe or socket.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int opened) : number(opened) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() { Close(); }

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }

    /// False when the system reports an error, which for a file can be a write that was lost.
    bool Close() { return number < 0 || close(std::exchange(number, -1)) == 0; }

private:
    int number = -1;
};
