/*
 * Reads the processor clock from system files: the cpufreq maximum of cpu0, in kHz, turned into
 * MHz, or else the first "cpu MHz" line of cpuinfo. Both parsers take plain text, so they can be
 * fed text directly.
 */
#include "platform/processorclock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zl {
namespace {

// Files under /proc and /sys report no size: they are read to their end.
QString fileText(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives empty text, which the parsers turn into nothing.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

std::optional<double> positive(double value, bool ok) {
    // Rejects both unparsable text and values of zero or below, so a cpufreq file reading 0 falls
    // through to cpuinfo.
    return ok && value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<double> clockFromCpuFreq(const QString& text) {
    bool ok = false;
    const qlonglong kHz = text.trimmed().toLongLong(&ok);
    // For example "3600000\n" is 3600000 kHz, which gives 3600.0 MHz.
    return positive(double(kHz) / 1000.0, ok);
}

std::optional<double> clockFromCpuInfo(const QString& text) {
    // MultilineOption lets ^ and $ match at each line, so the first such line anywhere in the file
    // matches; "cpu MHz\t\t: 2400.000" gives 2400.
    static const QRegularExpression line(QStringLiteral("^cpu MHz\\s*:\\s*(\\S+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double mhz = match.captured(1).toDouble(&ok);
    return positive(mhz, ok);
}

std::optional<double> processorClockMHz(const QString& root) {
    const QDir system(root);
    if (const std::optional<double> mhz = clockFromCpuFreq(fileText(system.filePath(
            QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")))))
        return mhz;
    return clockFromCpuInfo(fileText(system.filePath(QStringLiteral("proc/cpuinfo"))));
}

} // namespace zl
