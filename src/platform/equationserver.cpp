#include "platform/equationserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace zl {
namespace {

const QString kNotStarted = QStringLiteral("Сервер формул не запускается: %1");
const QString kEnded = QStringLiteral("Сервер формул завершил работу.");
const QString kNoAnswer = QStringLiteral("Сервер формул не ответил вовремя.");

} // namespace

EquationServer::EquationServer(const QString& program, QObject* parent)
    : QObject(parent), m_program(program) {}

EquationServer::~EquationServer() {
    stop();
}

bool EquationServer::isRunning() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 EquationServer::processId() const {
    return isRunning() ? m_process->processId() : 0;
}

void EquationServer::stop() {
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    process->closeWriteChannel();
    if (!process->waitForFinished(2000)) {
        process->kill();
        process->waitForFinished(2000);
    }
    delete process;
    failPending(kEnded);
}

bool EquationServer::start() {
    if (isRunning())
        return true;
    if (!m_startFailure.isEmpty())
        return false;
    delete m_process;
    m_buffer.clear();
    m_fatal.clear();
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments({});
    // The server's working folder is its own, never ours.
    m_process->setWorkingDirectory(QFileInfo(m_program).absolutePath());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &EquationServer::readLines);
    connect(m_process, &QProcess::finished, this, &EquationServer::onFinished);
    m_process->start();
    ++m_starts;
    if (!m_process->waitForStarted(5000)) {
        const QString why = m_process->errorString();
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
        m_startFailure = kNotStarted.arg(why);
        emit failed(m_startFailure);
        return false;
    }
    return true;
}

void EquationServer::sendLine(int id, const QString& tex, const EquationOptions& options) {
    const QJsonObject request{{QLatin1String("id"), id},
                              {QLatin1String("tex"), tex},
                              {QLatin1String("display"), options.display},
                              {QLatin1String("em"), options.em}};
    m_process->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
}

int EquationServer::request(const QString& tex, const EquationOptions& options) {
    const int id = ++m_nextId;
    if (!start()) {
        settle(id, {false, {}, {}, m_startFailure});
        return id;
    }
    m_pending.insert(id);
    sendLine(id, tex, options);
    return id;
}

EquationReply EquationServer::render(const QString& tex, const EquationOptions& options,
                                     int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    m_waitingFor = m_nextId + 1;
    const int id = request(tex, options);
    while (!m_settled.contains(id) && isRunning() && !deadline.hasExpired()) {
        m_process->waitForReadyRead(int(deadline.remainingTime()));
        readLines();
    }
    m_waitingFor = -1;
    if (m_settled.contains(id))
        return m_settled.take(id);
    m_pending.remove(id);
    return {false, {}, {}, isRunning() ? kNoAnswer : kEnded};
}

void EquationServer::readLines() {
    if (!m_process)
        return;
    m_buffer += m_process->readAllStandardOutput();
    for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        handleLine(line);
    }
}

void EquationServer::handleLine(const QByteArray& line) {
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    if (answer.contains(QLatin1String("fatal"))) {
        m_fatal = answer.value(QLatin1String("fatal")).toString();
        return;
    }
    const int id = answer.value(QLatin1String("id")).toInt(-1);
    if (!m_pending.contains(id))
        return;
    EquationReply reply;
    reply.error = answer.value(QLatin1String("error")).toString();
    reply.ok = reply.error.isEmpty() && answer.contains(QLatin1String("svg"));
    reply.svg = answer.value(QLatin1String("svg")).toString().toUtf8();
    reply.size = {answer.value(QLatin1String("width")).toDouble(),
                  answer.value(QLatin1String("height")).toDouble()};
    settle(id, reply);
}

void EquationServer::settle(int id, const EquationReply& reply) {
    m_pending.remove(id);
    if (id == m_waitingFor)
        m_settled.insert(id, reply);
    emit replied(id, reply);
}

void EquationServer::failPending(const QString& message) {
    const QList<int> pending = m_pending.values();
    for (const int id : pending)
        settle(id, {false, {}, {}, message});
}

void EquationServer::onFinished() {
    readLines();
    const QString message = m_fatal.isEmpty() ? kEnded : kNotStarted.arg(m_fatal);
    if (!m_fatal.isEmpty())
        m_startFailure = message;
    failPending(message);
    emit failed(message);
}

} // namespace zl
