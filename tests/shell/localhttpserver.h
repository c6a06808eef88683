#pragma once

#include <QByteArray>
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace zl::test {

// A web server on 127.0.0.1 for one test: it answers every request with the
// status and body given, or keeps silent, and counts the requests.
class LocalHttpServer : public QObject {
public:
    LocalHttpServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    }

    void answer(int status, const QByteArray& body) {
        m_status = status;
        m_body = body;
        m_silent = false;
    }
    // Takes requests and never answers them.
    void keepSilent() { m_silent = true; }

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // The request lines ("GET /path HTTP/1.1") received so far.
    const QList<QByteArray>& requests() const { return m_requests; }
    // The headers of the last request.
    const QByteArray& lastHeaders() const { return m_lastHeaders; }

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                received->append(socket->readAll());
                const qsizetype end = received->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                m_requests << received->left(received->indexOf("\r\n"));
                m_lastHeaders = received->left(end);
                received->clear();
                if (!m_silent)
                    reply(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void reply(QTcpSocket* socket) {
        const QByteArray head =
            "HTTP/1.1 " + QByteArray::number(m_status) + (m_status == 200 ? " OK" : " Not Found") +
            "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(m_body.size()) +
            "\r\nConnection: close\r\n\r\n";
        socket->write(head + m_body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    bool m_silent = false;
    QList<QByteArray> m_requests;
    QByteArray m_lastHeaders;
};

// Takes the addresses the editor gives the desktop to open, in place of the
// desktop's browser and mail program.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(const QStringList& schemes) : m_schemes(schemes) {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList m_schemes;
};

} // namespace zl::test
