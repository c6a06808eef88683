/*
 * Checks for a newer build. start fetches the version file with a size limit, versionFromAnswer
 * turns the answer into a number or nothing, and report tells the author through the dialog
 * service and then emits finished. When the number exceeds the installed build and the author
 * answers yes, offerUpdateRequest opens a mail to the support address, or explains why it cannot.
 */
#include "shell/updatecheck.h"

#include "platform/gui/dialogservice.h"
#include "shell/webendpoints.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QWidget>

namespace zl {

std::optional<qint64> versionFromAnswer(const WebAnswer& answer) {
    if (!answer.complete || answer.httpStatus != 200 || answer.body.size() > kVersionAnswerLimit)
        return std::nullopt;
    // Up to 18 digits always fit the number.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,18}$"));
    // trimmed drops blanks and line ends around the number. Latin-1 maps each byte to one
    // character, so the pattern sees every byte of the body.
    const QString text = QString::fromLatin1(answer.body.trimmed());
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

UpdateCheck::UpdateCheck(QWidget* window) : QObject(window), m_window(window) {}

void UpdateCheck::start(const QUrl& versionFile, const QString& supportMail) {
    m_supportMail = supportMail;
    // m_fetch is a member of this object and drops its running request when destroyed, so this
    // callback is not called after the check is gone.
    m_fetch.get(versionFile, kVersionAnswerLimit,
                [this](const WebAnswer& answer) { report(versionFromAnswer(answer)); });
}

void UpdateCheck::report(std::optional<qint64> newest) {
    DialogService& dialogs = DialogService::instance();
    if (!newest)
        dialogs.information(m_window, kCannotConnect);
    else if (*newest <= kInstalledVersion)
        dialogs.information(m_window, kNoNewerVersion);
    else if (dialogs.question(m_window, kNewerVersionQuestion, MessageButtons::YesNo) ==
             Answer::Yes)
        offerUpdateRequest();
    // Emitted after any dialog has returned, including when the author answers No.
    emit finished();
}

void UpdateCheck::offerUpdateRequest() {
    DialogService& dialogs = DialogService::instance();
    if (m_supportMail.trimmed().isEmpty())
        dialogs.information(m_window, kNoSupportMail);
    else if (!QDesktopServices::openUrl(updateRequestMail(m_supportMail, kInstalledVersion)))
        dialogs.error(m_window, kMailNotOpened);
}

} // namespace zl
