/*
 * Each call records its arguments in the matching public list and then takes the next answer from
 * the matching queue, or falls back to a default when that queue is empty. Scope installs a fresh
 * service through DialogService::install, keeps the service that install hands back and reinstates
 * it on destruction. The raw pointer that Scope exposes is only meant to be used while its
 * scripted service is installed.
 */
#include "platform/gui/scripteddialogservice.h"

namespace zl {

// The pointer is taken before the move, since service is empty afterwards.
ScriptedDialogService::Scope::Scope() {
    auto service = std::make_unique<ScriptedDialogService>();
    m_service = service.get();
    m_previous = DialogService::install(std::move(service));
}

// The unique_ptr that install returns for the scripted service is discarded here.
ScriptedDialogService::Scope::~Scope() {
    DialogService::install(std::move(m_previous));
}

// The texts of all recorded boxes, in the order they were shown.
QStringList ScriptedDialogService::texts() const {
    QStringList result;
    for (const Message& message : messages)
        result << message.text;
    return result;
}

void ScriptedDialogService::beep() {
    ++beeps;
}

Answer ScriptedDialogService::message(QWidget*, MessageIcon icon, const QString& text,
                                      MessageButtons buttons) {
    messages.append({icon, text, buttons});
    // A queued answer is consumed by whatever box comes next, even an OK-only notice, so a test
    // must queue answers for notices too when it queues any.
    if (!answers.isEmpty())
        return answers.dequeue();
    // With an empty queue, Ok and OkOpenFolder boxes return Ok without counting as unanswered;
    // YesNo returns No and any other buttons return Cancel, each adding one to unanswered.
    if (buttons == MessageButtons::Ok || buttons == MessageButtons::OkOpenFolder)
        return Answer::Ok;
    ++unanswered;
    return buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
}

// Shared by the open, save and folder dialogs; kind tells their records apart. An empty queue
// gives a null string, which reads as a cancel like a queued empty string but is counted as
// unanswered.
QString ScriptedDialogService::nextFileAnswer(const QString& kind, const QString& caption,
                                              const QString& folder, const QString& filter) {
    fileDialogs.append({kind, caption, folder, filter});
    if (fileAnswers.isEmpty()) {
        ++unanswered;
        return QString();
    }
    return fileAnswers.dequeue();
}

QString ScriptedDialogService::openFileName(QWidget*, const QString& caption, const QString& folder,
                                            const QString& filter) {
    return nextFileAnswer(QStringLiteral("open"), caption, folder, filter);
}

QString ScriptedDialogService::saveFileName(QWidget*, const QString& caption, const QString& folder,
                                            const QString& filter) {
    return nextFileAnswer(QStringLiteral("save"), caption, folder, filter);
}

// A folder dialog has no filter, so its record holds a null one.
QString ScriptedDialogService::folderName(QWidget*, const QString& caption, const QString& folder) {
    return nextFileAnswer(QStringLiteral("folder"), caption, folder, QString());
}

// A queued nullopt is a scripted cancel and is not counted; only an empty queue adds to
// unanswered.
template <typename T>
std::optional<T> ScriptedDialogService::nextOf(QQueue<std::optional<T>>& queue) {
    if (queue.isEmpty()) {
        ++unanswered;
        return std::nullopt;
    }
    return queue.dequeue();
}

// The starting font is recorded even when no answer is queued.
std::optional<QFont> ScriptedDialogService::font(QWidget*, const QFont& initial) {
    fontsShown.append(initial);
    return nextOf(fontAnswers);
}

std::optional<QColor> ScriptedDialogService::color(QWidget*, const QColor& initial) {
    colorsShown.append(initial);
    return nextOf(colorAnswers);
}

std::optional<QString> ScriptedDialogService::inputText(QWidget*, const QString& title,
                                                        const QString& prompt,
                                                        const QString& text) {
    textQueries.append({title, prompt, text});
    return nextOf(textAnswers);
}

} // namespace zl
