// Times what the author waits for in the editor:
//  - switching between pages of 200 labels (the page left is untouched, so
//    only the new one is loaded) beside the raw parse of that page's
//    struct.ini, and the write of a page that was changed;
//  - switching between pages of 20 components of mixed kinds, one of them
//    holding a 200 KB picture;
//  - saving and opening a 100-page project beside "tar cf" and "tar xf" of
//    its working directory, and beside the archiver alone, whose extra over
//    tar is its encryption.
// Usage: bench_storage [rounds]   (the best of the rounds counts, default 5)
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "../besttime.h"
#include "../labelpage.h"
#include "components/answers/editanswer.h"
#include "components/answers/imageanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/core/textcomponent.h"
#include "components/labels/textlabel.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainwindow.h"
#include "editor/window/pagetabs.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "project/files/archiverunner.h"
#include "project/files/pagefile.h"
#include "project/files/pagefolders.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

using namespace zl;
using zl::bench::bestOf;
using zl::bench::fillPage;

namespace {

using T = ComponentType;

constexpr int kLabels = 200;
constexpr int kPages = 100;
constexpr int kLabelsPerProjectPage = 20;
constexpr qsizetype kPictureBytes = 200 * 1024;

// The kinds of a question page as an author fills it: labels, answers of
// every kind with a choice group, a timer, a button and an input field.
const T kMixedPage[] = {
    T::TextLabel,       T::TextLabel,  T::TextLabel,       T::TextLabel,  T::ExtTextLabel,
    T::ScrollTextLabel, T::TextAnswer, T::TextAnswer,      T::TextAnswer, T::TextAnswer,
    T::TextAnswer,      T::TextAnswer, T::ImageAnswer,     T::EditAnswer, T::MyPointer,
    T::Checked,         T::QTimer,     T::UniversalButton, T::Input,      T::TextLabel,
};

// A photograph-like JPEG of about kPictureBytes: smooth colour with grain,
// the same on every run.
QByteArray photograph() {
    std::mt19937 grain(7);
    std::uniform_int_distribution<int> noise(-12, 12);
    QImage image(960, 720, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = 128 + int(100 * std::sin(x / 70.0)) + noise(grain);
            const int g = 128 + int(100 * std::cos(y / 55.0)) + noise(grain);
            const int b = 128 + int(90 * std::sin((x + y) / 90.0)) + noise(grain);
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    QByteArray bytes;
    for (int quality = 95; quality > 5; --quality) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (bytes.size() <= kPictureBytes)
            break;
    }
    return bytes;
}

void fillMixedPage(MainWindow& form, const QByteArray& picture) {
    int row = 0;
    for (const T type : kMixedPage) {
        Component* component =
            form.pageEditor().addComponent(createComponent(type, &form.editorState()));
        component->setBounds({10 + (row % 2) * 240, 10 + (row / 2) * 26, 220, 24});
        if (auto* text = qobject_cast<TextComponent*>(component))
            text->setCaption(QStringLiteral("Вариант ответа номер %1").arg(row));
        // Labels as an author leaves them: sized to their text.
        if (auto* label = qobject_cast<TTextLabel*>(component))
            label->setAutoSize(true);
        if (auto* answer = qobject_cast<TImageAnswer*>(component)) {
            answer->loadPictureData(QStringLiteral("photo.jpg"), picture);
            answer->setBounds({260, 300, 320, 240});
        }
        ++row;
    }
}

// The best time of switching back and forth between the first two pages.
double switchingTime(MainWindow& form, int rounds) {
    PageTabs* tabs = form.pageTabs();
    return bestOf(rounds, [&] {
        tabs->setCurrentIndex(1 - tabs->currentIndex());
        // What the new page's widgets asked for on the way (polishing, layout)
        // is done before the author sees the page.
        QCoreApplication::processEvents();
    });
}

// Without pages or components to lose, the new test asks nothing.
void startTest(MainWindow& form) {
    form.project().Questions.Count = 1;
    form.pageStore().clearCanvas();
    form.newTest();
}

// A new test of two pages filled alike, each written once, so that every
// switch leaves a page the author did not touch.
void twoPages(MainWindow& form, const std::function<void()>& fill) {
    startTest(form);
    fill();
    form.pageManager().addPage();
    fill();
    form.pageTabs()->setCurrentIndex(0);
}

void runQuietly(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
}

void benchPageSwitch(MainWindow& form, int rounds) {
    twoPages(form, [&] { fillPage(form, kLabels); });
    const double switching = switchingTime(form, rounds);
    PageStore& store = form.pageStore();
    const int page = form.project().CurrentPage;
    const double saving = bestOf(rounds, [&] {
        form.pageEditor().notePageEdited();
        store.SavePage(page);
    });
    double clearing = 1e18;
    const double loading = bestOf(rounds,
                                  [&] {
                                      clearing =
                                          qMin(clearing, bestOf(1, [&] { store.clearCanvas(); }));
                                      store.LoadPage(page);
                                  }) -
                           clearing;
    const QString structIni = form.pageStore().folderOf(1) + QStringLiteral("/struct.ini");
    QFile file(structIni);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const double parse = bestOf(rounds, [&] { IniFile::fromBytes(bytes); });
    std::printf("page switch, %d labels:   %8.2f ms  (target <= 25 ms)\n", kLabels, switching);
    std::printf("  freeing the components: %8.2f ms\n", clearing);
    std::printf("  loading:                %8.2f ms\n", loading);
    std::printf("raw parse of struct.ini:  %8.2f ms  (%lld bytes)\n", parse,
                static_cast<long long>(bytes.size()));
    std::printf("switch / raw parse:       %8.2f x   (target <= 3 x)\n", switching / parse);
    std::printf("saving the page changed:  %8.2f ms  (on leaving it)\n", saving);

    twoPages(form, [&] { fillPage(form, kLabels, true); });
    std::printf("page switch, %d labels sized to their text: %.2f ms\n", kLabels,
                switchingTime(form, rounds));
}

void benchMixedPageSwitch(MainWindow& form, int rounds) {
    const QByteArray picture = photograph();
    twoPages(form, [&] { fillMixedPage(form, picture); });
    const double switching = switchingTime(form, rounds);
    std::printf("\npage switch, %d components of mixed kinds and a %lld KB picture:\n",
                int(std::size(kMixedPage)), static_cast<long long>(picture.size() / 1024));
    std::printf("                          %8.2f ms  (target <= 15 ms)\n", switching);
}

// A 100-page project written straight into the working directory.
void buildProject(MainWindow& form) {
    startTest(form);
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

void benchProject(MainWindow& form, const QString& scratch, int rounds) {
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
        tarUnpack = qMin(tarUnpack, bestOf(1, [&] {
                             runQuietly(tar, {"xf", tarFile, "-C", out});
                         }));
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
    std::printf("archiver alone (a):       %8.2f ms  (encryption over tar: %.2f ms)\n", archivePack,
                packCost);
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
        MainWindow form;
        form.fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
        benchPageSwitch(form, rounds);
        benchMixedPageSwitch(form, rounds);
        benchProject(form, home.path(), rounds);
        DeleteTree(form.workingDirectory(), true);
        form.project().Questions.Count = 1;
        form.pageStore().clearCanvas();
    }
    return 0;
}
