#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zl {

// One position of the attempt as the results tell it.
struct PositionResult {
    int page = 0;
    QString role;  // start | question | description | final
    QString group; // empty when ungrouped
    int visits = 0;
    qint64 seconds = 0;
    QString kind; // none | plain | checked | numbered | typed | pointer
    QString answer;
    QString answerText;
    QString matchedRows; // typed pages
    QString pointer;     // pointer pages: the section hit, or -1
    bool choice = false;
    bool right = false;
    qint64 raw = 0;
    qint64 score = 0;
    qint64 maximum = 0;
    bool closed = false;
};

struct RespondentField {
    QString name;
    QString value;
};

// What one attempt leaves behind.
struct AttemptResult {
    QString status; // completed | timeout | interrupted
    QString mode;   // project | compiled
    QString projectFile;
    QString projectSha256;
    QString testName;
    QString compName;
    QString user;
    QString host;
    QDateTime started;
    QDateTime finished;
    qint64 testSeconds = 0;
    qint64 timeLimitSeconds = 0;
    std::uint64_t seed = 0;
    qint64 total = 0;
    qint64 maximum = 0;
    int percent = 0;
    QString grade;
    int questions = 0;
    int answered = 0;
    bool fullScreen = false;
    QString keyboardLock; // off | granted | unavailable
    QList<RespondentField> respondent;
    QList<PositionResult> positions;
    QStringList events;
};

// The INI record and the HTML report of an attempt, beside each other.
class ResultsWriter {
public:
    // The file name without extension: date, time, computer, first field
    // and seed, made safe for any file system.
    static QString baseName(const AttemptResult& result);
    static QByteArray iniRecord(const AttemptResult& result);
    static QByteArray htmlReport(const AttemptResult& result);

    // Writes both files (the INI only when asked) into the folder, made
    // when missing, never over an existing file. Returns the files written,
    // or an empty list and the reason in `error`.
    static QStringList write(const AttemptResult& result, const QString& folder, bool withIni,
                             QString* error);

    // The user's own results folder.
    static QString defaultFolder();
};

} // namespace zl
