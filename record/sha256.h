// The one hashing function of the log: SHA-256 (FIPS 180-4) by the system's maintained
// implementation, OpenSSL's libcrypto on Linux and CNG (bcrypt.dll) on Windows. Nothing here
// hashes by itself, so a fault in the chain cannot hide in a home-made digest.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace destimer::record {

using Digest = std::array<unsigned char, 32>;

// SHA-256 of `bytes`. Throws std::runtime_error when the library fails (which it does only when
// it cannot get memory or, on Windows, the provider is missing).
Digest Sha256(std::string_view bytes);

// The digest as 64 lowercase hexadecimal digits, as the log writes it.
std::string HexText(const Digest& digest);

}  // namespace destimer::record
