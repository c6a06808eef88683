// Times what the author waits for with sheets:
//  - the template workbook drawn to its snapshot, cold (the server and
//    LibreOffice started for it) and warm (the server running);
//  - loading a page of 2 sheets, which shows the stored snapshots and asks
//    no server.
// Usage: bench_sheet [rounds]   (the best of the rounds counts, default 5)
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "../../tests/sheetprogram.h"
#include "../besttime.h"
#include "../pageload.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/embedded/sheet.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/sheetserver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace zl;
using namespace zl::test;
using zl::bench::bestOf;

namespace {

constexpr int kSheetsOnPage = 2;

SheetReply drawn(SheetServer& server, const QByteArray& workbook) {
    const SheetReply reply = server.render(workbook);
    if (!reply.ok)
        qFatal("the sheet server failed: %s", qPrintable(reply.error));
    return reply;
}

QByteArray benchRendering(int rounds) {
    const QByteArray workbook = templateWorkbook();
    const double cold = bestOf(qMin(rounds, 3), [&] {
        SheetServer server(installedSheetServer());
        drawn(server, workbook);
    });
    std::printf("sheet render, cold: %8.2f ms  (target <= 3000 ms; server and LibreOffice "
                "started)\n",
                cold);
    SheetServer server(installedSheetServer());
    const QByteArray picture = drawn(server, workbook).png;
    const double warm = bestOf(rounds, [&] { drawn(server, workbook); });
    std::printf("sheet render, warm: %8.2f ms  (target <= 300 ms)\n", warm);
    return picture;
}

void benchPageLoad(int rounds, const QByteArray& picture) {
    MainWindow form;
    for (int i = 0; i < kSheetsOnPage; ++i) {
        auto* sheet = static_cast<TExcel*>(form.pageEditor().addComponent(
            createComponent(ComponentType::Excel, &form.editorState())));
        sheet->setBounds({10 + i * 320, 10, 300, 120});
        sheet->setWorkbook(templateWorkbook(), picture);
    }
    const double loading = bench::pageReloadTime(form, rounds);
    if (form.pageEditor().components().size() != kSheetsOnPage)
        qFatal("the page of sheets did not load");
    std::printf("page load, %d sheets: %8.2f ms  (target <= 50 ms; stored snapshots)\n",
                kSheetsOnPage, loading);
    form.pageStore().clearCanvas();
    DeleteTree(form.workingDirectory(), true);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    if (installedSheetServer().isEmpty()) {
        std::printf("zelanto-sheet is not installed: LibreOffice or python3-uno missing\n");
        return 0;
    }
    QTemporaryDir home;
    qputenv("ZELANTO_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    // The editor finds the server in its program folder and builds sheets.
    QFile::link(installedSheetServer(),
                QDir(home.path()).filePath(QStringLiteral("zelanto-sheet")));
    ScriptedDialogService::Scope dialogs;
    const QByteArray picture = benchRendering(rounds);
    benchPageLoad(rounds, picture);
    return 0;
}
