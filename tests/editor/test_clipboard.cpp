/*
 * Tests copy, cut and paste of components through PageFixture windows. Copied components go to
 * Buffer.ini in the user's exchange folder; the clipboard holds only a marker text and a token,
 * and a paste reads the file back only when the token matches. Round trips compare the keys
 * writeComponentSection writes for the original and for the pasted component, together with the
 * payloads it produces, for every built type, both between pages and between two editors. Other
 * slots cover where a block lands, components refused by page rules, text and pictures from other
 * programs, damaged or stale buffers, jump targets, groups, placeholders, sounds, and the keys and
 * menu commands.
 */
#include "pagefixture.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/imageanswer.h"
#include "components/labels/textlabel.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/parts/picturepart.h"
#include "components/placement/placementdefaults.h"
#include "components/roles/anchor.h"
#include "components/roles/group.h"
#include "components/roles/input.h"
#include "components/roles/inputplaceholders.h"
#include "components/roles/pageroles.h"
#include "components/storage/componentsection.h"
#include "editor/pages/pagemanager.h"
#include "editor/pages/pagestore.h"
#include "editor/window/pagetabs.h"
#include "hostilefixtures.h"
#include "platform/gui/guiconvert.h"
#include "platform/inifile.h"
#include "platform/testsupport.h"
#include "project/files/cipher.h"
#include "project/files/componentbuffer.h"
#include "project/files/moviefiles.h"
#include "project/files/soundimport.h"
#include "project/model/actionbuffer.h"
#include "project/model/project.h"
#include "project/model/questiongroups.h"
#include "shell/programsettings.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

using namespace zl;
using namespace zl::test;
using T = ComponentType;

// Registers ComponentType and its list with Qt's meta-type system, so addColumn and QFETCH can
// carry them as data columns.
Q_DECLARE_METATYPE(zl::ComponentType)
Q_DECLARE_METATYPE(QList<zl::ComponentType>)

namespace {

// Message texts are compared whole against what the fixture's dialogs record. kDamaged is for
// buffer parts that fail to read, kGone for a token that no longer matches the buffer, and
// kTargetsReset for jump targets beyond the pasting project's pages.
const QString kDamaged = QStringLiteral("Часть содержимого буфера обмена не удалось вставить: оно "
                                        "повреждено или не поддерживается.");
const QString kGone =
    QStringLiteral("Скопированных компонентов в буфере обмена больше нет: скопируйте их снова.");
const QString kTargetsReset = QStringLiteral("Переходы вставленных компонентов вели на страницы, "
                                             "которых нет в этом тесте: они сброшены.");

QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}

// Goes through the editor's command dispatcher, which keysAndMenus shows the shortcuts and menu
// actions also reach.
void runCommand(const PageFixture& f, EditorCommand command) {
    f.editor().commands().run(command);
}

// The components become the selection, its box computed as a press on one
// of them computes it.
void selectOnly(const PageFixture& f, const QList<Component*>& components) {
    f.editor().deselectAll();
    for (Component* component : components)
        component->setSelect(true);
    // rebuildSelection must follow the setSelect calls so that the selection records list these
    // components; computeBox then sets the box that a pasted block is placed by.
    f.editor().rebuildSelection();
    f.editor().computeBox(false);
}

void copy(const PageFixture& f, const QList<Component*>& components) {
    selectOnly(f, components);
    runCommand(f, EditorCommand::Copy);
}

// Sets the insertion point in the editor state directly instead of clicking, then pastes.
void pasteAt(const PageFixture& f, const QPoint& point) {
    f.form->editorState().setInsertionPoint(point);
    runCommand(f, EditorCommand::Paste);
}

const QList<Component*>& page(const PageFixture& f) {
    return f.editor().components();
}

// Maps each selection record's index back to the page list, so comparisons with page(f) check both
// which components are selected and their order.
QList<Component*> selected(const PageFixture& f) {
    QList<Component*> components;
    for (const SelectionRecord& record : f.editor().selection().records())
        components << page(f).at(record.index);
    return components;
}

// Tabs count from 0 and pages from 1, so page number 1 is tab 0. The QCOMPARE records a failure
// when switching the tab did not switch the project's page.
void showPage(const PageFixture& f, int number) {
    f.form->pageTabs()->setCurrentIndex(number - 1);
    QCOMPARE(f.form->project().CurrentPage, number);
}

// Encodes a solid RGB32 image as PNG bytes in memory, giving picture content whose bytes can be
// compared after a round trip.
QByteArray pngOf(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    image.save(&device, "PNG");
    return bytes;
}

// A component of the type as the author would leave it after placing it
// and giving it something of its own.
Component* addFilled(const PageFixture& f, ComponentType type, const QPoint& at) {
    QList<Component*> before = page(f);
    Component* component = f.add(type, QRect(at, QSize(120, 40)));
    // Defaults are applied against the components that were already on the page, as the editor
    // does when it places a component.
    applyPlacementDefaults(*component, PlacementDefaults{}, {before, &f.form->project()});
    // Each text component except Input gets a caption naming its type, so a caption lost on the
    // way shows up in the key comparison.
    if (auto* text = qobject_cast<TextComponent*>(component); text && type != T::Input)
        text->setCaption(QStringLiteral("Текст ") + component->typeName());
    // Choice answers are given a score of 7 and a Next action with backLimit off, so the round
    // trip has a score and actions to carry.
    if (auto* answer = dynamic_cast<ChoiceAnswer*>(component)) {
        answer->setBalls(7);
        ActionList actions;
        actions.actions = {QStringLiteral("Next")};
        actions.backLimit = false;
        answer->setActionList(actions);
    }
    const QByteArray picture = pngOf({16, 12}, Qt::blue);
    if (auto* image = qobject_cast<TImageLabel*>(component))
        image->loadPictureData("p.png", picture);
    if (auto* image = qobject_cast<TImageAnswer*>(component))
        image->loadPictureData("p.png", picture);
    // The movie is written to the working directory under "42" and the component points at that
    // name, so a copy must carry the movie file as well.
    if (auto* flash = qobject_cast<TFlash*>(component)) {
        writeMovie(f.form->workingDirectory(), "42", "MOVIE");
        flash->setRandomName("42");
    }
    return component;
}

// The keys the page file holds for the component, without its place and
// the values a page gives its components rather than the component itself.
QMap<QString, QString> keysOf(const PageFixture& f, const Component& component,
                              QMap<QString, QByteArray>& payloads) {
    IniFile ini;
    SectionContext context = f.form->pageStore().sectionContext();
    // Payloads the section writer produces go into the caller's map, so tests compare them apart
    // from the keys.
    context.payloads = &payloads;
    // "1" is only a section name; the reads below must use the same one.
    writeComponentSection(component, ini, "1", context);
    QMap<QString, QString> keys;
    for (const QString& key : ini.keys("1")) {
        if (!QStringList{"Left", "Top", "RandomName", "Anchor"}.contains(key))
            keys.insert(key, ini.readString("1", key));
    }
    return keys;
}

QList<ComponentType> builtTypes() {
    QList<ComponentType> types;
    for (const ComponentTypeInfo& info : componentTypes()) {
        // Excel is left out of every data-driven round trip.
        if (info.type != T::Excel)
            types << info.type;
    }
    return types;
}

// Makes the target page one the type may be pasted on.
void readyPageFor(MainWindow& form, ComponentType type) {
    // An Input is refused anywhere but a start page (see refusedComponents), so for Input the
    // current page's anchor is made kStart first; every other type pastes on a plain question
    // page.
    if (type == T::Input)
        form.project().Questions.Pages[form.project().CurrentPage].Anchor = TAnchor::kStart;
}

// Puts a buffer file of tests/fixtures/hostile into the exchange folder with
// its token on the clipboard.
void offerHostileBuffer(const MainWindow& form, const QString& fixture, const QString& token) {
    const QString buffer = QDir(form.exchangeDirectory()).filePath("Buffer.ini");
    // The old file is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(buffer);
    QVERIFY(QFile::copy(hostileFixturePath(fixture), buffer));
    // QFile::copy keeps the source's permissions, so they are reset to owner read and write so
    // that the next remove and copy succeed.
    QFile::setPermissions(buffer, QFile::ReadOwner | QFile::WriteOwner);
    // The clipboard takes ownership of the QMimeData. The marker text together with a token is
    // what the paste treats as a copy of components.
    auto* data = new QMimeData;
    data->setText(QString::fromUtf16(kComponentsMarker));
    data->setData(QString::fromLatin1(kBufferTokenFormat), token.toLatin1());
    clipboard()->setMimeData(data);
}

// Reads the jump target stored in an answer; the component must be a ChoiceAnswer, since the cast
// is used unchecked.
int tagOf(const Component* component) {
    return dynamic_cast<const ChoiceAnswer*>(component)->tag();
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    // The editors of one test share a temporary folder, and so the exchange
    // folder, as two editors of one user do.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }
    // Clearing the clipboard before each slot keeps the marker or token of one test from being
    // pasted in the next.
    void init() { clipboard()->clear(); }

    void roundTripBetweenPages_data() { everyBuiltType(); }
    void roundTripBetweenPages() {
        QFETCH(ComponentType, type);
        PageFixture f;
        f.form->pageManager().addPage();
        f.form->pageManager().addPage();
        showPage(f, 2);
        Component* original = addFilled(f, type, {30, 40});
        QMap<QString, QByteArray> expectedFiles;
        const QMap<QString, QString> expected = keysOf(f, *original, expectedFiles);
        copy(f, {original});
        // The copy puts only the marker on the clipboard as text; the components themselves travel
        // in the buffer file.
        QCOMPARE(clipboard()->text(), QString::fromUtf16(kComponentsMarker));

        showPage(f, 3);
        // Called after showPage, so for Input the start anchor goes on page 3, where the paste
        // lands.
        readyPageFor(*f.form, type);
        pasteAt(f, {100, 90});
        QCOMPARE(page(f).size(), 1);
        const Component* pasted = page(f).first();
        QCOMPARE(pasted->type(), type);
        // A single component's box corner is its own corner, so it lands exactly on the insertion
        // point.
        QCOMPARE(pasted->pos(), QPoint(100, 90));
        QMap<QString, QByteArray> files;
        QCOMPARE(keysOf(f, *pasted, files), expected);
        QCOMPARE(files, expectedFiles);
        // The pasted component becomes the whole selection.
        QCOMPARE(selected(f), QList<Component*>{page(f).first()});
        QCOMPARE(f.dialogs().messages.size(), 0);
    }

    // Two editors of the user share the buffer: a copy in one pastes in the
    // other, pictures, objects and movies along.
    void roundTripBetweenProjects_data() { everyBuiltType(); }
    void roundTripBetweenProjects() {
        QFETCH(ComponentType, type);
        PageFixture from;
        Component* original = addFilled(from, type, {30, 40});
        QMap<QString, QByteArray> expectedFiles;
        const QMap<QString, QString> expected = keysOf(from, *original, expectedFiles);
        copy(from, {original});

        // A second fixture is a separate editor with its own project; it reaches the buffer
        // through the exchange folder shared via initTestCase.
        PageFixture to;
        readyPageFor(*to.form, type);
        pasteAt(to, {10, 20});
        QCOMPARE(page(to).size(), 1);
        const Component* pasted = page(to).first();
        QCOMPARE(pasted->pos(), QPoint(10, 20));
        QMap<QString, QByteArray> files;
        QCOMPARE(keysOf(to, *pasted, files), expected);
        QCOMPARE(files, expectedFiles);
    }

    // A pasted Flash component has a movie of its own, under a fresh name
    // each time.
    void flashTakesItsOwnMovie() {
        PageFixture f;
        Component* original = addFilled(f, T::Flash, {30, 40});
        copy(f, {original});
        pasteAt(f, {200, 40});
        pasteAt(f, {200, 140});
        QStringList names;
        for (Component* component : page(f))
            names << static_cast<TFlash*>(component)->randomName();
        // The original plus two pastes make three components. Three distinct names, each reading
        // back the same bytes, show that every paste wrote a movie of its own.
        QCOMPARE(names.size(), 3);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 3);
        for (const QString& name : names)
            QCOMPARE(readMovie(f.form->workingDirectory(), name), QByteArray("MOVIE"));
    }

    // The block keeps its shape, its box's corner at the insertion point.
    void rubberBandBlockLandsAtTheClick() {
        PageFixture f;
        f.add(T::MyBevel, {40, 60, 40, 20});
        f.add(T::MyBevel, {90, 70, 30, 20});
        f.add(T::MyBevel, {40, 85, 20, 10});
        // The drag from (30,50) to (130,97) encloses all three bevels; the lowest ends at y 95.
        f.drag({30, 50}, {130, 97});
        QCOMPARE(f.editor().selection().count(), 3);
        QCOMPARE(f.editor().selection().box().topLeft(), QPoint(40, 60));
        runCommand(f, EditorCommand::Copy);
        // The click sets the insertion point the paste uses.
        f.click({100, 100});
        runCommand(f, EditorCommand::Paste);

        // The box corner (40,60) moves to (100,100), an offset of (60,40), so (90,70) lands at
        // (150,110) and (40,85) at (100,125).
        QCOMPARE(page(f).size(), 6);
        QCOMPARE(page(f)[3]->pos(), QPoint(100, 100));
        QCOMPARE(page(f)[4]->pos(), QPoint(150, 110));
        QCOMPARE(page(f)[5]->pos(), QPoint(100, 125));
        QCOMPARE(selected(f), page(f).mid(3));
        QCOMPARE(f.editor().selection().box().topLeft(), QPoint(100, 100));
    }

    // After "select all" the records hold the components' own places.
    void selectAllKeepsOwnPlaces() {
        PageFixture f;
        f.form->pageManager().addPage();
        f.add(T::MyBevel, {40, 60, 40, 20});
        f.add(T::MyBevel, {90, 70, 30, 20});
        runCommand(f, EditorCommand::SelectAll);
        runCommand(f, EditorCommand::Copy);
        showPage(f, 1);
        pasteAt(f, {10, 20});
        // Pasted at (10,20), each bevel is its own place shifted by the point: (40,60) becomes
        // (50,80) and (90,70) becomes (100,90). After select all, the block is placed from the
        // page origin rather than from the box corner at (40,60).
        QCOMPARE(page(f)[0]->pos(), QPoint(50, 80));
        QCOMPARE(page(f)[1]->pos(), QPoint(100, 90));
    }

    void insertionPointBeyondTheCanvas_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("pasted");
        // On a 400x300 canvas a coordinate past the edge falls back to 0 while the other is kept.
        // (400,300) itself is accepted, so a point exactly at the size is still in range.
        QTest::newRow("below") << QPoint(30, 5000) << QPoint(30, 0);
        QTest::newRow("right") << QPoint(5000, 30) << QPoint(0, 30);
        QTest::newRow("both") << QPoint(5000, 5000) << QPoint(0, 0);
        QTest::newRow("at the corner") << QPoint(400, 300) << QPoint(400, 300);
    }
    void insertionPointBeyondTheCanvas() {
        QFETCH(QPoint, point);
        QFETCH(QPoint, pasted);
        PageFixture f;
        f.canvas()->setCanvasSize({400, 300});
        copy(f, {f.add(T::MyBevel, {200, 200, 40, 20})});
        pasteAt(f, point);
        QCOMPARE(page(f).last()->pos(), pasted);
    }

    void answersAreNumberedOnTheirPage() {
        PageFixture f;
        f.form->pageManager().addPage();
        Component* first = addFilled(f, T::TextAnswer, {10, 10});
        Component* second = addFilled(f, T::ImageAnswer, {10, 60});
        copy(f, {first, second});
        showPage(f, 1);
        addFilled(f, T::FormulaAnswer, {200, 10});
        pasteAt(f, {10, 100});
        QList<int> sequences;
        for (Component* component : page(f))
            sequences << dynamic_cast<ChoiceAnswer*>(component)->sequence();
        // The formula answer already on page 1 keeps sequence 1, and the two pasted answers follow
        // as 2 and 3 in copy order.
        QCOMPARE(sequences, QList<int>({1, 2, 3}));
    }

    // An answer pasted beside a choice group takes the group's kind, and a
    // pasted group marks the answers already there.
    void answerKindComesFromThePage() {
        PageFixture f;
        f.form->pageManager().addPage();
        Component* answer = addFilled(f, T::TextAnswer, {10, 10});
        Component* group = addFilled(f, T::Checked, {200, 10});
        copy(f, {answer, group});
        showPage(f, 1);
        Component* own = addFilled(f, T::TextAnswer, {300, 100});
        pasteAt(f, {10, 100});
        // own was there before the paste; page(f)[1] is the pasted answer, which follows it. Both
        // end as taChecked once the checked group is on the page.
        for (Component* component : {own, page(f)[1]})
            QCOMPARE(dynamic_cast<ChoiceAnswer*>(component)->answerType(), AnswerType::taChecked);
    }

    // One refused component is skipped, the rest of the block is pasted;
    // with the setting on, a beep and the message say why.
    void refusedComponents_data() {
        QTest::addColumn<QList<ComponentType>>("onPage");
        QTest::addColumn<QString>("pageKind");
        QTest::addColumn<ComponentType>("pasted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reported");

        // Every case yields a reported and a silent row, so each refusal is checked with the
        // bufferError setting both on and off.
        auto row = [](const char* name, QList<ComponentType> onPage, const char* kind,
                      ComponentType pasted, const QString& message) {
            for (bool reported : {true, false}) {
                const QByteArray tag = QByteArray(name) + (reported ? " / reported" : " / silent");
                QTest::newRow(tag.constData())
                    << onPage << QString(kind) << pasted << message << reported;
            }
        };
        // Pairs an answer type with the name its messages use.
        struct Answer {
            ComponentType type;
            const char* name;
        };
        for (const Answer& answer :
             {Answer{T::TextAnswer, "Ответ"}, Answer{T::ImageAnswer, "Ответ-изображение"},
              Answer{T::FormulaAnswer, "Ответ-формула"}}) {
            const QString name = QString::fromUtf8(answer.name);
            const QByteArray tag = componentTypeInfo(answer.type).typeName.toLatin1();
            row(tag + " on the band", {}, "band", answer.type,
                "На колонтитул добавить компонент \"" + name + "\" невозможно!");
            row(tag + " beside a description", {T::Description}, "question", answer.type,
                "Невозможно добавить компонент \"" + name +
                    "\" из-за присутствия компонента \"Описание\"");
            row(tag + " beside a typed answer", {T::EditAnswer}, "question", answer.type,
                "Вставка компонента \"" + name +
                    "\" невозможна! Данная страница содержит ответы другого типа!");
            row(tag + " beside a pointer", {T::MyPointer}, "question", answer.type,
                "Вставка компонента \"" + name +
                    "\" невозможна! Данная страница содержит ответы другого типа!");
            row(tag + " on the start page", {}, "start", answer.type,
                "На стартовую или финальную страницу добавить компонент \"" + name +
                    "\" невозможно!");
            row(tag + " on the final page", {}, "final", answer.type,
                "На стартовую или финальную страницу добавить компонент \"" + name +
                    "\" невозможно!");
        }
        row("typed answer on the band", {}, "band", T::EditAnswer,
            "На колонтитул добавить компонент \"Редактируемый ответ\" невозможно!");
        row("typed answer beside a description", {T::Description}, "question", T::EditAnswer,
            "Невозможно добавить компонент \"Редактируемый ответ\" из-за присутствия компонента "
            "\"Описание\"");
        row("typed answer beside a pointer", {T::MyPointer}, "question", T::EditAnswer,
            "Невозможно объединить данный тип ответа!");
        row("typed answer beside a numbered choice", {T::Number}, "question", T::EditAnswer,
            "Невозможно объединить данный тип ответа!");
        row("second typed answer", {T::EditAnswer}, "question", T::EditAnswer,
            "Компонент \"Редактируемый ответ\" уже присутствует!");
        row("typed answer beside an answer", {T::ImageAnswer}, "question", T::EditAnswer,
            "Данная страница содержит ответы другого типа!");
        row("typed answer on the final page", {}, "final", T::EditAnswer,
            "На стартовую или финальную страницу добавить компонент \"Редактируемый ввод\" "
            "невозможно!");
        row("pointer on the band", {}, "band", T::MyPointer,
            "На колонтитул добавить компонент \"Указатель\" невозможно!");
        row("pointer beside a description", {T::Description}, "question", T::MyPointer,
            "Невозможно добавить компонент \"Указатель\" из-за присутствия компонента "
            "\"Описание\"");
        row("pointer beside a selective group", {T::Checked}, "question", T::MyPointer,
            "Невозможно объединить данный тип ответа!");
        row("pointer beside a typed answer", {T::EditAnswer}, "question", T::MyPointer,
            "Данная страница содержит ответы другого типа!");
        row("pointer on the start page", {}, "start", T::MyPointer,
            "На стартовую или финальную страницу добавить компонент \"Указатель\" невозможно!");
        // Both choice groups run through the same cases, each with the other as the conflicting
        // group.
        for (const auto& [group, other, name, otherName] :
             {std::tuple{T::Checked, T::Number, "Выборочная группа", "Нумерованная группа"},
              std::tuple{T::Number, T::Checked, "Нумерованная группа", "Выборочная группа"}}) {
            const QString own = QString::fromUtf8(name);
            const QByteArray tag = componentTypeInfo(group).typeName.toLatin1();
            row(tag + " on the band", {}, "band", group,
                "На колонтитул добавить компонент \"" + own + "\" невозможно!");
            row(tag + " beside a description", {T::Description}, "question", group,
                "Невозможно добавить компонент \"" + own +
                    "\" из-за присутствия компонента \"Описание\"");
            row(tag + " beside a typed answer", {T::EditAnswer}, "question", group,
                "Невозможно вставить компонент \"" + own +
                    "\" из-за несоответствия типов ответов!");
            row(tag + " beside the other group", {other}, "question", group,
                "Невозможно вставить компонент \"" + own + "\", из-за присутствия компонента \"" +
                    QString::fromUtf8(otherName) + "\"!");
            row(tag + " twice", {group}, "question", group,
                "Невозможно вставить компонент \"" + own + "\", т.к. он уже присутствует!");
            row(tag + " on the final page", {}, "final", group,
                "На стартовую или финальную страницу компонент \"" + own +
                    "\" добавить невозможно!");
        }
        row("second timer", {T::QTimer}, "question", T::QTimer,
            "Невозможно добавить компонент \"Таймер\", т.к. он уже присутствует!");
        row("timer on the start page", {}, "start", T::QTimer,
            "На стартовую или финальную страницу компонент \"Таймер\" добавить невозможно!");
        // An empty message means the component is accepted: a timer may go on the band, as the
        // band's tool list also allows.
        row("timer on the band", {}, "band", T::QTimer, QString());
        row("anchor on the band", {}, "band", T::Anchor,
            "На колонтитул добавить компонент \"Якорь\" невозможно!");
        row("anchor beside a description", {T::Description}, "question", T::Anchor,
            "Невозможно добавить компонент \"Якорь\" из-за присутствия компонента \"Описание\"");
        row("second anchor", {T::Anchor}, "question", T::Anchor,
            "Компонент \"Якорь\" уже присутствует!");
        row("anchor beside a grouping", {T::Group}, "question", T::Anchor,
            "Невозможно добавить компонент \"Якорь\", т.к. присутствует компонент "
            "\"Группировка\"!");
        row("description on the band", {}, "band", T::Description,
            "На колонтитул добавить компонент \"Описание\" невозможно!");
        row("description beside an anchor", {T::Anchor}, "question", T::Description,
            "Невозможно добавить компонент \"Описание\", т.к. присутствуют компонент \"Якорь\"!");
        row("second description", {T::Description}, "question", T::Description,
            "Невозможно добавить компонент \"Описание\", т.к. он уже присутствует!");
        row("description beside a choice group", {T::Number}, "question", T::Description,
            "Невозможно добавить компонент \"Описание\", т.к. присутствуют компоненты-ответы или "
            "их объединения!");
        row("description on the final page", {}, "final", T::Description,
            "На стартовую или финальную страницу компонент \"Описание\" добавить невозможно!");
        row("grouping on the band", {}, "band", T::Group,
            "На колонтитул добавить компонент \"Группировка\" невозможно!");
        row("grouping beside an anchor", {T::Anchor}, "question", T::Group,
            "Невозможно добавить компонент \"Групировка\", т.к. присутствуют компонент "
            "\"Якорь\"!");
        row("second grouping", {T::Group}, "question", T::Group,
            "Невозможно добавить компонент \"Групировка\", т.к. он уже присутствует!");
        row("grouping on the final page", {}, "final", T::Group, QString());
        row("input field on the band", {}, "band", T::Input,
            "На колонтитул добавить компонент \"Поле ввода\" невозможно!");
        row("input field on a question page", {}, "question", T::Input,
            "Компонент \"Поле ввода\" добавить невозможно, он добавляется только на стартовую "
            "страницу!");
        row("input field on the start page", {}, "start", T::Input, QString());
    }
    void refusedComponents() {
        QFETCH(QList<ComponentType>, onPage);
        QFETCH(QString, pageKind);
        QFETCH(ComponentType, pasted);
        QFETCH(QString, message);
        QFETCH(bool, reported);
        PageFixture f;
        f.general().bufferError = reported;
        f.form->pageManager().addPage();
        // The block always holds a text label first and the tested component second; the label
        // shows that the rest of a block is still pasted when its second part is refused.
        copy(f, {f.add(T::TextLabel, {10, 10, 80, 20}), f.add(pasted, {10, 50, 80, 30})});
        showPage(f, 1);
        // Components already on the page stack at x 300, 40 apart, clear of the paste at
        // (100,100).
        for (ComponentType type : onPage)
            f.add(type, {300, 10 + 40 * int(page(f).size()), 60, 30});
        Project& project = f.form->project();
        // The page kind is set after the setup: start through page 1's anchor, final by making
        // page 1 the last page, band by switching to page 0.
        if (pageKind == "start")
            project.Questions.Pages[1].Anchor = TAnchor::kStart;
        else if (pageKind == "final")
            project.Questions.Last = 1;
        else if (pageKind == "band")
            project.CurrentPage = 0; // as the band's editing shows page 0
        // Messages and beeps from the setup are cleared, so that only those from the paste are
        // counted.
        f.dialogs().messages.clear();
        f.dialogs().beeps = 0;
        pasteAt(f, {100, 100});

        // Everything after the components placed beforehand comes from the paste: two components
        // when accepted, only the label when refused.
        const QList<Component*> added = page(f).mid(onPage.size());
        QCOMPARE(added.first()->type(), T::TextLabel);
        QCOMPARE(added.size(), message.isEmpty() ? 2 : 1);
        // A message and a beep come only when the setting is on and the row expects a refusal;
        // silent rows refuse with neither.
        const bool shown = reported && !message.isEmpty();
        QCOMPARE(f.dialogs().texts(), shown ? QStringList{message} : QStringList());
        QCOMPARE(f.dialogs().beeps, shown ? 1 : 0);
        if (shown)
            QCOMPARE(f.dialogs().messages.first().icon, MessageIcon::Information);
        // Only what was actually pasted is selected.
        QCOMPARE(selected(f), added);
    }

    // Text of another program pastes as a label in the font of its first
    // character, shown on the final page for any score.
    void textPastesAsLabel_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("color");
        // An empty font name and size 0 mean the label must take the window's font; the rich row
        // expects the first character's span, with #ff0000 read into an int that keeps red in its
        // lowest byte.
        QTest::newRow("plain text") << QString() << QString() << 0 << false << 0;
        QTest::newRow("rich text")
            << "<p><span style=\"font-family:'Courier New'; font-size:20pt; font-weight:700; "
               "color:#ff0000\">a</span>bc</p>"
            << "Courier New" << 20 << true << 0x0000FF;
    }
    void textPastesAsLabel() {
        QFETCH(QString, html);
        QFETCH(QString, fontName);
        QFETCH(int, fontSize);
        QFETCH(bool, bold);
        QFETCH(int, color);
        PageFixture f;
        f.general().setka = 8;
        f.general().defWidth = 100;
        f.general().defHeight = 30;
        // Auto-size is off, so the label's size comes from the defaults and the grid rather than
        // from its text.
        f.form->settings().textLabel.autoSize = false;
        auto* data = new QMimeData;
        data->setText("abc");
        if (!html.isEmpty())
            data->setHtml(html);
        clipboard()->setMimeData(data);
        pasteAt(f, {40, 50});

        QCOMPARE(page(f).size(), 1);
        auto* label = qobject_cast<TTextLabel*>(page(f).first());
        QVERIFY(label);
        QCOMPARE(label->caption(), QString("abc"));
        // The default 100x30 becomes 96x24 with grid 8, each side cut down to a multiple of the
        // step, while the position (40,50) stays as given.
        QCOMPARE(label->bounds(), QRect(40, 50, 96, 24));
        // placed() is the score condition under which, per the comment above, the label shows on
        // the final page for any score.
        QCOMPARE(label->scoreCondition(), ScoreCondition::placed());
        const FontSpec window = toFontSpec(f.form->font());
        QCOMPARE(label->fontSpec().name, fontName.isEmpty() ? window.name : fontName);
        QCOMPARE(label->fontSpec().size, fontSize ? fontSize : window.size);
        QCOMPARE(label->fontSpec().bold, bold);
        QCOMPARE(label->fontSpec().color, color);
        QCOMPARE(selected(f), page(f));
    }

    void overlongTextIsCut() {
        PageFixture f;
        // Ten characters over the limit: only the first kMaxCipherTextLength are kept, and the
        // message reports the cut.
        clipboard()->setText(QString(kMaxCipherTextLength + 10, QChar(u'ж')));
        pasteAt(f, {0, 0});
        QCOMPARE(static_cast<TTextLabel*>(page(f).first())->caption().size(), kMaxCipherTextLength);
        QCOMPARE(f.dialogs().texts(),
                 QStringList{"Текст из буфера обмена слишком длинный: вставлены первые 65535 "
                             "символов."});
    }

    void picturePastesAsPicture() {
        PageFixture f;
        // With auto-size on, the picture takes the image's own 30x20; the pixel check shows that
        // the content, not only the size, was kept.
        f.form->settings().imageLabel.autoSize = true;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        clipboard()->setImage(image);
        pasteAt(f, {60, 70});
        QCOMPARE(page(f).size(), 1);
        auto* picture = qobject_cast<TImageLabel*>(page(f).first());
        QVERIFY(picture);
        QCOMPARE(picture->picture()->naturalSize(), QSize(30, 20));
        QCOMPARE(picture->pos(), QPoint(60, 70));
        QCOMPARE(QImage::fromData(picture->pictureData()).pixelColor(5, 5), QColor(Qt::red));
    }

    // The action clipboard's marker is no text to paste.
    void actionMarkerPastesNothing() {
        PageFixture f;
        clipboard()->setText(QString::fromUtf16(kActionsMarker));
        pasteAt(f, {0, 0});
        QVERIFY(page(f).isEmpty());
    }

    // A damaged or foreign buffer pastes what reads whole and reports the
    // rest, with the setting on; nothing outside the project is touched.
    void damagedBuffer_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("reported");
        for (const char* fixture : {"buffer-damaged.ini", "buffer-allcomponents-huge.ini"}) {
            // Each fixture runs once with the setting on and once with it off.
            QTest::addRow("%s / reported", fixture) << QString(fixture) << true;
            QTest::addRow("%s / silent", fixture) << QString(fixture) << false;
        }
    }
    void damagedBuffer() {
        QFETCH(QString, fixture);
        QFETCH(bool, reported);
        PageFixture f;
        f.general().bufferError = reported;
        offerHostileBuffer(*f.form, fixture, "hostile-token");
        pasteAt(f, {50, 60});
        QCOMPARE(page(f).size(), 1);
        QCOMPARE(page(f).first()->type(), T::TextLabel);
        // The fixture's one readable component is a text label; it lands at (55,67) for a paste at
        // (50,60).
        QCOMPARE(page(f).first()->pos(), QPoint(55, 67));
        QCOMPARE(f.dialogs().texts(), reported ? QStringList{kDamaged} : QStringList());
        const QDir working(f.form->workingDirectory());
        // No escape.wav may appear in the working directory and the sounds folder must stay empty,
        // so nothing named in the fixture is written outside the project's own content.
        QVERIFY(!QFileInfo::exists(working.filePath("escape.wav")));
        QVERIFY(QDir(soundsFolder(f.form->workingDirectory())).isEmpty());
    }

    void staleTokenPastesNothing_data() {
        QTest::addColumn<bool>("reported");
        QTest::newRow("reported") << true;
        QTest::newRow("silent") << false;
    }
    void staleTokenPastesNothing() {
        QFETCH(bool, reported);
        PageFixture f;
        f.general().bufferError = reported;
        // A real copy comes first so the buffer file exists; the token is then replaced by one
        // that does not match it.
        copy(f, {f.add(T::TextLabel, {10, 10, 80, 20})});
        auto* data = new QMimeData;
        data->setText(QString::fromUtf16(kComponentsMarker));
        data->setData(QString::fromLatin1(kBufferTokenFormat), "an older copy");
        clipboard()->setMimeData(data);
        pasteAt(f, {100, 100});
        // Only the original remains: a token that does not match pastes nothing.
        QCOMPARE(page(f).size(), 1);
        QCOMPARE(f.dialogs().texts(), reported ? QStringList{kGone} : QStringList());
    }

    // Copying nothing leaves both the buffer and the clipboard as they were.
    void copyingNothingChangesNothing() {
        PageFixture f;
        copy(f, {f.add(T::TextLabel, {10, 10, 80, 20})});
        const QString buffer = QDir(f.form->exchangeDirectory()).filePath("Buffer.ini");
        const QByteArray before = fileBytes(buffer);
        clipboard()->setText("Текст другой программы");
        // An empty selection must write neither the buffer file nor the clipboard.
        copy(f, {});
        QCOMPARE(clipboard()->text(), QString("Текст другой программы"));
        QCOMPARE(fileBytes(buffer), before);
    }

    // Jumps to pages this test lacks are reset, with one warning.
    void foreignJumpTargetsReset() {
        PageFixture from;
        from.form->pageManager().addPage();
        Component* within = addFilled(from, T::TextAnswer, {10, 10});
        Component* beyond = addFilled(from, T::ImageAnswer, {10, 60});
        Component* alsoBeyond = addFilled(from, T::FormulaAnswer, {10, 110});
        for (const auto& [component, target] :
             {std::pair{within, 1}, std::pair{beyond, 9}, std::pair{alsoBeyond, 3}}) {
            auto* answer = dynamic_cast<ChoiceAnswer*>(component);
            ActionList actions = answer->actionList();
            actions.actions = {"Gotoвопросу"};
            actions.tag = target;
            answer->setActionList(actions);
        }
        copy(from, {within, beyond, alsoBeyond});
        // Messages from the setup are cleared, so the one warning counted comes from the paste.
        from.dialogs().messages.clear();
        showPage(from, 1);
        pasteAt(from, {200, 10});
        QCOMPARE(tagOf(page(from)[0]), 1);
        // The project has two pages, so targets 9 and 3 are reset to 0 while target 1 stays.
        QCOMPARE(tagOf(page(from)[1]), 0);
        QCOMPARE(tagOf(page(from)[2]), 0);
        QCOMPARE(from.dialogs().texts(), QStringList{kTargetsReset});
        QCOMPARE(from.dialogs().messages.first().icon, MessageIcon::Warning);

        PageFixture to;
        to.form->pageManager().addPage();
        pasteAt(to, {200, 10});
        // In another project even target 1, which exists there, is reset, and the warning is shown
        // again.
        QCOMPARE(tagOf(page(to)[0]), 0);
        QCOMPARE(to.dialogs().texts(), QStringList{kTargetsReset});
    }

    void targetsOfTheSameProjectStay() {
        PageFixture f;
        f.form->pageManager().addPage();
        Component* answer = addFilled(f, T::TextAnswer, {10, 10});
        ActionList actions;
        actions.actions = {"Gotoвопросу"};
        actions.tag = 1;
        dynamic_cast<ChoiceAnswer*>(answer)->setActionList(actions);
        copy(f, {answer});
        pasteAt(f, {200, 10});
        // Pasted into the same project, target 1 is kept and no message is shown.
        QCOMPARE(tagOf(page(f)[1]), 1);
        QVERIFY(f.dialogs().messages.isEmpty());
    }

    // A copy of components keeps the copied actions, and an action copy
    // keeps the copied components.
    void actionAndComponentClipboardsShareTheFile() {
        PageFixture f;
        const QString exchange = f.form->exchangeDirectory();
        QString error;
        // Actions written before a component copy must still read back afterwards, and actions
        // written after it must leave the components pasteable.
        QVERIFY(writeActionBuffer(exchange, {"Next", "ShowГотово"}, &error));
        copy(f, {f.add(T::TextLabel, {10, 10, 80, 20})});
        QCOMPARE(readActionBuffer(exchange), QStringList({"Next", "ShowГотово"}));
        QVERIFY(writeActionBuffer(exchange, {"Back"}, &error));
        pasteAt(f, {100, 100});
        // The original label plus the pasted one.
        QCOMPARE(page(f).size(), 2);
    }

    // An anchor that makes the page the start page clears it of what cannot
    // stay there, answers pasted just before it included.
    void anchorClearsWhatWasPastedBeforeIt() {
        PageFixture f;
        f.form->pageManager().addPage();
        Component* answer = addFilled(f, T::TextAnswer, {10, 10});
        Component* label = f.add(T::TextLabel, {10, 60, 80, 20});
        Component* anchor = addFilled(f, T::Anchor, {10, 110});
        copy(f, {answer, label, anchor});
        showPage(f, 1);
        f.dialogs().messages.clear();
        pasteAt(f, {100, 100});
        // Of the three pasted components the answer is removed once the anchor makes the page a
        // start page, leaving the label and the anchor in that order.
        QCOMPARE(page(f).size(), 2);
        QCOMPARE(page(f)[0]->type(), T::TextLabel);
        QCOMPARE(static_cast<TAnchor*>(page(f)[1])->anchor(), TAnchor::kStart);
        QCOMPARE(selected(f), page(f));
        QCOMPARE(f.dialogs().texts(), QStringList{incompatibleComponentsRemovedMessage()});
    }

    // A pasted grouping takes its page into the group of that name, or out
    // of any group when the project has none so named.
    void groupingJoinsItsGroup() {
        PageFixture from;
        Project& project = from.form->project();
        from.form->pageManager().addPage();
        from.form->pageManager().addPage();
        const int group = addGroup(project, "Группа А", 0xFF);
        // Page 1 is put in the group, so the grouping copied from it carries the group's name.
        addPagesToGroup(project, group, {1});
        showPage(from, 1);
        auto* grouping = from.add(T::Group, {10, 10, 100, 20});
        copy(from, {grouping});
        showPage(from, 3);
        pasteAt(from, {50, 50});
        QCOMPARE(project.Questions.Pages[3].Group, group);
        // Pasting on page 3 adds it to the group, making pages 1 and 3 its two members.
        QCOMPARE(project.Groups[group].Count, 2);
        QCOMPARE(static_cast<TGroup*>(page(from).first())->caption(), QString("Группа А"));

        PageFixture to;
        pasteAt(to, {50, 50});
        // The other project has no group of that name, so page 1 is in no group (-1) and the
        // grouping shows the undefined caption.
        QCOMPARE(to.form->project().Questions.Pages[1].Group, -1);
        QCOMPARE(static_cast<TGroup*>(page(to).first())->caption(), TGroup::undefinedCaption());
    }

    // An input field brings its placeholder only when the table holds none
    // of its name among the entries after the built-in ones.
    void inputFieldPlaceholder_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("alreadyThere");
        QTest::addColumn<int>("added");
        QTest::newRow("new name") << "Группа" << false << 1;
        QTest::newRow("name the table holds") << "Группа" << true << 0;
        QTest::newRow("name of a built-in placeholder") << "TestName" << false << 1;
    }
    void inputFieldPlaceholder() {
        QFETCH(QString, field);
        QFETCH(bool, alreadyThere);
        QFETCH(int, added);
        PageFixture from;
        auto* input = static_cast<TInput*>(from.add(T::Input, {10, 10, 100, 20}));
        input->setCaption(field);
        input->setTypeInput(TInput::kDigits);
        copy(from, {input});

        PageFixture to;
        Project& project = to.form->project();
        project.Questions.Pages[1].Anchor = TAnchor::kStart;
        if (alreadyThere)
            addInputPlaceholder(project, field);
        // The count is taken before the paste, so added is measured against any placeholder added
        // just above.
        const int before = project.ScriptCount;
        pasteAt(to, {50, 50});
        QCOMPARE(page(to).size(), 1);
        QCOMPARE(project.ScriptCount, before + added);
        // The entry at index ScriptCount is the last one, whichever step added it, and must carry
        // the field's name and caption.
        const Placeholder& last = project.Scripts[project.ScriptCount];
        QCOMPARE(last.Name, "#" + field + "#");
        QCOMPARE(last.Caption, "Поле ввода: " + field);
    }

    // The sounds the copied actions play come into the other project.
    void soundsTravelWithTheirActions() {
        PageFixture from;
        // The sound is written into the source project's sounds folder before the answer that
        // plays it is copied.
        QVERIFY(writeFile(QDir(soundsFolder(from.form->workingDirectory())).filePath("дзинь.wav"),
                          "DING"));
        Component* answer = addFilled(from, T::TextAnswer, {10, 10});
        ActionList actions;
        actions.actions = {"Playдзинь.wav"};
        dynamic_cast<ChoiceAnswer*>(answer)->setActionList(actions);
        copy(from, {answer});

        PageFixture to;
        pasteAt(to, {50, 50});
        const QString sound = QDir(soundsFolder(to.form->workingDirectory())).filePath("дзинь.wav");
        QCOMPARE(fileBytes(sound), QByteArray("DING"));
    }

    void cutMovesTheSelection() {
        PageFixture f;
        Component* label = f.add(T::TextLabel, {10, 10, 80, 20});
        selectOnly(f, {label});
        runCommand(f, EditorCommand::Cut);
        // Cut removes the selection after copying it; the paste then brings it back at the new
        // point.
        QVERIFY(page(f).isEmpty());
        pasteAt(f, {30, 30});
        QCOMPARE(page(f).size(), 1);
        QCOMPARE(page(f).first()->pos(), QPoint(30, 30));
    }

    // A cut that cannot copy deletes nothing.
    void failedCutKeepsTheSelection() {
        PageFixture f;
        const QString exchange = f.form->exchangeDirectory();
        // The exchange folder is replaced by a file of that name, so the copy cannot create its
        // folder.
        QVERIFY(DeleteTree(exchange, true));
        QVERIFY(writeFile(exchange, "not a folder"));
        Component* label = f.add(T::TextLabel, {10, 10, 80, 20});
        selectOnly(f, {label});
        runCommand(f, EditorCommand::Cut);
        // The file is removed before the checks, so a failing comparison does not leave it behind
        // for later slots.
        QVERIFY(QFile::remove(exchange));
        QCOMPARE(page(f).size(), 1);
        QCOMPARE(f.dialogs().texts(),
                 QStringList{QString("Невозможно создать папку обмена \"%1\"!").arg(exchange)});
    }

    // The keys and the menu reach the same commands.
    void keysAndMenus_data() {
        QTest::addColumn<int>("copyKey");
        QTest::addColumn<int>("copyModifiers");
        QTest::addColumn<int>("pasteKey");
        QTest::addColumn<int>("pasteModifiers");
        QTest::addColumn<bool>("cut");
        QTest::newRow("Ctrl+C, Ctrl+V") << int(Qt::Key_C) << int(Qt::ControlModifier)
                                        << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+Insert, Shift+Insert")
            << int(Qt::Key_Insert) << int(Qt::ControlModifier) << int(Qt::Key_Insert)
            << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << int(Qt::Key_V)
                                << int(Qt::ControlModifier) << true;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier)
                                      << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << true;
    }
    void keysAndMenus() {
        QFETCH(int, copyKey);
        QFETCH(int, copyModifiers);
        QFETCH(int, pasteKey);
        QFETCH(int, pasteModifiers);
        QFETCH(bool, cut);
        PageFixture f;
        // Clicking the bevel's centre selects it for the copy key.
        f.click(f.add(T::MyBevel, {10, 10, 80, 20})->geometry().center());
        QTest::keyClick(f.window(), Qt::Key(copyKey), Qt::KeyboardModifiers(copyModifiers));
        QCOMPARE(clipboard()->text(), QString::fromUtf16(kComponentsMarker));
        QCOMPARE(page(f).size(), cut ? 0 : 1);
        // A click on empty canvas sets the insertion point for the paste key.
        f.click({200, 200});
        QTest::keyClick(f.window(), Qt::Key(pasteKey), Qt::KeyboardModifiers(pasteModifiers));
        QCOMPARE(page(f).size(), cut ? 1 : 2);
        QCOMPARE(page(f).last()->pos(), QPoint(200, 200));

        // The menu action pastes the same buffer again, one more component in either case.
        f.form->actions().editPaste->trigger();
        QCOMPARE(page(f).size(), cut ? 2 : 3);
        for (QAction* action :
             {f.form->actions().editCut, f.form->actions().editCopy, f.form->actions().editPaste})
            QVERIFY(action->isEnabled());
    }

    // The exchange folder goes with the last editor of the user to close.
    void exchangeFolderOutlivesOneEditor() {
        auto first = std::make_unique<PageFixture>();
        auto second = std::make_unique<PageFixture>();
        const QString exchange = first->form->exchangeDirectory();
        QCOMPARE(second->form->exchangeDirectory(), exchange);
        // After the first editor closes the folder must remain, because the second still shares
        // it; it goes only when the second closes.
        QVERIFY(first->form->close());
        QVERIFY(QFileInfo(exchange).isDir());
        QVERIFY(second->form->close());
        QVERIFY(!QFileInfo::exists(exchange));
        second.reset();
        first.reset();
    }

private:
    // Row names are the types' names, so a failing row shows which type broke.
    static void everyBuiltType() {
        QTest::addColumn<ComponentType>("type");
        for (ComponentType type : builtTypes())
            QTest::newRow(componentTypeInfo(type).typeName.toLatin1().constData()) << type;
    }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing file compares equal to an
        // empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lives as long as the test object, so the runtime folder set in initTestCase lasts for the
    // whole run.
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
