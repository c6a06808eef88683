/*
 * Writes an attempt's results into a folder: an optional INI-style record and an HTML report, both
 * UTF-8. write creates the folder, derives one base name, and sends each file through writeFresh,
 * which writes a temporary file first and then renames it to the first free name, so an existing
 * result is never overwritten. If the report fails after the record was written, the record is
 * removed again.
 */
#include "player/attempt/resultswriter.h"

#include "platform/filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zl {
namespace {

// Every character other than a letter, digit, "-" or "_" becomes "_": "a b.c" gives "a_b_c".
QString safeName(const QString& text) {
    QString safe;
    for (const QChar c : text)
        safe += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : QChar(u'_');
    return safe;
}

// Values that begin or end with a blank or a quote are quoted, so a reader
// keeps them whole.
QString iniValue(const QString& value) {
    // Line breaks become spaces so a value stays on its key's line; an empty value stays empty and
    // unquoted.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (flat.isEmpty())
        return flat;
    const auto special = [](QChar c) { return c.isSpace() || c == u'"'; };
    if (special(flat.front()) || special(flat.back()))
        return QLatin1Char('"') + flat + QLatin1Char('"');
    return flat;
}

class IniText {
public:
    // Every line ends with CR LF.
    void section(const QString& name) {
        m_text += QLatin1Char('[') + name + QStringLiteral("]\r\n");
    }
    void key(const QString& key, const QString& value) {
        m_text += key + QLatin1Char('=') + iniValue(value) + QStringLiteral("\r\n");
    }
    void key(const QString& key, qint64 value) { this->key(key, QString::number(value)); }
    QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

QString isoTime(const QDateTime& time) {
    // Converting to a fixed offset equal to the local one makes the ISO text carry that offset
    // explicitly.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// Any status other than these two reads as finished.
QString statusWords(const QString& status) {
    if (status == u"timeout")
        return QStringLiteral("время истекло");
    if (status == u"interrupted")
        return QStringLiteral("прервано");
    return QStringLiteral("завершено");
}

// Writes the bytes under a fresh name in the folder: a file of their own is
// renamed to the first free name, so no file is ever replaced. It has the
// mode other programs give their files, so that a supervisor sharing the
// folder can read it; a write that fails says why (a full disk by name).
QString writeFresh(const QString& folder, const QString& base, const QString& extension,
                   const QByteArray& bytes, QString* error) {
    // The temporary file is created in the target folder itself, so the later rename stays within
    // one directory.
    QFile temporary;
    if (!createFreshFile(temporary, folder, QStringLiteral(".result-"))) {
        *error = temporary.errorString();
        return {};
    }
    // On a failed write the partial temporary file is removed and the error describes the failure.
    if (!writeAll(temporary, bytes)) {
        *error = writeFailure(temporary);
        temporary.remove();
        return {};
    }
    const QString temporaryName = temporary.fileName();
    // The file is closed before it is renamed.
    temporary.close();
    // Tries base+extension, then base-2 up to base-999; names that exist are skipped and a failed
    // rename moves on to the next number. When all fail, the temporary file is removed and an
    // error is set.
    for (int n = 1; n < 1000; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        const QString target = QDir(folder).filePath(base + suffix + extension);
        if (QFileInfo::exists(target))
            continue;
        if (QFile::rename(temporaryName, target))
            return target;
    }
    QFile::remove(temporaryName);
    *error = QStringLiteral("нет свободного имени файла");
    return {};
}

} // namespace

// The generic data location of the platform plus a fixed subfolder.
QString ResultsWriter::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zelanto/results");
}

QString ResultsWriter::baseName(const AttemptResult& result) {
    // Built from start time, computer name, the first respondent value cut to 40 characters (empty
    // without respondents) and the seed's low 32 bits as 8 zero-padded hex digits, e.g. seed 255
    // gives "000000ff"; safeName then replaces anything unsafe.
    const QString field = result.respondent.isEmpty() ? QString() : result.respondent.first().value;
    return safeName(QStringLiteral("%1_%2_%3_%4")
                        .arg(result.started.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")),
                             result.compName, field.left(40))
                        .arg(result.seed & 0xffffffffu, 8, 16, QLatin1Char('0')));
}

// Sections in order: Result, Respondent, Sequence with one page per position, one PositionN per
// position, then Events; numbered keys count from 1. An unvisited position gets only Page, Role,
// Group and Visits, and MatchedRows, Pointer and Right appear only for typed, pointer and choice
// pages.
QByteArray ResultsWriter::iniRecord(const AttemptResult& r) {
    IniText ini;
    ini.section(QStringLiteral("Result"));
    ini.key(QStringLiteral("Format"), 1);
    ini.key(QStringLiteral("Encoding"), QStringLiteral("UTF-8"));
    ini.key(QStringLiteral("Status"), r.status);
    ini.key(QStringLiteral("Mode"), r.mode);
    ini.key(QStringLiteral("ProjectFile"), r.projectFile);
    ini.key(QStringLiteral("ProjectSha256"), r.projectSha256);
    ini.key(QStringLiteral("TestName"), r.testName);
    ini.key(QStringLiteral("CompName"), r.compName);
    ini.key(QStringLiteral("User"), r.user);
    ini.key(QStringLiteral("Host"), r.host);
    ini.key(QStringLiteral("Started"), isoTime(r.started));
    ini.key(QStringLiteral("Finished"), isoTime(r.finished));
    ini.key(QStringLiteral("TestSeconds"), r.testSeconds);
    ini.key(QStringLiteral("TimeLimitSeconds"), r.timeLimitSeconds);
    ini.key(QStringLiteral("Seed"), QString::number(r.seed));
    ini.key(QStringLiteral("Total"), r.total);
    ini.key(QStringLiteral("Maximum"), r.maximum);
    ini.key(QStringLiteral("Percent"), r.percent);
    ini.key(QStringLiteral("Grade"), r.grade);
    ini.key(QStringLiteral("Questions"), r.questions);
    ini.key(QStringLiteral("Answered"), r.answered);
    ini.key(QStringLiteral("FullScreen"), r.fullScreen ? 1 : 0);
    ini.key(QStringLiteral("KeyboardLock"), r.keyboardLock);
    ini.section(QStringLiteral("Respondent"));
    ini.key(QStringLiteral("Count"), r.respondent.size());
    for (qsizetype i = 0; i < r.respondent.size(); ++i) {
        ini.key(QStringLiteral("Name%1").arg(i + 1), r.respondent[i].name);
        ini.key(QStringLiteral("Value%1").arg(i + 1), r.respondent[i].value);
    }
    ini.section(QStringLiteral("Sequence"));
    ini.key(QStringLiteral("Count"), r.positions.size());
    for (qsizetype i = 0; i < r.positions.size(); ++i)
        ini.key(QString::number(i + 1), r.positions[i].page);
    for (qsizetype i = 0; i < r.positions.size(); ++i) {
        const PositionResult& p = r.positions[i];
        ini.section(QStringLiteral("Position%1").arg(i + 1));
        ini.key(QStringLiteral("Page"), p.page);
        ini.key(QStringLiteral("Role"), p.role);
        ini.key(QStringLiteral("Group"), p.group);
        ini.key(QStringLiteral("Visits"), p.visits);
        if (p.visits == 0)
            continue;
        ini.key(QStringLiteral("Seconds"), p.seconds);
        ini.key(QStringLiteral("Kind"), p.kind);
        ini.key(QStringLiteral("Answer"), p.answer);
        ini.key(QStringLiteral("AnswerText"), p.answerText);
        if (p.kind == u"typed")
            ini.key(QStringLiteral("MatchedRows"), p.matchedRows);
        if (p.kind == u"pointer")
            ini.key(QStringLiteral("Pointer"), p.pointer);
        if (p.choice)
            ini.key(QStringLiteral("Right"), p.right ? 1 : 0);
        ini.key(QStringLiteral("Raw"), p.raw);
        ini.key(QStringLiteral("Score"), p.score);
        ini.key(QStringLiteral("Maximum"), p.maximum);
        ini.key(QStringLiteral("Closed"), p.closed ? 1 : 0);
    }
    ini.section(QStringLiteral("Events"));
    ini.key(QStringLiteral("Count"), r.events.size());
    for (qsizetype i = 0; i < r.events.size(); ++i)
        ini.key(QString::number(i + 1), r.events[i]);
    return ini.bytes();
}

QByteArray ResultsWriter::htmlReport(const AttemptResult& r) {
    // Every text value is HTML-escaped; the title falls back to a fixed heading when the test has
    // no name.
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString title = r.testName.isEmpty() ? QStringLiteral("Тестирование") : r.testName;
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
                       "<title>%1</title></head><body>\n<h1>%1</h1>\n<table>\n")
            .arg(e(title));
    const auto row = [&](const QString& name, const QString& value) {
        html += QStringLiteral("<tr><th align=\"left\">%1</th><td>%2</td></tr>\n")
                    .arg(e(name), e(value));
    };
    row(QStringLiteral("Состояние"), statusWords(r.status));
    row(QStringLiteral("Начало"), r.started.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    row(QStringLiteral("Окончание"), r.finished.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    row(QStringLiteral("Продолжительность, с"), QString::number(r.testSeconds));
    row(QStringLiteral("Компьютер"), r.compName);
    row(QStringLiteral("Набрано баллов"), QString::number(r.total));
    row(QStringLiteral("Максимум"), QString::number(r.maximum));
    row(QStringLiteral("Процент"), QString::number(r.percent));
    row(QStringLiteral("Оценка"), r.grade);
    for (const RespondentField& field : r.respondent)
        row(field.name, field.value);
    html += QStringLiteral("</table>\n<table border=\"1\">\n<tr><th>№</th><th>Страница</th>"
                           "<th>Группа</th><th>Ответ</th><th>Баллы</th><th>Максимум</th></tr>\n");
    for (qsizetype i = 0; i < r.positions.size(); ++i) {
        const PositionResult& p = r.positions[i];
        // The answer text is preferred, with the raw answer when it is empty.
        const QString answer = p.answerText.isEmpty() ? p.answer : p.answerText;
        // An unvisited position shows an empty score but still its maximum.
        html += QStringLiteral(
                    "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>\n")
                    .arg(i + 1)
                    .arg(p.page)
                    .arg(e(p.group), e(answer))
                    .arg(p.visits ? QString::number(p.score) : QString())
                    .arg(p.maximum);
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    return html.toUtf8();
}

QStringList ResultsWriter::write(const AttemptResult& result, const QString& folder, bool withIni,
                                 QString* error) {
    // If the folder can't be made, nothing is written.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("не удалось создать каталог %1").arg(folder);
        return {};
    }
    const QString base = baseName(result);
    QStringList written;
    // The record is written first; if it fails, the report is not attempted.
    if (withIni) {
        const QString ini =
            writeFresh(folder, base, QStringLiteral(".ini"), iniRecord(result), error);
        if (ini.isEmpty())
            return {};
        written.append(ini);
    }
    const QString html =
        writeFresh(folder, base, QStringLiteral(".html"), htmlReport(result), error);
    // A failed report removes the record written above, so the caller gets an empty list and the
    // error.
    if (html.isEmpty()) {
        for (const QString& file : written)
            QFile::remove(file);
        return {};
    }
    written.append(html);
    return written;
}

} // namespace zl
