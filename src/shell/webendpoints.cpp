/*
 * Accepts a web address from the settings only when it is https, or http to a loopback host. It
 * also builds the mailto link that asks for an update, with each query value percent-encoded.
 */
#include "shell/webendpoints.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace zl {
namespace {

bool isLoopback(const QString& host) {
    // Accepts the name localhost in any letter case, or an IP literal in a loopback range. Any
    // other name gives a null address and is rejected.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

std::optional<QUrl> webEndpoint(const QString& setting) {
    // Parsed in strict mode, so a setting with characters that tolerant parsing would fix up is
    // rejected instead.
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") ||
        (scheme == QLatin1String("http") && isLoopback(url.host())))
        return url;
    return std::nullopt;
}

QUrl updateRequestMail(const QString& address, int installedVersion) {
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // In decoded mode the address is taken as it stands, percent signs included.
    mail.setPath(address.trimmed(), QUrl::DecodedMode);
    QUrlQuery query;
    const auto encoded = [](const QString& text) {
        // Each value is percent-encoded here, so an & or = inside a text stays within its own
        // query item.
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    query.addQueryItem(QStringLiteral("subject"), encoded(QStringLiteral("New Version")));
    query.addQueryItem(QStringLiteral("body"),
                       encoded(QStringLiteral("Требуется обновление!\r\nТекущая версия:") +
                               QString::number(installedVersion)));
    mail.setQuery(query);
    return mail;
}

} // namespace zl
