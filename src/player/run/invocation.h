#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace zl {

// How the player was started.
struct Invocation {
    enum class Mode {
        Preview,     // "Test": the editor's working directory
        ProjectFile, // a project file, packed
        Choose,      // no file named: the program directory's test, or ask
    };
    Mode mode = Mode::Choose;
    QString path; // the project file, or the preview's hand-over file when given
    std::optional<std::uint64_t> seed;
    QString resultsFolder;
    QString error; // not empty: a usage error, told on standard error

    bool ok() const { return error.isEmpty(); }
};

// Reads the arguments after the program name:
// [--seed N] [--results DIR] [Test [HANDOVER] | FILE]
Invocation parseInvocation(const QStringList& arguments);

QString usageText();

} // namespace zl
