// Times what the author waits for in the editor:
//  - switching to a page of 200 labels (saving the page left, loading the
//    new one) beside the raw parse of that page's struct.ini;
//  - saving and opening a 100-page project beside "tar cf" and "tar xf" of
//    its working directory, and beside the archiver alone, whose extra over
//    tar is its encryption.
// Usage: bench_storage [rounds]   (the best of the rounds counts, default 5)
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "../besttime.h"
#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "editor/mainwindow.h"
#include "editor/pagecanvas.h"
#include "editor/pagemanager.h"
#include "editor/pageeditor.h"
#include "editor/pagestore.h"
#include "editor/pagetabs.h"
#include "editor/projectfilecommands.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "project/archiverunner.h"
#include "project/pagefile.h"
#include "project/pagefolders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace zl;
using zl::bench::bestOf;

namespace {

constexpr int kLabels = 200;
constexpr int kPages = 100;
constexpr int kLabelsPerProjectPage = 20;

void fillPage(TForm1& form, int labels) {
    for (int i = 0; i < labels; ++i) {
        auto* label = static_cast<TTextLabel*>(form.pageEditor().addComponent(
            createComponent(ComponentType::TextLabel, &form.editorState())));
        label->setAutoSize(false);
        label->setBounds({(i % 10) * 48, (i / 10) * 13, 46, 12});
        label->setCaption(QStringLiteral("Надпись номер %1 на странице").arg(i));
    }
}

void runQuietly(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
}

void benchPageSwitch(TForm1& form, int rounds) {
    fillPage(form, kLabels);
    form.pageManager().addPage();
    fillPage(form, kLabels);
    TPageTabs* tabs = form.pageTabs();
    int next = 0;
    const double switching = bestOf(rounds, [&] {
        tabs->setCurrentIndex(next);
        next = 1 - next;
    });
    PageStore& store = form.pageStore();
    const int page = form.project().CurrentPage;
    const double saving = bestOf(rounds, [&] { store.SavePage(page); });
    double clearing = 1e18;
    const double loading = bestOf(rounds, [&] {
        clearing = qMin(clearing, bestOf(1, [&] { store.clearCanvas(); }));
        store.LoadPage(page);
    }) - clearing;
    const QString structIni = form.pageStore().folderOf(1) + QStringLiteral("/struct.ini");
    QFile file(structIni);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const double parse = bestOf(rounds, [&] { IniFile::fromBytes(bytes); });
    std::printf("page switch, %d labels:   %8.2f ms  (target <= 30 ms)\n", kLabels, switching);
    std::printf("  of which saving:        %8.2f ms\n", saving);
    std::printf("  freeing the components: %8.2f ms\n", clearing);
    std::printf("  loading:                %8.2f ms\n", loading);
    std::printf("raw parse of struct.ini:  %8.2f ms  (%lld bytes)\n", parse,
                static_cast<long long>(bytes.size()));
    std::printf("switch / raw parse:       %8.2f x   (target <= 3 x)\n", switching / parse);
}

// A 100-page project written straight into the working directory.
void buildProject(TForm1& form) {
    // Without pages or components to lose, the new test asks nothing.
    form.project().Questions.Count = 1;
    form.pageStore().clearCanvas();
    form.newTest();
    fillPage(form, kLabelsPerProjectPage);
    const PageDocument page = form.pageStore().pageDocument(1);
    const PageFolders folders(form.workingDirectory());
    for (int p = 1; p <= kPages; ++p)
        page.writeFolder(folders.folderOf(p));
    Project& project = form.project();
    project.Questions.Count = kPages;
    project.Questions.fitPages();
    for (int p = 1; p <= kPages; ++p)
        project.Questions.Pages[p].Index = p;
    form.pageManager().showPages();
}

void benchProject(TForm1& form, const QString& scratch, int rounds) {
    buildProject(form);
    ProjectFileCommands& files = form.fileCommands();
    const QString target = QDir(scratch).filePath(QStringLiteral("Проект.zlt"));
    const QString tarFile = QDir(scratch).filePath(QStringLiteral("project.tar"));
    const QString tar = QStandardPaths::findExecutable(QStringLiteral("tar"));
    const QString out = QDir(scratch).filePath(QStringLiteral("tar-out"));
    const ArchiveRunner archiver(ZL_PROGRAM_DIR, kDefaultArchivePassword);
    const QString plain = QDir(scratch).filePath(QStringLiteral("plain.rar"));
    const auto emptyOut = [&] {
        DeleteTree(out, true);
        QDir().mkpath(out);
    };

    // The rounds take turns, so that the machine's other work weighs alike on
    // the editor, tar and the archiver; the best of each counts. tar unpacks
    // into an empty folder; the archiver alone first empties the folder of
    // the tree tar left, as an open first deletes the working directory of
    // the project it replaces.
    double save = 1e18, open = 1e18, tarPack = 1e18, tarUnpack = 1e18;
    double archivePack = 1e18, archiveUnpack = 1e18;
    for (int round = 0; round < rounds; ++round) {
        save = qMin(save, bestOf(1, [&] { files.SaveProject(target, true); }));
        open = qMin(open, bestOf(1, [&] { files.OpenProject(target); }));
        const QString work = form.workingDirectory();
        tarPack = qMin(tarPack, bestOf(1, [&] {
                           runQuietly(tar, {"cf", tarFile, "-C", work, "."});
                       }));
        emptyOut();
        tarUnpack =
            qMin(tarUnpack, bestOf(1, [&] { runQuietly(tar, {"xf", tarFile, "-C", out}); }));
        archivePack = qMin(archivePack, bestOf(1, [&] { archiver.pack(plain, work, 3); }));
        archiveUnpack = qMin(archiveUnpack, bestOf(1, [&] {
                                 emptyOut();
                                 archiver.unpack(plain, out);
                             }));
    }
    const double packCost = qMax(0.0, archivePack - tarPack);
    const double unpackCost = qMax(0.0, archiveUnpack - tarUnpack);

    std::printf("\nproject of %d pages, %lld bytes packed\n", kPages,
                static_cast<long long>(QFileInfo(target).size()));
    std::printf("save:                     %8.2f ms\n", save);
    std::printf("tar cf:                   %8.2f ms\n", tarPack);
    std::printf("archiver alone (a):       %8.2f ms  (encryption over tar: %.2f ms)\n",
                archivePack, packCost);
    std::printf("save / (1.5 tar + enc.):  %8.2f     (target <= 1)\n",
                save / (1.5 * tarPack + packCost));
    std::printf("open:                     %8.2f ms\n", open);
    std::printf("tar xf:                   %8.2f ms\n", tarUnpack);
    std::printf("archiver alone (x):       %8.2f ms  (decryption over tar: %.2f ms)\n",
                archiveUnpack, unpackCost);
    std::printf("open / (1.5 tar + dec.):  %8.2f     (target <= 1)\n",
                open / (1.5 * tarUnpack + unpackCost));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir home;
    qputenv("ZELANTO_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    ScriptedDialogService::Scope dialogs;
    {
        TForm1 form;
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        benchPageSwitch(form, rounds);
        benchProject(form, home.path(), rounds);
        DeleteTree(form.workingDirectory(), true);
        form.project().Questions.Count = 1;
        form.pageStore().clearCanvas();
    }
    return 0;
}
