#pragma once

#include "shell/webfetch.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

namespace zl {

// The build number of this editor, which the version file is compared with.
inline constexpr int kInstalledVersion = 203110;
// A version file is a number: a longer answer is no version file.
inline constexpr qsizetype kVersionAnswerLimit = 4096;

inline const QString kCannotConnect =
    QStringLiteral("Невозможно соединиться с сервером, проверьте соединение с интернет!");
inline const QString kNewerVersionQuestion =
    QStringLiteral("Обнаружена версия программы новее установленной! Отправить авторам "
                   "комплекса запрос об обновлении?");
inline const QString kNoNewerVersion =
    QStringLiteral("Версия программы новее установленной отсутсвует!");
inline const QString kNoSupportMail =
    QStringLiteral("Адрес авторов для запроса об обновлении не задан. Укажите его в файле "
                   "настроек Config.INI: раздел Web, ключ SupportMail.");
inline const QString kMailNotOpened =
    QStringLiteral("Не удалось открыть почтовую программу для письма авторам.");

// The newest build number in the server's answer to the version file: the
// whole answer arrived with status 200, holds at most kVersionAnswerLimit
// bytes and is one decimal number, blanks and line ends around it allowed.
// Nothing for any other answer.
std::optional<qint64> versionFromAnswer(const WebAnswer& answer);

// "Проверить новую версию": asks the version file and tells the author what
// came of it; offers a mail to the authors when a newer version exists.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(QWidget* window);

    void setTimeLimit(int milliseconds) { m_fetch.setTimeLimit(milliseconds); }

    // supportMail is the address of the update request; empty when none is set.
    void start(const QUrl& versionFile, const QString& supportMail);

signals:
    // The author has been told the outcome.
    void finished();

private:
    void report(std::optional<qint64> newest);
    void offerUpdateRequest();

    QWidget* m_window;
    WebFetch m_fetch;
    QString m_supportMail;
};

} // namespace zl
