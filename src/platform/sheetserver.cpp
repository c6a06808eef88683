/*
 * Builds the sheet server's requests as JSON, with workbook bytes in base64, and sends them
 * through ObjectServerProcess. They go either without waiting, with each answer turned into a
 * replied signal, or blocking through call(). Every answer, including the base class's own failure
 * answers, becomes a SheetReply.
 */
#include "platform/sheetserver.h"

#include <QFileInfo>

namespace zl {
namespace {

// In order: the start failure, whose %1 takes the reason, the server's end, and the timeout.
const ServerMessages kMessages{QStringLiteral("Сервер листов не запускается: %1"),
                               QStringLiteral("Сервер листов завершил работу."),
                               QStringLiteral("Сервер листов не ответил вовремя.")};
const QString kNoPicture = QStringLiteral("Сервер листов не прислал рисунок листа.");

QJsonObject renderRequest(const QByteArray& xlsx) {
    return {{QLatin1String("op"), QStringLiteral("render")},
            {QLatin1String("data"), QString::fromLatin1(xlsx.toBase64())}};
}

// Only the name's extension goes to the server: it tells the file's kind.
QJsonObject convertRequest(const QByteArray& workbook, const QString& fileName,
                           const QString& format) {
    return {{QLatin1String("op"), QStringLiteral("convert")},
            {QLatin1String("data"), QString::fromLatin1(workbook.toBase64())},
            {QLatin1String("name"), QStringLiteral("book.") + QFileInfo(fileName).suffix()},
            {QLatin1String("to"), format}};
}

QByteArray bytesOf(const QJsonObject& answer, QLatin1String key) {
    // A missing key gives an empty string and so empty bytes.
    return QByteArray::fromBase64(answer.value(key).toString().toLatin1());
}

SheetReply replyOf(const QJsonObject& answer) {
    SheetReply reply;
    reply.error = answer.value(QLatin1String("error")).toString();
    // Any error, whether the server's or one made for a failed start, a timeout or an ended
    // server, returns at once with ok false.
    if (!reply.error.isEmpty())
        return reply;
    reply.png = bytesOf(answer, QLatin1String("png"));
    reply.size = {answer.value(QLatin1String("width")).toInt(),
                  answer.value(QLatin1String("height")).toInt()};
    reply.workbook = bytesOf(answer, QLatin1String("workbook"));
    // Success needs picture bytes and a size whose width and height are both above zero; the
    // workbook is not required, since only conversions send one.
    reply.ok = !reply.png.isEmpty() && !reply.size.isEmpty();
    if (!reply.ok)
        reply.error = kNoPicture;
    return reply;
}

} // namespace

SheetServer::SheetServer(const QString& program, QObject* parent)
    : ObjectServerProcess(program, kMessages, parent) {
    // Every answer to a request, failures included, is re-emitted as replied under the same id.
    connect(this, &ObjectServerProcess::answered, this,
            [this](int id, const QJsonObject& answer) { emit replied(id, replyOf(answer)); });
}

int SheetServer::requestRender(const QByteArray& xlsx) {
    return send(renderRequest(xlsx));
}

int SheetServer::requestConvert(const QByteArray& workbook, const QString& fileName,
                                const QString& format) {
    return send(convertRequest(workbook, fileName, format));
}

SheetReply SheetServer::render(const QByteArray& xlsx, int timeoutMs) {
    return replyOf(call(renderRequest(xlsx), timeoutMs));
}

SheetReply SheetServer::convert(const QByteArray& workbook, const QString& fileName,
                                const QString& format, int timeoutMs) {
    return replyOf(call(convertRequest(workbook, fileName, format), timeoutMs));
}

} // namespace zl
