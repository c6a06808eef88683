#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace zl {

enum class MessageIcon { Information, Warning, Error, Question };
// OkOpenFolder: a notice about a file, with "Открыть папку" beside "ОК".
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, OkOpenFolder };
enum class Answer { Ok, Cancel, Yes, No, OpenFolder };

// Every message box, beep, text box and file, folder, font and colour
// dialog of the editor goes through the one installed service, so that
// tests can answer them and check their exact texts.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual void beep() = 0;
    virtual Answer message(QWidget* parent, MessageIcon icon, const QString& text,
                           MessageButtons buttons) = 0;
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString folderName(QWidget* parent, const QString& caption, const QString& folder) = 0;
    virtual std::optional<QFont> font(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial) = 0;
    // One line of text: the box's title, the prompt over the field and the
    // text the field starts with. Nothing when the user cancels.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& title,
                                             const QString& prompt, const QString& text) = 0;

    // The usual forms: a beep, then the box.
    void information(QWidget* parent, const QString& text);
    void error(QWidget* parent, const QString& text);
    Answer question(QWidget* parent, const QString& text, MessageButtons buttons);

    // The file dialogs as the editor shows them. Each starts in the folder
    // where the author last chose a file of its kind (its filter), else in
    // the folder of `projectFile`, else in the home folder: never in the
    // program's working folder. Where the author chose is remembered.
    QString openFile(QWidget* parent, const QString& caption, const QString& filter,
                     const QString& projectFile);
    QString saveFile(QWidget* parent, const QString& caption, const QString& filter,
                     const QString& projectFile);

    static DialogService& instance();
    // Takes ownership; returns the service it replaces (tests put it back).
    static std::unique_ptr<DialogService> install(std::unique_ptr<DialogService> service);

    // The title of the message boxes: the editor's name unless a program
    // that shows its own content, such as the test player, names it.
    const QString& messageTitle() const { return m_messageTitle; }
    void setMessageTitle(const QString& title) { m_messageTitle = title; }

private:
    QString startFolder(const QString& filter, const QString& projectFile) const;
    QString remember(const QString& filter, const QString& chosen);

    QString m_messageTitle = QStringLiteral("Редактор тестов");
    QHash<QString, QString> m_lastFolders; // by filter
};

// Shows the real Qt dialogs.
class QtDialogService final : public DialogService {
public:
    void beep() override;
    Answer message(QWidget* parent, MessageIcon icon, const QString& text,
                   MessageButtons buttons) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString folderName(QWidget* parent, const QString& caption, const QString& folder) override;
    std::optional<QFont> font(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& prompt,
                                     const QString& text) override;
};

} // namespace zl
