#pragma once

#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/componenttypes.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/gui/scripteddialogservice.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace zl::test {

using DialogAnswer = std::function<void(QDialog&)>;

// Runs `open` and answers the modal dialog it shows; returns the dialog's
// class, empty when none showed. The dialog is looked for until it shows,
// since the mouse and menu events before it are handled on the way.
inline QString answerDialog(
    const std::function<void()>& open,
    const DialogAnswer& answer = [](QDialog& dialog) { dialog.reject(); }) {
    QString shown;
    QTimer poll; // stops with the function when `open` shows nothing
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            shown = QString::fromLatin1(dialog->metaObject()->className());
            answer(*dialog);
        }
    });
    poll.start();
    open();
    return shown;
}

// A main window shown on the offscreen platform, in folders of its own,
// driven with mouse events through its window as a user would drive it.
class PageFixture {
public:
    // `prepare` readies the program folder before the editor starts from it.
    explicit PageFixture(const std::function<void(const QDir& home)>& prepare = {}) {
        qputenv("ZELANTO_HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        // A temporary folder of the test program's own: another test's
        // working directory, live or left by a crash, is never offered for
        // recovery here, while the editors of one test share the clipboard.
        static QTemporaryDir runtime; // made for its owner alone
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        if (prepare)
            prepare(QDir(m_home.path()));
        m_dialogs = std::make_unique<ScriptedDialogService::Scope>();
        form = std::make_unique<MainWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The first-run notice is no concern of the page tests.
        dialogs().messages.clear();
        dialogs().beeps = 0;
    }
    // The working directory goes with the window, as closing the editor
    // would take it; the shared exchange folder stays for other tests.
    ~PageFixture() {
        const QString working = form->workingDirectory();
        form.reset();
        DeleteTree(working, true);
        m_dialogs.reset();
    }

    ScriptedDialogService& dialogs() const { return **m_dialogs; }
    PageEditor& editor() const { return form->pageEditor(); }
    PageCanvas* canvas() const { return form->canvas(); }
    ProgramSettings::General& general() const { return form->settings().general; }
    QWindow* window() const { return form->windowHandle(); }

    // Canvas coordinates in the window.
    QPoint at(const QPoint& canvasPos) const { return canvas()->mapTo(form.get(), canvasPos); }

    void press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) const {
        QTest::mousePress(window(), button, modifiers, at(pos));
    }
    void move(const QPoint& pos) const { QTest::mouseMove(window(), at(pos)); }
    void release(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) const {
        QTest::mouseRelease(window(), button, modifiers, at(pos));
    }
    void click(const QPoint& pos, Qt::KeyboardModifiers modifiers = {}) const {
        press(pos, Qt::LeftButton, modifiers);
        release(pos, Qt::LeftButton, modifiers);
    }
    void doubleClick(const QPoint& pos) const {
        QTest::mouseDClick(window(), Qt::LeftButton, {}, at(pos));
    }
    void drag(const QPoint& from, const QPoint& to) const {
        press(from);
        move(to);
        release(to);
    }

    void chooseTool(ComponentType type) const {
        QAction* tool = form->actions().paletteTools.value(componentTypeInfo(type).typeName);
        tool->setEnabled(true);
        tool->trigger();
    }

    // Drags a component of the type from one corner to the other.
    Component* place(ComponentType type, const QPoint& from, const QPoint& to) const {
        const qsizetype before = editor().components().size();
        chooseTool(type);
        drag(from, to);
        const QList<Component*>& page = editor().components();
        return page.size() > before ? page.last() : nullptr;
    }

    // Puts a component of the type on the page as the page reader would.
    Component* add(ComponentType type, const QRect& bounds) const {
        Component* component = editor().addComponent(createComponent(type, &form->editorState()));
        component->setBounds(bounds);
        return component;
    }

    // Presses the empty canvas far from every component.
    void clickEmptyCanvas() const { click(QPoint(480, 250)); }

    std::unique_ptr<MainWindow> form;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_data;
    std::unique_ptr<ScriptedDialogService::Scope> m_dialogs;
};

} // namespace zl::test
