#pragma once

#include <string>
#include <string_view>

/// The RFC 1321 digest as 32 lower-case hexadecimal digits. The save server's sign-in is defined in
/// terms of it; it is too weak to protect anything new.
std::string Md5Hex(std::string_view message);
