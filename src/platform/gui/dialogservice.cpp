/*
 * Implements the dialog service: one process-wide instance that can be swapped, shared helpers
 * that beep before boxes and remember a start folder for each file filter, and the Qt version that
 * shows the real dialogs. The non-virtual helpers call the virtual methods, so a service installed
 * by a test receives its own beeps and file requests. The start folder is still computed here.
 * Message boxes get Russian button labels, and the button the user clicked is mapped back to an
 * Answer.
 */
#include "platform/gui/dialogservice.h"

#include "platform/gui/guiconvert.h"
#include "platform/gui/textquerydialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zl {
namespace {

std::unique_ptr<DialogService>& installed() {
    // Created on first use; it holds a QtDialogService until install swaps in another.
    static std::unique_ptr<DialogService> service = std::make_unique<QtDialogService>();
    return service;
}

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        // Error is shown with Qt's Critical icon; values outside the enum fall through to NoIcon.
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// One button of a box: its answer, a UTF-16 literal with static lifetime for its label, and its Qt
// role.
struct ButtonSpec {
    Answer answer;
    const char16_t* text;
    QMessageBox::ButtonRole role;
};

// The order is significant: message() makes the first button the default and uses the first or
// last as the escape button.
QList<ButtonSpec> buttonsOf(MessageButtons buttons) {
    const ButtonSpec ok{Answer::Ok, u"ОК", QMessageBox::AcceptRole};
    const ButtonSpec cancel{Answer::Cancel, u"Отмена", QMessageBox::RejectRole};
    const ButtonSpec yes{Answer::Yes, u"Да", QMessageBox::YesRole};
    const ButtonSpec no{Answer::No, u"Нет", QMessageBox::NoRole};
    const ButtonSpec openFolder{Answer::OpenFolder, u"Открыть папку", QMessageBox::ActionRole};
    switch (buttons) {
    case MessageButtons::Ok:
        return {ok};
    case MessageButtons::OkCancel:
        return {ok, cancel};
    case MessageButtons::YesNo:
        return {yes, no};
    case MessageButtons::YesNoCancel:
        return {yes, no, cancel};
    case MessageButtons::OkOpenFolder:
        return {ok, openFolder};
    }
    // A value outside the enum gets a single OK.
    return {ok};
}

} // namespace

DialogService& DialogService::instance() {
    // The reference goes to the service installed now; after a later install, the old object lives
    // only as long as the pointer install returned.
    return *installed();
}

std::unique_ptr<DialogService> DialogService::install(std::unique_ptr<DialogService> service) {
    // After the swap the slot holds the new service and the argument holds the old one, which is
    // returned.
    std::swap(installed(), service);
    return service;
}

void DialogService::information(QWidget* parent, const QString& text) {
    // Beeps through the virtual beep, so a test service decides what a beep does.
    beep();
    message(parent, MessageIcon::Information, text, MessageButtons::Ok);
}

void DialogService::error(QWidget* parent, const QString& text) {
    beep();
    message(parent, MessageIcon::Error, text, MessageButtons::Ok);
}

Answer DialogService::question(QWidget* parent, const QString& text, MessageButtons buttons) {
    beep();
    return message(parent, MessageIcon::Question, text, buttons);
}

QString DialogService::openFile(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& projectFile) {
    // The start folder is chosen before the dialog opens and the chosen file's folder is
    // remembered afterwards; a cancelled dialog, returning empty, leaves the memory unchanged.
    return remember(filter,
                    openFileName(parent, caption, startFolder(filter, projectFile), filter));
}

QString DialogService::saveFile(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& projectFile) {
    return remember(filter,
                    saveFileName(parent, caption, startFolder(filter, projectFile), filter));
}

QString DialogService::startFolder(const QString& filter, const QString& projectFile) const {
    // The memory is keyed by the exact filter text, so filters that differ in any character
    // remember separately. With no memory, projectFile "/work/test.file" starts the dialog in
    // "/work".
    if (const QString last = m_lastFolders.value(filter); !last.isEmpty())
        return last;
    return projectFile.isEmpty() ? QDir::homePath() : QFileInfo(projectFile).absolutePath();
}

QString DialogService::remember(const QString& filter, const QString& chosen) {
    // The stored value is the absolute folder of the chosen file, not the file itself.
    if (!chosen.isEmpty())
        m_lastFolders.insert(filter, QFileInfo(chosen).absolutePath());
    return chosen;
}

void QtDialogService::beep() {
    QApplication::beep();
}

Answer QtDialogService::message(QWidget* parent, MessageIcon icon, const QString& text,
                                MessageButtons buttons) {
    // The title is the application's own, set here rather than as Qt's
    // application display name, which the window system would append to
    // the main window's caption.
    QMessageBox box(toQtIcon(icon), messageTitle(), text, QMessageBox::NoButton, parent);
    // Pairs each button added to the box with the answer it stands for.
    QList<QPair<QAbstractButton*, Answer>> made;
    for (const ButtonSpec& spec : buttonsOf(buttons))
        made.append({box.addButton(QString::fromUtf16(spec.text), spec.role), spec.answer});
    // The first button, OK or Yes, is the default.
    box.setDefaultButton(qobject_cast<QPushButton*>(made.first().first));
    // Escape means OK for OkOpenFolder, nothing for YesNo, and the last button otherwise: Cancel,
    // or OK when it is alone.
    if (buttons == MessageButtons::OkOpenFolder)
        box.setEscapeButton(made.first().first);
    else if (buttons != MessageButtons::YesNo)
        box.setEscapeButton(made.last().first);
    box.exec();
    for (const auto& [button, answer] : made) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Reached when the box closed without any of these buttons: No for YesNo, Cancel otherwise.
    return buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
}

QString QtDialogService::openFileName(QWidget* parent, const QString& caption,
                                      const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtDialogService::saveFileName(QWidget* parent, const QString& caption,
                                      const QString& folder, const QString& filter) {
    // The editor asks its own overwrite question, in its own words.
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogService::folderName(QWidget* parent, const QString& caption,
                                    const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

std::optional<QFont> QtDialogService::font(QWidget* parent, const QFont& initial) {
    bool ok = false;
    // withStyleName lets the dialog preselect the style matching bold and italic; ok stays false
    // when the dialog is cancelled.
    const QFont chosen = QFontDialog::getFont(&ok, withStyleName(initial), parent);
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

std::optional<QColor> QtDialogService::color(QWidget* parent, const QColor& initial) {
    // Cancelling the colour dialog returns an invalid colour, which becomes nothing.
    const QColor chosen = QColorDialog::getColor(initial, parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QString> QtDialogService::inputText(QWidget* parent, const QString& title,
                                                  const QString& prompt, const QString& text) {
    return TextQueryDialog::ask(parent, title, prompt, text);
}

} // namespace zl
