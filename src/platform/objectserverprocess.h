#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

class QProcess;

namespace zl {

// What an object server's failures say to the author.
struct ServerMessages {
    QString notStarted; // %1: why
    QString ended;
    QString noAnswer;
};

// One long-running helper program spoken to in JSON lines over its standard
// input and output: each request carries an "id" that its answer repeats.
// It is started on the first request and kept; when it dies, the requests
// it left unanswered fail and the next request starts it again. A server
// that cannot start at all (its program or what it needs is missing) is not
// tried again on every request: requests fail at once until retryStart().
// A server that cannot start says so in a line {"fatal": "..."} before it
// ends.
class ObjectServerProcess : public QObject {
    Q_OBJECT
public:
    ObjectServerProcess(const QString& program, const ServerMessages& messages,
                        QObject* parent = nullptr);
    ~ObjectServerProcess() override;

    QString program() const { return m_program; }

    // Sends the request under a new number and returns the number; the
    // answer comes through answered(). A server that cannot be started
    // answers at once with an error.
    int send(QJsonObject request);
    // Sends the request and waits for its answer at most `timeoutMs`; a
    // failure is an answer holding only "error".
    QJsonObject call(const QJsonObject& request, int timeoutMs);

    // Starts the server now, so that it is ready by the time the first
    // request comes; a running server is kept. False when it cannot start.
    bool start();
    bool isRunning() const;
    // Why the server could not start; empty unless its last start failed.
    QString startFailure() const { return m_startFailure; }
    // Lets the next request try to start the server once more.
    void retryStart() { m_startFailure.clear(); }
    // How often the server was started: a restart after its death counts.
    int startCount() const { return m_starts; }
    // The process id of the running server, 0 when none runs.
    qint64 processId() const;
    // Ends the running server and waits for it.
    void stop();

    static QJsonObject failure(const QString& message);

signals:
    // The server's answer to request `id`, or {"error": why} when there
    // will be none.
    void answered(int id, const QJsonObject& answer);
    // The server could not start or ended; `message` says why, in the
    // author's words.
    void failed(const QString& message);

private:
    void readLines();
    void handleLine(const QByteArray& line);
    void settle(int id, const QJsonObject& answer);
    void failPending(const QString& message);
    void onFinished();

    QString m_program;
    ServerMessages m_messages;
    QProcess* m_process = nullptr;
    int m_nextId = 0;
    int m_starts = 0;
    QByteArray m_buffer;
    QString m_fatal;
    QString m_startFailure;
    QSet<int> m_pending;
    // The answer a call() waits for, once it arrived.
    QHash<int, QJsonObject> m_settled;
    int m_waitingFor = -1;
};

} // namespace zl
