#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>

class QProcess;

namespace zl {

// How the equation server sets a formula.
struct EquationOptions {
    bool display = true; // display style (large fractions and limits), else inline
    int em = 16;         // pixels to the em: 12 points at 96 dots per inch

    bool operator==(const EquationOptions&) const = default;
};

// What the server made of one TeX source: an SVG drawn in currentColor and
// its size in pixels, or the TeX error (or why there was no answer).
struct EquationReply {
    bool ok = false;
    QByteArray svg;
    QSizeF size;
    QString error;
};

// The equation server `zelanto-equation`: one long-running helper that turns
// TeX into SVG, spoken to in JSON lines over its standard input and output.
// It is started on the first request and kept; when it dies, the requests
// it left unanswered fail and the next request starts it again. A server
// that cannot start at all (no program, no MathJax) is not tried again on
// every request, which would start a process for each keystroke of a
// preview: requests fail at once until retryStart().
class EquationServer : public QObject {
    Q_OBJECT
public:
    explicit EquationServer(const QString& program, QObject* parent = nullptr);
    ~EquationServer() override;

    QString program() const { return m_program; }

    // Sends a request and returns its number; the answer comes through
    // replied(). A server that cannot be started answers at once with an
    // error.
    int request(const QString& tex, const EquationOptions& options = {});
    // Sends a request and waits for its answer at most `timeoutMs`.
    EquationReply render(const QString& tex, const EquationOptions& options = {},
                         int timeoutMs = 10000);

    // Starts the server now, so that MathJax is loaded by the time the first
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

signals:
    void replied(int id, const EquationReply& reply);
    // The server could not start or ended; `message` says why, in the
    // author's words.
    void failed(const QString& message);

private:
    void sendLine(int id, const QString& tex, const EquationOptions& options);
    void readLines();
    void handleLine(const QByteArray& line);
    void settle(int id, const EquationReply& reply);
    void failPending(const QString& message);
    void onFinished();

    QString m_program;
    QProcess* m_process = nullptr;
    int m_nextId = 0;
    int m_starts = 0;
    QByteArray m_buffer;
    QString m_fatal;
    QString m_startFailure;
    QSet<int> m_pending;
    // Answers to render() calls that arrived while it was waiting.
    QHash<int, EquationReply> m_settled;
    int m_waitingFor = -1;
};

} // namespace zl

Q_DECLARE_METATYPE(zl::EquationReply)
