#pragma once

#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/pages/projectfilecommands.h"
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/inifile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace zl::test {

// A program folder, a data folder and a temporary folder of the test's own,
// with settings that are not a first run, so the editor starts without a
// box. Tests that run at the same time never see each other's packages and
// working folders.
class EditorHome {
public:
    EditorHome() {
        qputenv("ZELANTO_HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        QDir().mkpath(m_home.filePath("Config"));
        IniFile settings(m_home.filePath("Config/Config.INI"));
        settings.writeInteger("Zelanto", "Version", 2);
        settings.save();
    }
    // Files the test makes go here: a folder with Cyrillic letters and blanks.
    QString files() const {
        const QString folder = m_home.filePath(QStringLiteral("Мои тесты и проекты"));
        QDir().mkpath(folder);
        return folder;
    }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_data;
    QTemporaryDir m_runtime; // made for its owner alone
};

// Drops the form's working directory with it, as closing the editor would.
struct FormDeleter {
    void operator()(MainWindow* form) const {
        const QString working = form->workingDirectory();
        delete form;
        DeleteTree(working, true);
    }
};
using FormPtr = std::unique_ptr<MainWindow, FormDeleter>;

inline FormPtr makeForm(const QStringList& arguments = {}) {
    FormPtr form(new MainWindow(arguments));
    form->fileCommands().setArchiverFolder(ZL_PROGRAM_DIR);
    return form;
}

// A label placed on the canvas as the author would leave it.
inline TTextLabel* placeLabel(MainWindow& form, const QString& caption, const QRect& bounds) {
    auto* label = static_cast<TTextLabel*>(form.pageEditor().addComponent(
        createComponent(ComponentType::TextLabel, &form.editorState())));
    label->setAutoSize(false);
    label->setBounds(bounds);
    label->setCaption(caption);
    return label;
}

// The captions of the current page's labels, bottom first.
inline QStringList captionsOnCanvas(MainWindow& form) {
    QStringList captions;
    for (Component* component : form.pageStore().components()) {
        if (auto* label = qobject_cast<TTextLabel*>(component))
            captions << label->caption();
    }
    return captions;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zl::test
