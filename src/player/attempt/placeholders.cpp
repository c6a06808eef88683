/*
 * Expands "#name#" placeholders in page text from one snapshot of attempt values.
 * substitutePlaceholders scans the text with a single pattern, asks valueOf for each name, and
 * copies unknown names through unchanged. valueOf compares the lowercased name with the built-in
 * names first and the respondent's fields after; clockText formats second counts for it, and
 * holdsClockPlaceholder tells whether a text needs refreshing every second.
 */
#include "player/attempt/placeholders.h"

#include <QRegularExpression>
#include <optional>

namespace zl {
namespace {

// Built-in names win over a respondent field of the same name; among fields, the first in the
// map's key order whose lowercase form matches is used, and any other name gives nullopt.
std::optional<QString> valueOf(const QString& name, const PlaceholderValues& v) {
    const QString key = name.toLower();
    const QDate date = v.now.date();
    const QTime time = v.now.time();
    if (key == u"realdateddmmyyyy")
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    if (key == u"realdateddmmyy")
        return date.toString(QStringLiteral("dd.MM.yy"));
    if (key == u"realdatedd")
        return date.toString(QStringLiteral("dd"));
    if (key == u"realdatemm")
        return date.toString(QStringLiteral("MM"));
    if (key == u"realdateyy")
        return date.toString(QStringLiteral("yy"));
    if (key == u"realdateyyyy")
        return date.toString(QStringLiteral("yyyy"));
    if (key == u"realtimehhmmss")
        return time.toString(QStringLiteral("HH:mm:ss"));
    if (key == u"realtimehhmm")
        return time.toString(QStringLiteral("HH:mm"));
    if (key == u"numberofquestion")
        return QString::number(v.questionNumber);
    if (key == u"countallquestions")
        return QString::number(v.questionCount);
    if (key == u"maxballs")
        return QString::number(v.maxBalls);
    if (key == u"nowballs")
        return QString::number(v.nowBalls);
    if (key == u"timetotest")
        return clockText(v.testLimitSeconds);
    if (key == u"timetotests")
        return QString::number(v.testLimitSeconds);
    if (key == u"timetotestdown")
        return clockText(v.testSpentSeconds);
    if (key == u"timetotestsdown")
        return QString::number(v.testSpentSeconds);
    if (key == u"timetoquestion")
        return clockText(v.questionLimitSeconds);
    if (key == u"timetoquestions")
        return QString::number(v.questionLimitSeconds);
    if (key == u"timetoquestiondown")
        return clockText(v.questionSpentSeconds);
    if (key == u"timetoquestionsdown")
        return QString::number(v.questionSpentSeconds);
    if (key == u"testname")
        return v.testName;
    if (key == u"testcomment")
        return v.testComment;
    for (auto field = v.fields.cbegin(); field != v.fields.cend(); ++field) {
        if (field.key().toLower() == key)
            return field.value();
    }
    return std::nullopt;
}

const QRegularExpression& placeholderPattern() {
    // A name can't hold "#" or a line break, so a placeholder never spans lines; the pattern is
    // compiled once.
    static const QRegularExpression pattern(QStringLiteral("#([^#\\r\\n]+)#"));
    return pattern;
}

} // namespace

// Negative counts become zero and hours are not wrapped: 90061 seconds gives "25:01:01".
QString clockText(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString substitutePlaceholders(const QString& text, const PlaceholderValues& values) {
    if (!text.contains(QLatin1Char('#')))
        return text;
    QString result;
    qsizetype from = 0;
    while (from < text.size()) {
        const QRegularExpressionMatch match = placeholderPattern().match(text, from);
        if (!match.hasMatch())
            break;
        const std::optional<QString> value = valueOf(match.captured(1), values);
        // Only the name and its opening "#" are copied, so the scan resumes at the closing "#": in
        // "#x#name#" with x unknown, "#x" is copied and "#name#" still matches.
        if (!value) {
            // The closing "#" may open the next placeholder.
            result += text.mid(from, match.capturedEnd(1) - from);
            from = match.capturedEnd(1);
            continue;
        }
        result += text.mid(from, match.capturedStart() - from) + *value;
        from = match.capturedEnd();
    }
    // Whatever follows the last match, or the whole rest after a failed search, is kept as it is.
    return result + text.mid(from);
}

bool holdsClockPlaceholder(const QString& text) {
    // Matches by prefix in any case, so any name beginning with one of these words counts, such as
    // "#TimeToQuestionsDown#".
    static const QRegularExpression clock(
        QStringLiteral("#(realtime|timetotest|timetoquestion)\\w*#"),
        QRegularExpression::CaseInsensitiveOption);
    return text.contains(clock);
}

} // namespace zl
