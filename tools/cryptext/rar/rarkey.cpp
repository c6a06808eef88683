#include "cryptext/rar/rarkey.h"

#include "cryptext/archiveerror.h"

#include <QtEndian>
#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include <vector>

namespace zl {

namespace {

constexpr int kRounds = 0x40000;
constexpr int kIvSize = 16;
constexpr int kKeySize = 16;
constexpr int kShaBlock = 64;
constexpr int kRoundsPerBatch = 1024;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext newContext() {
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context)
        throw ArchiveError(ArchiveError::InputOutput, QStringLiteral("Не хватает памяти"));
    return context;
}

quint32 rotateLeft1(quint32 x) {
    return (x << 1) | (x >> 31);
}

} // namespace

RarKey RarKey::fromBytes(const QByteArray& key, const QByteArray& iv) {
    return RarKey(key, iv);
}

RarKey RarKey::derive(const QString& password, const QByteArray& salt) {
    QByteArray round(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        for (qsizetype i = 0; i < round.size(); i += 2)
            std::swap(round[i], round[i + 1]);
    round += salt;
    const qsizetype seedSize = round.size();
    round.append(3, '\0');

    DigestContext sha = newContext();
    DigestContext snapshot = newContext();
    EVP_DigestInit_ex(sha.get(), EVP_sha1(), nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    QByteArray iv(kIvSize, '\0');
    // The rounds are one stream to the hash, so they go to it many at a time:
    // a call for each round cost a tenth of the derivation. A batch ends where
    // the initial vector takes a byte of the hash so far.
    std::vector<char> batch(size_t(kRoundsPerBatch * round.size()));
    size_t batched = 0;
    quint64 hashed = 0;
    for (int i = 0; i < kRounds; ++i) {
        round[seedSize] = char(i);
        round[seedSize + 1] = char(i >> 8);
        round[seedSize + 2] = char(i >> 16);
        std::memcpy(batch.data() + batched, round.constData(), size_t(round.size()));
        batched += size_t(round.size());
        scrambleLikeRar29(round, seedSize, hashed);
        hashed += quint64(round.size());
        const bool ivByte = i % (kRounds / kIvSize) == 0;
        if (!ivByte && batched < batch.size())
            continue;
        EVP_DigestUpdate(sha.get(), batch.data(), batched);
        batched = 0;
        if (ivByte) {
            EVP_MD_CTX_copy_ex(snapshot.get(), sha.get());
            EVP_DigestFinal_ex(snapshot.get(), digest, nullptr);
            iv[i / (kRounds / kIvSize)] = char(digest[19]);
        }
    }
    EVP_DigestUpdate(sha.get(), batch.data(), batched);
    EVP_DigestFinal_ex(sha.get(), digest, nullptr);
    QByteArray key(kKeySize, '\0');
    for (int word = 0; word < kKeySize / 4; ++word)
        for (int b = 0; b < 4; ++b)
            key[word * 4 + b] = char(digest[word * 4 + 3 - b]);
    return RarKey(key, iv);
}

// The SHA-1 of RAR 2.9 and later hashes whole 64-byte blocks straight from
// the caller's buffer and leaves its expanded message schedule there. Only
// blocks that do not start in the hash's own buffer are hit, which happens
// once the password and salt pass 64 bytes (passwords over 28 characters);
// the damaged seed is what the next round hashes, so keys depend on it.
void RarKey::scrambleLikeRar29(QByteArray& seed, qsizetype seedSize, quint64 hashedBefore) {
    if (seedSize <= kShaBlock)
        return;
    for (qsizetype at = kShaBlock - qsizetype(hashedBefore % kShaBlock); at + kShaBlock <= seedSize;
         at += kShaBlock)
        expandBlock(seed.data() + at);
}

void RarKey::expandBlock(char* block) {
    quint32 w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = qFromBigEndian<quint32>(block + 4 * i);
    for (int t = 16; t < 80; ++t)
        w[t & 15] = rotateLeft1(w[(t - 3) & 15] ^ w[(t - 8) & 15] ^ w[(t - 14) & 15] ^ w[t & 15]);
    for (int i = 0; i < 16; ++i)
        qToLittleEndian(w[i], block + 4 * i);
}

} // namespace zl
