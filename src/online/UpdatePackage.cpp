/*
 * Turns a downloaded package into an executable and checks its publisher's signature. UnpackUpdate
 * tests the length, the magic and the announced size before it decompresses, but says nothing
 * about who made the package. That is for VerifyUpdate, which takes the unpacked bytes and the
 * offer they came with, so the caller has to run both, in this order.
 */
#include "online/UpdatePackage.h"

#include "util/Bzip2.h"
#include "util/Text.h"

#include <array>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

constexpr std::string_view Magic = "BuTT";
constexpr std::size_t HeaderSize = 8;
constexpr std::size_t SmallestPackage = 16;
/// The announced size is allocated before anything is known about who sent it.
constexpr std::uint32_t LargestExecutable = 256 << 20;

using PublicKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Verifier = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Reads from index 7 down to 4, so the last byte ends up highest: 00 00 10 00 gives 0x100000, or
// 1048576. The package must hold at least the 8 header bytes, which UnpackUpdate has checked.
std::uint32_t AnnouncedSize(ByteView package) {
    std::uint32_t size = 0;
    for (std::size_t at = HeaderSize; at-- > Magic.size();)
        size = size << 8 | package[at];
    return size;
}

Failure CannotAllocate(std::uint32_t size) {
    return {Format("Unable to allocate %u bytes of memory for decompression", size)};
}

/// Null unless the digits spell a whole key.
PublicKey ReadPublicKey(const std::string& digits) {
    std::array<unsigned char, 32> raw{};
    std::size_t length = 0;
    // More than 32 bytes do not fit the buffer and fail here. Fewer are decoded, but OpenSSL then
    // refuses the length and returns a null key.
    const bool read =
        OPENSSL_hexstr2buf_ex(raw.data(), raw.size(), &length, digits.c_str(), 0) == 1;
    return {read ? EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), length)
                 : nullptr,
            EVP_PKEY_free};
}

// The signer must build exactly the same bytes. For an offer of 2.1.40 the first line ends in
// "2.1.40", and the newline keeps the build number apart from the executable.
std::string SignedMessage(const AvailableUpdate& offer, ByteView executable) {
    return Format("Vexel %d.%d.%d\n", offer.Major, offer.Minor, offer.Build)
        .append(AsText(executable));
}

} // namespace

Result<Bytes> UnpackUpdate(ByteView package) {
    if (package.size() < SmallestPackage)
        return Failure{Format("Unsufficient data, got %zu bytes", package.size())};
    if (!AsText(package).starts_with(Magic))
        return Failure{"Invalid update format"};

    const std::uint32_t size = AnnouncedSize(package);
    if (size > LargestExecutable)
        return CannotAllocate(size);
    try {
        Bzip2Result unpacked = Bzip2Decompress(package.subspan(HeaderSize), size);
        if (unpacked.error != 0)
            return Failure{Format("Unable to decompress update: %d", unpacked.error)};
        return std::move(unpacked.data);
    } catch (const std::bad_alloc&) {
        return CannotAllocate(size);
    }
}

Result<> VerifyUpdate(const AvailableUpdate& offer, ByteView executable, ByteView signature,
                      const std::string& publicKey) {
    const PublicKey key = ReadPublicKey(publicKey);
    if (!key)
        return Failure{"This build has no publisher's key to check it with"};

    const std::string message = SignedMessage(offer, executable);
    const Verifier verifier(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest is named and the whole message is passed in one
    // call. OpenSSL returns 0 for a wrong signature and may return a negative number for other
    // errors, so only 1 counts as signed.
    if (!verifier ||
        EVP_DigestVerifyInit(verifier.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(verifier.get(), signature.data(), signature.size(),
                         AsBytes(message).data(), message.size()) != 1)
        return Failure{"The publisher has not signed it as this version"};
    return Success;
}
