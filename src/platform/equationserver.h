#pragma once

#include "platform/objectserverprocess.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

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
// TeX into SVG. A server that cannot start at all is not tried again on every
// request, which would start a process for each keystroke of a preview.
class EquationServer : public ObjectServerProcess {
    Q_OBJECT
public:
    explicit EquationServer(const QString& program, QObject* parent = nullptr);

    // Sends a request and returns its number; the answer comes through
    // replied(). A server that cannot be started answers at once with an
    // error.
    int request(const QString& tex, const EquationOptions& options = {});
    // Sends a request and waits for its answer at most `timeoutMs`.
    EquationReply render(const QString& tex, const EquationOptions& options = {},
                         int timeoutMs = 10000);

signals:
    void replied(int id, const EquationReply& reply);
};

} // namespace zl

Q_DECLARE_METATYPE(zl::EquationReply)
