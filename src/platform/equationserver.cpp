/*
 * Turns TeX sources into JSON requests with the keys tex, display and em, and turns each JSON
 * answer into an EquationReply. Answers that arrive later through the base class's answered signal
 * are re-emitted as replied with the parsed reply. render instead hands the request to call with a
 * time limit and parses what call returns.
 */
#include "platform/equationserver.h"

namespace zl {
namespace {

const ServerMessages kMessages{QStringLiteral("Сервер формул не запускается: %1"),
                               QStringLiteral("Сервер формул завершил работу."),
                               QStringLiteral("Сервер формул не ответил вовремя.")};

QJsonObject requestOf(const QString& tex, const EquationOptions& options) {
    return {{QLatin1String("tex"), tex},
            {QLatin1String("display"), options.display},
            {QLatin1String("em"), options.em}};
}

EquationReply replyOf(const QJsonObject& answer) {
    EquationReply reply;
    reply.error = answer.value(QLatin1String("error")).toString();
    // A reply is ok only when the error text is empty and an svg key is present. Width and height
    // missing from the answer read as zero.
    reply.ok = reply.error.isEmpty() && answer.contains(QLatin1String("svg"));
    reply.svg = answer.value(QLatin1String("svg")).toString().toUtf8();
    reply.size = {answer.value(QLatin1String("width")).toDouble(),
                  answer.value(QLatin1String("height")).toDouble()};
    return reply;
}

} // namespace

EquationServer::EquationServer(const QString& program, QObject* parent)
    : ObjectServerProcess(program, kMessages, parent) {
    connect(this, &ObjectServerProcess::answered, this,
            [this](int id, const QJsonObject& answer) { emit replied(id, replyOf(answer)); });
}

int EquationServer::request(const QString& tex, const EquationOptions& options) {
    return send(requestOf(tex, options));
}

EquationReply EquationServer::render(const QString& tex, const EquationOptions& options,
                                     int timeoutMs) {
    return replyOf(call(requestOf(tex, options), timeoutMs));
}

} // namespace zl
