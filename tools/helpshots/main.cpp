// Takes the manual's pictures of the program's windows:
//
//     helpshots IMAGES_FOLDER SETTINGS_FILE
//
// IMAGES_FOLDER is emptied of pictures and filled anew; SETTINGS_FILE is the
// settings file a first start opens with, so the windows look as a new
// author sees them. The editor runs in folders of its own, never the user's.
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "sampleproject.h"
#include "shotsession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace zl;

namespace {

// The window and the page at fixed sizes, so the pictures stay the same
// from build to build.
bool prepareProgramFolder(const QDir& home, const QString& settingsFile) {
    const QString settings = home.filePath(QStringLiteral("Config/Config.INI"));
    if (!home.mkpath(QStringLiteral("Config")) || !QFile::copy(settingsFile, settings))
        return false;
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
    IniFile ini(settings);
    const QString general = QStringLiteral("General");
    for (const auto& [key, value] : {std::pair{"Form1Width", 960},
                                     {"Form1Height", 640},
                                     {"Form1Top", 0},
                                     {"Form1Left", 0},
                                     {"WindowState", 3},
                                     {"MyPanelWidth", 600},
                                     {"MyPanelHeight", 360}})
        ini.writeInteger(general, QString::fromLatin1(key), value);
    return ini.save();
}

bool emptyImagesFolder(const QString& path) {
    QDir folder(path);
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    for (const QString& picture : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (!folder.remove(picture))
            return false;
    }
    return true;
}

int fail(const QString& message) {
    std::fprintf(stderr, "helpshots: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    QTemporaryDir data;
    QTemporaryDir runtime;
    qputenv("ZELANTO_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 2)
        return fail(QStringLiteral("usage: helpshots IMAGES_FOLDER SETTINGS_FILE"));
    if (!prepareProgramFolder(QDir(home.path()), arguments[1]))
        return fail(QStringLiteral("cannot prepare the program folder from ") + arguments[1]);
    if (!emptyImagesFolder(arguments[0]))
        return fail(QStringLiteral("cannot empty ") + arguments[0]);

    ScriptedDialogService::Scope dialogs;
    int result = 0;
    {
        MainWindow form;
        form.show();
        QApplication::processEvents();
        const SampleQuestion sample = placeSampleQuestion(form);
        ShotSession session(arguments[0]);
        if (!session.takeAll(form, sample))
            result = fail(QStringLiteral("cannot save ") + session.failures().join(", "));
        DeleteTree(form.workingDirectory(), true);
    }
    if (dialogs->unanswered > 0)
        result = fail(QStringLiteral("a window asked what nobody answered: ") +
                      dialogs->texts().join(" | "));
    return result;
}
