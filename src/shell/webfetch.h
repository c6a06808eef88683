#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace zl {

// What came back for one request.
struct WebAnswer {
    // The whole answer arrived: no network failure, no time-out, not cut
    // off for its size.
    bool complete = false;
    int httpStatus = 0; // 0 when no answer came
    QByteArray body;    // at most the size limit plus one byte
};

// Fetches one address at a time through the system's proxy settings, with a
// time limit on silence: the request fails when no byte arrives within it.
class WebFetch : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeLimitMs = 10000;

    explicit WebFetch(QObject* parent = nullptr);
    ~WebFetch() override;

    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    // Asks for the address; `done` gets the answer once, later. An answer
    // longer than maxBytes is cut there and is not complete. A new request
    // drops the one still running, whose `done` is then never called.
    void get(const QUrl& url, qsizetype maxBytes, std::function<void(const WebAnswer&)> done);

private:
    void drop();

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    int m_timeLimitMs = kTimeLimitMs;
};

} // namespace zl
