// Buffer-to-buffer bzip2, the compression of saves, server images and updates.
#pragma once

#include "util/Bytes.h"

struct Bzip2Result {
    int error = 0; ///< the library's code, which some messages quote; 0 is success
    Bytes data;
};

Bzip2Result Bzip2Compress(ByteView plain);

/// Fails when the stream holds more than `limit` bytes. A few bytes can hold gigabytes, so a limit
/// that comes from a file must be checked first.
Bzip2Result Bzip2Decompress(ByteView packed, std::size_t limit);
