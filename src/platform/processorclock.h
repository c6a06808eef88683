#pragma once

#include <QString>
#include <optional>

namespace zl {

// The processor's clock in MHz as the system reports it, read from files
// rather than measured, so nothing has to run at a raised priority:
// cpufreq's highest clock of the first processor when the kernel has
// cpufreq, otherwise the "cpu MHz" line of /proc/cpuinfo. `root` stands for
// "/" (tests give a folder of their own). Nothing when neither tells.
std::optional<double> processorClockMHz(const QString& root = QStringLiteral("/"));

// The clock in a cpufreq file's text: kHz as a whole number.
std::optional<double> clockFromCpuFreq(const QString& text);
// The clock in /proc/cpuinfo's text: its first "cpu MHz" line.
std::optional<double> clockFromCpuInfo(const QString& text);

} // namespace zl
