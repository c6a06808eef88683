#pragma once

#include <QtGlobal>
#include <memory>

struct evp_cipher_ctx_st;

namespace zl {

class RarKey;

// AES-128 in CBC mode over a stream of whole 16-byte blocks, in place; the
// chaining carries over from one call to the next.
class AesCbc {
public:
    enum Direction { Encrypt, Decrypt };

    AesCbc(Direction direction, const RarKey& key);
    ~AesCbc();
    AesCbc(const AesCbc&) = delete;
    AesCbc& operator=(const AesCbc&) = delete;

    void process(char* data, qsizetype size);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_context;
};

} // namespace zl
