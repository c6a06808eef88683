/*
 * Runs one helper program and trades JSON lines with it: send() numbers each request and writes it
 * as one compact line on standard input. readLines() splits standard output at newlines, and
 * handleLine() matches each answer by its id against m_pending. settle() then drops the id, keeps
 * the answer in m_settled only for the id a blocking call() waits on, and emits answered. stop()
 * and onFinished() fail every pending request. A failed start, or a "fatal" line before exit, is
 * kept in m_startFailure, so later requests fail at once until it is cleared.
 */
#include "platform/objectserverprocess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>

namespace zl {

ObjectServerProcess::ObjectServerProcess(const QString& program, const ServerMessages& messages,
                                         QObject* parent)
    : QObject(parent), m_program(program), m_messages(messages) {}

ObjectServerProcess::~ObjectServerProcess() {
    stop();
}

QJsonObject ObjectServerProcess::failure(const QString& message) {
    return {{QLatin1String("error"), message}};
}

bool ObjectServerProcess::isRunning() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 ObjectServerProcess::processId() const {
    return isRunning() ? m_process->processId() : 0;
}

void ObjectServerProcess::stop() {
    if (!m_process)
        return;
    // Clearing m_process first makes isRunning() false and readLines() a no-op while the old
    // process is waited for.
    QProcess* process = m_process;
    m_process = nullptr;
    // Disconnecting keeps onFinished() from running for this deliberate end, so failed is not
    // emitted; pending requests are failed once below with the "ended" message.
    process->disconnect(this);
    // Closing standard input lets a server that reads to its input's end quit by itself; it is
    // killed only after 5 s, then given 2 s more.
    process->closeWriteChannel();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(2000);
    }
    delete process;
    failPending(m_messages.ended);
}

bool ObjectServerProcess::start() {
    if (isRunning())
        return true;
    // A remembered start failure makes start() return false without launching anything until
    // retryStart() clears it.
    if (!m_startFailure.isEmpty())
        return false;
    // Deletes the previous, finished process before a restart; the buffer is cleared so a partial
    // line from it cannot prefix the new server's first answer.
    delete m_process;
    m_buffer.clear();
    m_fatal.clear();
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments({});
    // The server's working folder is its own, never ours.
    m_process->setWorkingDirectory(QFileInfo(m_program).absolutePath());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ObjectServerProcess::readLines);
    connect(m_process, &QProcess::finished, this, &ObjectServerProcess::onFinished);
    m_process->start();
    // Counts every launch attempt, including one that then fails to start.
    ++m_starts;
    if (!m_process->waitForStarted(5000)) {
        const QString why = m_process->errorString();
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
        m_startFailure = m_messages.notStarted.arg(why);
        emit failed(m_startFailure);
        return false;
    }
    return true;
}

int ObjectServerProcess::send(QJsonObject request) {
    // The id is taken before starting, so even a request that cannot start gets a number; its
    // error is emitted through answered before send() returns.
    const int id = ++m_nextId;
    if (!start()) {
        settle(id, failure(m_startFailure));
        return id;
    }
    m_pending.insert(id);
    request.insert(QLatin1String("id"), id);
    m_process->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    return id;
}

QJsonObject ObjectServerProcess::call(const QJsonObject& request, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // Set to the id send() will hand out, before sending, because send() may settle at once on a
    // failed start and settle() must then keep the answer; with m_nextId 4 the call waits for 5.
    m_waitingFor = m_nextId + 1;
    const int id = send(request);
    while (!m_settled.contains(id) && isRunning() && !deadline.hasExpired()) {
        // Each pass waits only for the time left, then handles whatever lines arrived; if the
        // server ends meanwhile, onFinished() settles the request with the failure.
        m_process->waitForReadyRead(int(deadline.remainingTime()));
        readLines();
    }
    m_waitingFor = -1;
    if (m_settled.contains(id))
        return m_settled.take(id);
    // Reached on timeout or death without an answer; dropping the id means a late answer is
    // ignored and answered is not emitted for it.
    m_pending.remove(id);
    return failure(isRunning() ? m_messages.noAnswer : m_messages.ended);
}

void ObjectServerProcess::readLines() {
    if (!m_process)
        return;
    m_buffer += m_process->readAllStandardOutput();
    // A line still missing its newline stays in m_buffer until the rest arrives.
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        handleLine(line);
    }
}

void ObjectServerProcess::handleLine(const QByteArray& line) {
    // A line that is not a JSON object becomes an empty object with id -1, which is never pending,
    // so it is ignored like answers to unknown or already failed ids.
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    if (answer.contains(QLatin1String("fatal"))) {
        m_fatal = answer.value(QLatin1String("fatal")).toString();
        return;
    }
    const int id = answer.value(QLatin1String("id")).toInt(-1);
    if (m_pending.contains(id))
        settle(id, answer);
}

void ObjectServerProcess::settle(int id, const QJsonObject& answer) {
    m_pending.remove(id);
    if (id == m_waitingFor)
        m_settled.insert(id, answer);
    emit answered(id, answer);
}

void ObjectServerProcess::failPending(const QString& message) {
    // A copy, because settle() removes ids from m_pending while this loops.
    const QList<int> pending = m_pending.values();
    for (const int id : pending)
        settle(id, failure(message));
}

void ObjectServerProcess::onFinished() {
    // Drains what the server wrote last, so its final answers or its fatal line are handled before
    // the rest fail.
    readLines();
    const QString message =
        m_fatal.isEmpty() ? m_messages.ended : m_messages.notStarted.arg(m_fatal);
    // Only a fatal end blocks later starts; after a plain death the next send() starts the server
    // again.
    if (!m_fatal.isEmpty())
        m_startFailure = message;
    failPending(message);
    emit failed(message);
}

} // namespace zl
