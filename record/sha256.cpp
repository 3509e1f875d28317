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
namespace {

// CNG's hashing functions, looked up in bcrypt.dll when the first digest is asked for rather
// than imported: the window computes and shows its first page without a digest (only a log
// needs one), and loading the library and the system's cryptography behind it with the program
// delays its first frame. From the system folder only, never the program's or the current one.
struct Cng {
  decltype(&BCryptOpenAlgorithmProvider) openAlgorithmProvider = nullptr;
  decltype(&BCryptCreateHash) createHash = nullptr;
  decltype(&BCryptHashData) hashData = nullptr;
  decltype(&BCryptFinishHash) finishHash = nullptr;
  decltype(&BCryptDestroyHash) destroyHash = nullptr;
  decltype(&BCryptCloseAlgorithmProvider) closeAlgorithmProvider = nullptr;
};

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

// The functions, or nullptr when the library or one of them is missing.
const Cng* LoadCng() {
  static const Cng* const loaded = []() -> const Cng* {
    static Cng cng;
    const HMODULE library = LoadLibraryExW(L"bcrypt.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) return nullptr;
    const bool found = Find(library, "BCryptOpenAlgorithmProvider", cng.openAlgorithmProvider) &&
                       Find(library, "BCryptCreateHash", cng.createHash) &&
                       Find(library, "BCryptHashData", cng.hashData) &&
                       Find(library, "BCryptFinishHash", cng.finishHash) &&
                       Find(library, "BCryptDestroyHash", cng.destroyHash) &&
                       Find(library, "BCryptCloseAlgorithmProvider", cng.closeAlgorithmProvider);
    return found ? &cng : nullptr;
  }();
  return loaded;
}

}  // namespace

// BCryptCreateHash and its friends rather than BCryptHash, which needs Windows 10; the provider
// is opened once a call, which costs little beside a write to the disk.
Digest Sha256(std::string_view bytes) {
  Digest digest{};
  const Cng* cng = LoadCng();
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (cng == nullptr ||
      !BCRYPT_SUCCESS(cng->openAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
    throw std::runtime_error("SHA-256 is not available");
  BCRYPT_HASH_HANDLE hash = nullptr;
  bool hashed = BCRYPT_SUCCESS(cng->createHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
  // BCryptHashData takes at most 4 GiB a call.
  for (std::size_t done = 0; hashed && done < bytes.size();) {
    const ULONG piece = static_cast<ULONG>(std::min<std::size_t>(bytes.size() - done, 1U << 30));
    hashed = BCRYPT_SUCCESS(cng->hashData(
        hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data() + done)), piece, 0));
    done += piece;
  }
  hashed = hashed && BCRYPT_SUCCESS(cng->finishHash(hash, digest.data(), digest.size(), 0));
  if (hash != nullptr) cng->destroyHash(hash);
  cng->closeAlgorithmProvider(algorithm, 0);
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
