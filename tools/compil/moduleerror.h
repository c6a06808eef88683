#pragma once

#include <QString>
#include <stdexcept>

namespace zl::compil {

// Why a compiled test could not be run, in words for the respondent.
class ModuleError : public std::runtime_error {
public:
    explicit ModuleError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zl::compil
