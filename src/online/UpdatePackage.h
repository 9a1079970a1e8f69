// Reading and checking what scripts/pack-update makes.
#pragma once

#include "client/AvailableUpdate.h"
#include "client/Result.h"
#include "util/Bytes.h"

/// The executable in a package: "BuTT", its size in four bytes from the lowest, and a bzip2 stream.
Result<Bytes> UnpackUpdate(ByteView package);

/// Whether the holder of the Ed25519 key `publicKey`, in hexadecimal, has signed `executable` as
/// the very version on offer. An old release therefore cannot pass for a new one.
Result<> VerifyUpdate(const AvailableUpdate& offer, ByteView executable, ByteView signature,
                      const std::string& publicKey);
