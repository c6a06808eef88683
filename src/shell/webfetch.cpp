/*
 * Runs one GET at a time through the system's proxy settings, with a transfer time-out. Two
 * lambdas share the body buffer and a cut flag: readyRead reads up to one byte past the limit and
 * aborts there, and finished reads the rest, builds the WebAnswer and hands it to done. drop
 * detaches and aborts the running reply, so its done is never called.
 */
#include "shell/webfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zl {

WebFetch::WebFetch(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {
    // This is a process-wide setting, and each new instance applies it again.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

WebFetch::~WebFetch() {
    drop();
}

// The running request ends without an answer to its caller.
void WebFetch::drop() {
    if (!m_reply)
        return;
    // Disconnected before the abort, so the finished signal the abort causes does not reach the
    // lambda and call done.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
}

void WebFetch::get(const QUrl& url, qsizetype maxBytes,
                   std::function<void(const WebAnswer&)> done) {
    drop();
    QNetworkRequest request(url);
    // The time-out counts silence on the transfer, not the whole request.
    request.setTransferTimeout(m_timeLimitMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("MyApp"));
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;

    // Shared pointers, because both lambdas read and write them after this call returns.
    auto body = std::make_shared<QByteArray>();
    auto cut = std::make_shared<bool>(false);
    // Reads what arrived, up to one byte past the limit, which ends the request.
    const auto take = [reply, body, cut, maxBytes] {
        // For example, with maxBytes 4096 at most 4097 bytes are ever read; the 4097th byte marks
        // the answer as too long.
        body->append(reply->read(maxBytes + 1 - body->size()));
        if (body->size() > maxBytes && !*cut) {
            *cut = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::readyRead, this, take);
    connect(
        reply, &QNetworkReply::finished, this, [reply, body, cut, take, done = std::move(done)] {
            // After a cut the body is already full; otherwise this reads the last bytes not yet
            // taken.
            if (!*cut)
                take();
            WebAnswer answer;
            answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer.body = *body;
            // The abort after a cut also sets an error, but the cut flag alone already makes the
            // answer incomplete.
            answer.complete = !*cut && reply->error() == QNetworkReply::NoError;
            reply->deleteLater();
            done(answer);
        });
}

} // namespace zl
