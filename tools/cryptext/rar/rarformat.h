#pragma once

#include <QByteArray>
#include <QtGlobal>

// Constants of the RAR 1.5-4.x block format: every block starts with a header
// of CRC16 (low half of CRC32 over the rest of the header), type, flags and
// size; file data follows its file header.
namespace zl::rar {

inline const QByteArray kMarker("Rar!\x1a\x07\x00", 7);
inline const QByteArray kRarSignature("Rar!", 4);
// The project files carry this over the first four bytes of the marker.
inline const QByteArray kProjectSignature("Zlt2", 4);

constexpr int kBaseHeaderSize = 7;
constexpr int kMainHeaderSize = 13;
constexpr int kFileHeaderFixedSize = 32;
constexpr int kSaltSize = 8;
constexpr int kAesBlockSize = 16;

enum BlockType : quint8 {
    MainBlock = 0x73,
    FileBlock = 0x74,
    NewSubBlock = 0x7a,
    EndBlock = 0x7b,
};

enum BlockFlag : quint16 {
    SkipIfUnknown = 0x4000,
    LongBlock = 0x8000,
};

enum MainFlag : quint16 {
    VolumeArchive = 0x0001,
    LockedArchive = 0x0004,
    EncryptedHeaders = 0x0080,
};

enum FileFlag : quint16 {
    SplitBefore = 0x0001,
    SplitAfter = 0x0002,
    Encrypted = 0x0004,
    DirectoryMask = 0x00e0,
    LargeSizes = 0x0100,
    UnicodeName = 0x0200,
    HasSalt = 0x0400,
};

enum HostOs : quint8 {
    Unix = 3,
};

constexpr quint8 kStoreMethod = 0x30;
// Version 2.9 is the first whose readers know AES-128 encrypted data.
constexpr quint8 kVersionNeeded = 29;

} // namespace zl::rar
