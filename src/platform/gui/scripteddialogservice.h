#pragma once

#include "platform/gui/dialogservice.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QQueue>
#include <QStringList>

namespace zl {

// Stands in for the user in tests: records every box and dialog and returns
// the answers queued beforehand. A notice without a queued answer is
// answered OK; any other box or dialog without one is cancelled and counted
// in `unanswered`, so a test notices a question it did not expect.
class ScriptedDialogService final : public DialogService {
public:
    struct Message {
        MessageIcon icon;
        QString text;
        MessageButtons buttons;
    };
    struct FileDialog {
        QString kind; // "open", "save" or "folder"
        QString caption;
        QString folder;
        QString filter;
    };
    struct TextQuery {
        QString title;
        QString prompt;
        QString text;
    };

    QList<Message> messages;
    QList<FileDialog> fileDialogs;
    int beeps = 0;
    // What the font and colour dialogs started from, in order.
    QList<QFont> fontsShown;
    QList<QColor> colorsShown;
    QList<TextQuery> textQueries;
    int unanswered = 0;

    QQueue<Answer> answers;
    QQueue<QString> fileAnswers; // an empty string cancels the dialog
    QQueue<std::optional<QFont>> fontAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    QQueue<std::optional<QString>> textAnswers; // nothing cancels the box

    QStringList texts() const;

    // Installs a fresh scripted service for the lifetime of the returned
    // guard, then puts the previous one back.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ScriptedDialogService& operator*() const { return *m_service; }
        ScriptedDialogService* operator->() const { return m_service; }

    private:
        ScriptedDialogService* m_service;
        std::unique_ptr<DialogService> m_previous;
    };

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

private:
    QString nextFileAnswer(const QString& kind, const QString& caption, const QString& folder,
                           const QString& filter);
    template <typename T> std::optional<T> nextOf(QQueue<std::optional<T>>& queue);
};

} // namespace zl
