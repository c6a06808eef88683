#pragma once

#include <QByteArray>
#include <QString>

namespace zl {

// The AES-128 key and initial vector that RAR 3.x derives from a password
// and a salt: 0x40000 rounds of SHA-1 over the UTF-16LE password, the salt
// and a round counter.
class RarKey {
public:
    static RarKey derive(const QString& password, const QByteArray& salt);
    // A fixed key, for code that must not pay for the derivation.
    static RarKey fromBytes(const QByteArray& key, const QByteArray& iv);

    const QByteArray& key() const { return m_key; }
    const QByteArray& iv() const { return m_iv; }

private:
    RarKey(const QByteArray& key, const QByteArray& iv) : m_key(key), m_iv(iv) {}

    static void scrambleLikeRar29(QByteArray& seed, qsizetype seedSize, quint64 hashedBefore);
    static void expandBlock(char* block);

    QByteArray m_key;
    QByteArray m_iv;
};

} // namespace zl
