#include "record/sha256.h"

#include <algorithm>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>
#else
#include <openssl/evp.h>
#endif

namespace destimer::record {

#ifdef _WIN32
// BCryptCreateHash and its friends rather than BCryptHash, which needs Windows 10; the provider
// is opened once a call, which costs little beside a write to the disk.
Digest Sha256(std::string_view bytes) {
  Digest digest{};
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
    throw std::runtime_error("SHA-256 is not available");
  BCRYPT_HASH_HANDLE hash = nullptr;
  bool hashed = BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
  // BCryptHashData takes at most 4 GiB a call.
  for (std::size_t done = 0; hashed && done < bytes.size();) {
    const ULONG piece = static_cast<ULONG>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
    hashed = BCRYPT_SUCCESS(BCryptHashData(
        hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data() + done)), piece, 0));
    done += piece;
  }
  hashed = hashed && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), digest.size(), 0));
  if (hash != nullptr) BCryptDestroyHash(hash);
  BCryptCloseAlgorithmProvider(algorithm, 0);
  if (!hashed) throw std::runtime_error("SHA-256 failed");
  return digest;
}
#else
Digest Sha256(std::string_view bytes) {
  Digest digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
      size != digest.size())
    throw std::runtime_error("SHA-256 failed");
  return digest;
}
#endif

std::string HexText(const Digest& digest) {
  constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * digest.size());
  for (const unsigned char byte : digest) {
    text += Digits[byte >> 4];
    text += Digits[byte & 0xF];
  }
  return text;
}

}  // namespace destimer::record
