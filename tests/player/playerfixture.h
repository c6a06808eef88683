/*
 * Builds the player tests' world. ProjectBuilder collects pages, groups and components and writes
 * them as a project folder. PlayerDriver writes that folder when it is constructed, so the builder
 * must be fully set up first. The driver opens the folder as a ProjectSource and, on run(), starts
 * a DrivenPlayer on a manual clock, with sound, program launching and URL opening replaced by
 * recorders. DrivenPlayer presses, types and reads the window as a respondent would, and
 * ResultRecord reads back the results file the attempt leaves in the driver's own folder.
 */
#pragma once

#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/answers/textanswer.h"
#include "components/choicegroups/checked.h"
#include "components/choicegroups/number.h"
#include "components/labels/textlabel.h"
#include "components/roles/input.h"
#include "components/roles/qtimer.h"
#include "components/roles/universalbutton.h"
#include "components/storage/pagecomponents.h"
#include "platform/gui/scripteddialogservice.h"
#include "platform/inifile.h"
#include "player/attempt/playerclock.h"
#include "player/run/projectsource.h"
#include "player/window/controlbar.h"
#include "player/window/pageview.h"
#include "player/window/playercanvas.h"
#include "player/window/playerwindow.h"
#include "project/files/cipher.h"
#include "project/files/projectsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

namespace zl::test {

// Writes a small project with the project's own writers: config.ini from
// the model, each page from real components.
class ProjectBuilder {
public:
    // Pages are numbered from 1 and each is named after its number, so page 3 gets Index 3 and
    // Name "3".
    explicit ProjectBuilder(int pages) {
        project.Questions.Count = pages;
        project.Questions.fitPages();
        for (int p = 1; p <= pages; ++p) {
            project.Questions.Pages[p].Index = p;
            project.Questions.Pages[p].Name = QString::number(p);
        }
        project.Geometry.HeaderHeight = 0;
    }

    PageRecord& page(int p) { return project.Questions.Pages[p]; }
    void setStart(int p) { page(p).Anchor = 1; }
    void setFinal(int p) {
        // Anchor -1 marks the final page and Last records it; setStart uses Anchor 1 instead.
        page(p).Anchor = -1;
        project.Questions.Last = p;
    }
    int addGroup(const QString& name, int vis, bool random) {
        QuestionGroup group;
        group.Name = name;
        group.Vis = vis;
        group.Random = random;
        // Groups is grown on every call so the slot at GroupCount exists; the index returned is
        // the one before the increment, so the first group is 0.
        project.Groups.resize(project.GroupCount + 5);
        project.Groups[project.GroupCount] = group;
        return project.GroupCount++;
    }

    template <class C> C& add(int p, const QRect& bounds) {
        // The component has no parent; m_components owns it for the builder's lifetime. The
        // returned reference stays valid as the vector grows because only the unique_ptr moves.
        auto component = std::make_unique<C>(nullptr);
        C& made = *component;
        made.setBounds(bounds);
        m_components[p].push_back(std::move(component));
        return made;
    }
    TTextAnswer& answer(int p, int balls, const QString& caption = QString()) {
        // Components already on the page set the row, so each answer sits 40 px below the last.
        // For example, a third component starts at y = 10 + 40 × 2 = 90.
        const int index = int(m_components[p].size());
        TTextAnswer& made = add<TTextAnswer>(p, QRect(10, 10 + 40 * index, 120, 30));
        made.setMarkVisible(true);
        made.setBalls(balls);
        // Without a caption the answer shows its score, so 5 balls gives "5".
        made.setCaption(caption.isEmpty() ? QString::number(balls) : caption);
        ActionList none;
        none.backLimit = true;
        // The answer gets no actions of its own, only backLimit set.
        made.setActionList(none);
        return made;
    }
    TTextLabel& label(int p, const QString& caption) {
        const int index = int(m_components[p].size());
        TTextLabel& made = add<TTextLabel>(p, QRect(200, 10 + 30 * index, 250, 25));
        made.setCaption(caption);
        made.setScoreCondition(ScoreCondition::placed());
        return made;
    }
    TUniversalButton& button(int p, const QStringList& actions, int tag = 0) {
        // Every button takes the same rectangle, so two buttons on one page overlap. Unlike
        // listOf's default, its list has backLimit off.
        TUniversalButton& made = add<TUniversalButton>(p, QRect(300, 200, 90, 30));
        made.setCaption(QStringLiteral("Кнопка"));
        made.setScoreCondition(ScoreCondition::placed());
        made.setActionList(listOf(actions, tag, false));
        return made;
    }
    static ActionList listOf(const QStringList& actions, int tag = 0, bool backLimit = true) {
        ActionList list;
        list.actions = actions;
        list.tag = tag;
        list.backLimit = backLimit;
        return list;
    }
    void setPageActions(int p, const QStringList& actions, int tag = 0) {
        // Pages never given actions get a default PageActions when write() looks them up.
        m_pageActions[p] = {actions, tag};
    }

    // The folder write() writes into.
    QString folder() const { return m_dir.path(); }

    // Writes everything into a fresh folder and returns its path.
    QString write() {
        const QString folder = m_dir.path();
        // Writes go into the same temporary folder each time, so calling write() again overwrites
        // the earlier project.
        QDir().mkpath(folder + QStringLiteral("/Sounds"));
        QDir().mkpath(folder + QStringLiteral("/question"));
        IniFile config;
        WriteProjectSettings(project, config);
        config.saveAs(folder + QStringLiteral("/config.ini"));
        SectionContext context;
        context.encipher = encipherText;
        context.decipher = decipherText;
        // Any setting the page writers ask for comes back as a null QVariant.
        context.setting = [](const QString&) { return QVariant(); };
        // Runs from page 0 through Count inclusive, so every page, even one without components,
        // gets a folder; indexing the maps adds empty entries for such pages.
        for (int p = 0; p <= project.Questions.Count; ++p) {
            QList<const Component*> components;
            for (const auto& component : m_components[p])
                components.append(component.get());
            const PageDocument document =
                writePage(p, m_pageActions[p], pageSectionWriters(components, {}, context));
            document.writeFolder(pageFolderOf(folder, p));
        }
        return folder;
    }

    Project project;

private:
    // The folder is removed when the builder is destroyed.
    QTemporaryDir m_dir;
    std::map<int, std::vector<std::unique_ptr<Component>>> m_components;
    std::map<int, PageActions> m_pageActions;
};

// A results record as a reader of its UTF-8 text sees it: quoted values
// come back without their quotes.
class ResultRecord {
public:
    ResultRecord() = default;
    explicit ResultRecord(const QString& path) {
        QFile file(path);
        // A file that cannot be opened leaves the record empty, so every read gives an empty
        // string or the fallback.
        if (!file.open(QIODevice::ReadOnly))
            return;
        QString section;
        // Lines are split on CRLF only.
        for (QString line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1Char('['))) {
                // "[Main]" becomes section "Main" by dropping the first and last characters.
                section = line.mid(1, line.size() - 2);
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // Lines without '=', blank ones included, are skipped.
            if (equals < 0)
                continue;
            QString value = line.mid(equals + 1);
            // Quotes are removed only when they wrap the value, so "\"Ann\"" reads Ann, while a
            // lone '"' stays as it is.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
                value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            // Keys are stored as "section/key", a key before any section gets a bare "/" prefix,
            // and a repeated key keeps its last value.
            m_values.insert(section + QLatin1Char('/') + line.left(equals), value);
        }
    }
    QString readString(const QString& section, const QString& key) const {
        return m_values.value(section + QLatin1Char('/') + key);
    }
    int readInteger(const QString& section, const QString& key, int fallback) const {
        bool ok = false;
        const int value = readString(section, key).toInt(&ok);
        // An absent or non-numeric value, for example "", gives the fallback.
        return ok ? value : fallback;
    }

private:
    QMap<QString, QString> m_values;
};

// The player's window as a test drives it: what the respondent does on it,
// done as the window's own canvases and lines take it, and what a test
// reads of the attempt and the screen.
class DrivenPlayer : public PlayerWindow {
public:
    using PlayerWindow::PlayerWindow;

    const Sequence& sequence() const { return attempt().sequence; }
    int currentPage() const { return attempt().currentPage(); }
    qint64 total() const { return results().total(); }
    qint64 maximum() const { return results().maximum(); }
    int percent() const { return results().percent(); }
    QString grade() const { return pages().grade(); }
    QStringList events() const { return results().events(); }

    QWidget* pageCanvas() const { return screen().page; }
    PageView* view() const { return screen().view; }
    QPushButton* answerButton() const { return screen().bar->answerButton(); }
    QPushButton* nextButton() const { return screen().bar->nextButton(); }
    QPushButton* finishButton() const { return screen().bar->finishButton(); }
    QLabel* statusLabel() const { return screen().bar->status(); }
    // The author's note in a preview; hidden when there is nothing to say.
    QLabel* previewNote() const { return screen().bar->note(); }
    QAction* interruptAction() const { return screen().interruptAction; }

    // The component of section `section` on the page (0: the band), null
    // when the page on screen has none.
    Component* component(int section, bool band = false) const {
        // Chooses the band or the page on screen and looks the section up there. Both a missing
        // page and a missing section give null.
        const ShownPage* shown = band ? pages().band() : pages().page();
        return shown ? shown->bySection.value(section) : nullptr;
    }
    QLineEdit* lineEdit(int section) const {
        const ShownPage* page = pages().page();
        // Null when no page is shown or that section has no line edit.
        return page ? page->edits.value(section).data() : nullptr;
    }
    // The text a component shows now, and whether it shows.
    QString shownText(int section, bool band = false) const {
        // Only text components have a caption to report; every other kind gives an empty string.
        if (auto* text = dynamic_cast<TextComponent*>(component(section, band)))
            return text->caption();
        return {};
    }
    bool isShown(int section, bool band = false) const {
        Component* shown = component(section, band);
        // Visibility is judged relative to the window, so a component on a hidden parent counts as
        // not shown.
        return shown && shown->isVisibleTo(this);
    }

    void clickSection(int section, bool band = false) {
        if (Component* target = component(section, band)) {
            PlayerCanvas* canvas = band ? screen().band : screen().page;
            // Presses the canvas at the component's centre, as a respondent's click would arrive.
            // An absent section does nothing.
            canvas->onPress(target->geometry().center());
        }
    }
    void clickAt(const QPoint& pagePoint) { screen().page->onPress(pagePoint); }
    void typeInto(int section, const QString& text) {
        QLineEdit* edit = lineEdit(section);
        if (!edit)
            return;
        // The edit is focused and emptied first, then gets one key-press event per character
        // carrying that character as text, so it takes the input as typed keys. No key-release
        // events follow.
        edit->setFocus();
        edit->clear();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        }
    }
    void pressEnter(int section) {
        if (QLineEdit* edit = lineEdit(section))
            emit edit->returnPressed();
    }
};

// The player run in-process on a manual clock, with a results folder of
// its own and fakes for sound and programs.
class PlayerDriver {
public:
    explicit PlayerDriver(ProjectBuilder& builder, std::uint64_t seed = 1, bool preview = false) {
        // The project is written and opened here, so pages and components added to the builder
        // afterwards are not seen. preview is set first because openFolder reads the source.
        const QString folder = builder.write();
        source.preview = preview;
        opened = source.openFolder(folder);
        // The player runs on this manual clock, which the test moves on itself.
        options.clock = &clock;
        options.seed = seed;
        options.settings.compName = QStringLiteral("КЛАСС1");
        options.resultsFolder = results.path();
        // Sounds are only recorded by file name.
        options.play = [this](const QString& file) { played.append(file); };
        options.startProgram = [this](const QString& program, const QStringList& arguments,
                                      const QString&) {
            // Each launch is recorded as the program followed by its arguments; the third argument
            // is ignored. The result is read from startSucceeds at call time, so a test may change
            // it after construction; opens works the same for URLs.
            started.append(QStringList{program} + arguments);
            return startSucceeds;
        };
        options.openUrl = [this](const QUrl& url) {
            opened_.append(url);
            return opens;
        };
    }

    DrivenPlayer& run() {
        // Each call builds a new window and drops the previous one. operator-> gives null until
        // the first call.
        window = std::make_unique<DrivenPlayer>(source, options);
        window->start();
        return *window;
    }
    DrivenPlayer* operator->() { return window.get(); }

    QStringList resultFiles(const QString& suffix) const {
        // Gives file names, not paths, of the results folder's files that end with the suffix.
        return QDir(results.path()).entryList({QStringLiteral("*") + suffix}, QDir::Files);
    }
    ResultRecord resultIni() const {
        const QStringList files = resultFiles(QStringLiteral(".ini"));
        // Reads the first .ini in the listing, or gives an empty record when there is none.
        return files.isEmpty() ? ResultRecord()
                               : ResultRecord(QDir(results.path()).filePath(files.first()));
    }

    ScriptedDialogService::Scope dialogs;
    ManualClock clock;
    ProjectSource source;
    bool opened = false;
    PlayerOptions options;
    QTemporaryDir results;
    QStringList played;
    QList<QStringList> started;
    QList<QUrl> opened_;
    bool startSucceeds = true;
    bool opens = true;
    // Declared last so that it is destroyed first, while the clock, source and options it was
    // given still exist.
    std::unique_ptr<DrivenPlayer> window;
};

// Where a point of a widget on the page or the control bar shows in the
// player's window, as the page view places and scales them.
inline QPoint windowPoint(DrivenPlayer& player, const QWidget* inside, const QPoint& point) {
    const PageView* view = player.view();
    // Maps the point from the widget into the view's coordinates, scaling included, then from the
    // view's viewport into the window.
    return view->viewport()->mapTo(&player, view->pointOnView(inside, point));
}

} // namespace zl::test
