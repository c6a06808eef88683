/*
 * Wraps an OpenSSL cipher context set up once for AES-128-CBC in one direction. process() may then
 * be called any number of times, and the context carries the chaining from one call's last block
 * into the next call's first.
 */
#include "cryptext/rar/aescbc.h"

#include "cryptext/archiveerror.h"
#include "cryptext/rar/rarkey.h"

#include <openssl/evp.h>

namespace zl {

namespace {
[[noreturn]] void fail() {
    throw ArchiveError(ArchiveError::InputOutput, QStringLiteral("Ошибка шифрования"));
}
} // namespace

AesCbc::AesCbc(Direction direction, const RarKey& key)
    : m_context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) {
    const auto* k = reinterpret_cast<const unsigned char*>(key.key().constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(key.iv().constData());
    // Key and IV must each be exactly 16 bytes. A null context, a wrong length or a failed init
    // throws before any data is touched.
    if (!m_context || key.key().size() != 16 || key.iv().size() != 16 ||
        !EVP_CipherInit_ex(m_context.get(), EVP_aes_128_cbc(), nullptr, k, iv,
                           direction == Encrypt))
        fail();
    // With padding off, an update over whole blocks outputs exactly as many bytes as it takes, and
    // process() relies on that.
    EVP_CIPHER_CTX_set_padding(m_context.get(), 0);
}

AesCbc::~AesCbc() = default;

void AesCbc::process(char* data, qsizetype size) {
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    int written = 0;
    // Example: 32 bytes in gives 32 written; 20 bytes throws before the cipher is called.
    if (size % 16 != 0 || !EVP_CipherUpdate(m_context.get(), bytes, &written, bytes, int(size)) ||
        written != size)
        fail();
}

} // namespace zl
