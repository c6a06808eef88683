#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

namespace zl {

// The values the "#name#" placeholders stand for at one moment.
struct PlaceholderValues {
    QDateTime now;
    int questionNumber = 0;
    int questionCount = 0;
    qint64 maxBalls = 0;
    qint64 nowBalls = 0;
    int testLimitSeconds = 0;
    qint64 testSpentSeconds = 0;
    int questionLimitSeconds = 0;
    qint64 questionSpentSeconds = 0;
    QString testName;
    QString testComment;
    QMap<QString, QString> fields; // respondent field name -> value typed
};

// "hh:mm:ss", the hours at least two digits.
QString clockText(qint64 seconds);

// Replaces every known "#name#" in the text, names matched without regard
// to case; an unknown name stays as it is.
QString substitutePlaceholders(const QString& text, const PlaceholderValues& values);

// Whether the text holds a placeholder that changes every second.
bool holdsClockPlaceholder(const QString& text);

} // namespace zl
