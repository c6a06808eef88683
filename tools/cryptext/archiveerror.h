#pragma once

#include <QString>
#include <stdexcept>

namespace zl {

// A failure of the archiver, carrying the exit code that the console program
// ends with. The editor tells these codes apart, so their values are fixed:
//   0  success
//   1  usage: unknown command or switch, missing argument
//   2  damaged archive: not an archive, truncated, bad header or data checksum,
//      a format feature this archiver does not read
//   3  wrong password: the password does not open the data (or none was given
//      for an encrypted archive)
//   4  input/output failure: a file cannot be read, written or created
//   5  unsafe entry: a name is absolute, climbs out with "..", or would land
//      outside the destination through a link; nothing is written for it
//   6  the archive is locked and cannot be changed
class ArchiveError : public std::runtime_error {
public:
    enum Kind {
        Usage = 1,
        Damaged = 2,
        WrongPassword = 3,
        InputOutput = 4,
        UnsafeEntry = 5,
        Locked = 6,
    };

    ArchiveError(Kind kind, const QString& message);

    Kind kind() const { return m_kind; }
    int exitCode() const { return m_kind; }
    const QString& message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};

} // namespace zl
