#pragma once

#include "platform/objectserverprocess.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace zl {

// What the sheet server made of a workbook: its picture (the used range of
// the first sheet at its natural size, PNG) and, for a conversion, the
// converted workbook; or why it could not.
struct SheetReply {
    bool ok = false;
    QByteArray png;
    QSize size;          // of the picture, in pixels
    QByteArray workbook; // only for a conversion
    QString error;
};

// The sheet server `zelanto-sheet`: one long-running helper that draws and
// converts workbooks through LibreOffice, the workbooks travelling as their
// bytes. Its first request waits for LibreOffice to start.
class SheetServer : public ObjectServerProcess {
    Q_OBJECT
public:
    explicit SheetServer(const QString& program, QObject* parent = nullptr);

    // Draws an .xlsx workbook; the answer comes through replied().
    int requestRender(const QByteArray& xlsx);
    // Converts a workbook (.xls, .xlsx, .ods; `fileName` tells which) to
    // `format` ("xlsx", "ods", "xls") and draws it; the answer comes through
    // replied().
    int requestConvert(const QByteArray& workbook, const QString& fileName,
                       const QString& format = QStringLiteral("xlsx"));

    SheetReply render(const QByteArray& xlsx, int timeoutMs = kTimeoutMs);
    SheetReply convert(const QByteArray& workbook, const QString& fileName,
                       const QString& format = QStringLiteral("xlsx"), int timeoutMs = kTimeoutMs);

    // Long enough for LibreOffice to start on a busy machine.
    static constexpr int kTimeoutMs = 60000;

signals:
    void replied(int id, const SheetReply& reply);
};

} // namespace zl

Q_DECLARE_METATYPE(zl::SheetReply)
