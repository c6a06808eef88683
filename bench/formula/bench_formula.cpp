// Times what the author waits for with formulas:
//  - a formula drawn from TeX to its snapshot (the server's SVG drawn into a
//    bitmap), cold (the server started for it), in the formula window (the
//    server started as the window opened) and warm (the server running);
//  - loading a page of 10 formulas, which shows the stored snapshots and asks
//    no server.
// Usage: bench_formula [rounds]   (the best of the rounds counts, default 5)
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "../besttime.h"
#include "../pageload.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/embedded/formula.h"
#include "components/embedded/formularender.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainwindow.h"
#include "platform/equationserver.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace zl;
using zl::bench::bestOf;

namespace {

constexpr int kFormulasOnPage = 10;

const char* const kFormulas[] = {
    "\\frac{a}{\\sqrt{b}}",
    "x_{1,2} = \\frac{-b \\pm \\sqrt{b^2 - 4ac}}{2a}",
    "\\sum_{i=1}^{n} i^2 = \\frac{n(n+1)(2n+1)}{6}",
    "\\int_0^{\\pi} \\sin x \\, dx = 2",
    "\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}",
    "\\lim_{x \\to 0} \\frac{\\sin x}{x} = 1",
    "E = mc^2",
    "\\alpha + \\beta \\geq \\gamma",
    "\\left( \\frac{1}{2} \\right)^{n}",
    "\\sqrt[3]{x^2 + y^2}",
};

QString installedServer() {
    const QString path = QStringLiteral(ZL_PROGRAM_DIR "/zelanto-equation");
    return QFileInfo(path).isExecutable() ? path : QString();
}

// TeX to the snapshot bitmap the page file keeps, as placing or editing a
// formula does.
bool drawFormula(EquationServer& server, const QString& tex) {
    const EquationReply reply = server.render(tex);
    if (!reply.ok)
        return false;
    const QSize size(int(std::ceil(reply.size.width())), int(std::ceil(reply.size.height())));
    return !bitmapBytes(renderFormula(reply.svg, size, Qt::black, Qt::white)).isEmpty();
}

// The processor time a process has used so far, in milliseconds: on a busy
// machine the cold start's wall time mostly measures the other work.
double processorTime(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime, the 14th and 15th fields of the line.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 /
           double(sysconf(_SC_CLK_TCK));
}

void benchRendering(int rounds) {
    const QString program = installedServer();
    if (program.isEmpty()) {
        std::printf("zelanto-equation is not installed: node or MathJax missing\n");
        return;
    }
    double processor = 1e18;
    const double cold = bestOf(rounds, [&] {
        EquationServer server(program);
        if (!drawFormula(server, QString::fromLatin1(kFormulas[0])))
            qFatal("the equation server failed");
        processor = qMin(processor, processorTime(server.processId()));
    });
    std::printf("formula render, cold:   %8.2f ms  (target <= 1000 ms; server started)\n", cold);
    std::printf("  server's processor time: %6.2f ms\n", processor);
    // The formula window starts the server as it opens; the author's first
    // preview is asked for a while later.
    for (const int typedAfterMs : {150, 1000}) {
        double waited = 1e18;
        for (int round = 0; round < rounds; ++round) {
            EquationServer server(program);
            server.start();
            QThread::msleep(typedAfterMs);
            waited = qMin(waited, bestOf(1, [&] {
                              if (!drawFormula(server, QString::fromLatin1(kFormulas[0])))
                                  qFatal("the equation server failed");
                          }));
        }
        std::printf("  first preview, typed %4d ms after the window opened: %8.2f ms\n",
                    typedAfterMs, waited);
    }

    EquationServer server(program);
    drawFormula(server, QStringLiteral("x"));
    double worst = 0;
    double sum = 0;
    for (const char* tex : kFormulas) {
        const double best = bestOf(rounds, [&] { drawFormula(server, QString::fromLatin1(tex)); });
        worst = qMax(worst, best);
        sum += best;
    }
    std::printf("formula render, warm:   %8.2f ms  (target <= 20 ms; mean of %d formulas)\n",
                sum / int(std::size(kFormulas)), int(std::size(kFormulas)));
    std::printf("  slowest formula:      %8.2f ms\n", worst);
}

void benchPageLoad(int rounds) {
    MainWindow form;
    for (int i = 0; i < kFormulasOnPage; ++i) {
        auto* formula = static_cast<TFormula*>(form.pageEditor().addComponent(
            createComponent(ComponentType::Formula, &form.editorState())));
        formula->setBounds({10 + (i % 2) * 240, 10 + (i / 2) * 90, 200, 80});
        formula->setBgColor(0xFFFFFF);
        EquationDocument document;
        document.tex = QString::fromLatin1(kFormulas[i]);
        // The page is timed with the stored snapshots: what the formula
        // holds does not matter to loading, so one SVG serves.
        formula->setEquation([&] {
            EquationDocument drawn = document;
            drawn.svg = QByteArrayLiteral(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60px\" height=\"30px\" "
                "viewBox=\"0 0 60 30\"><path d=\"M2 15 L58 15 M30 2 L30 28\" "
                "stroke=\"currentColor\" stroke-width=\"2\"/></svg>");
            drawn.size = {60, 30};
            return drawn;
        }());
    }
    const double loading = bench::pageReloadTime(form, rounds);
    if (form.pageEditor().components().size() != kFormulasOnPage)
        qFatal("the page of formulas did not load");
    std::printf("page load, %d formulas: %8.2f ms  (target <= 100 ms; stored snapshots)\n",
                kFormulasOnPage, loading);
    form.pageStore().clearCanvas();
    DeleteTree(form.workingDirectory(), true);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir home;
    qputenv("ZELANTO_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    ScriptedDialogService::Scope dialogs;
    benchRendering(rounds);
    benchPageLoad(rounds);
    return 0;
}
