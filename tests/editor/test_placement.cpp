#include "pagefixture.h"

#include "components/editorstate.h"
#include "components/textlabel.h"
#include "editor/maintoolbars.h"
#include "project/project.h"

#include <QComboBox>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

const QString kR3 =
    QStringLiteral("На стартовую или финальную страницу данный компонент добавить невозможно!");
const QString kR17 = QStringLiteral(
    "Добавление компонента \"Поле ввода\" возможно только на \"стартовую\" страницу, для этого "
    "добавьте на первую страницу компонент \"Якорь\" и установите его параметры \"всегда быть "
    "1\"!");

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void placementSnapsTheBandToTheGrid_data() {
        QTest::addColumn<int>("setka");
        QTest::addColumn<int>("defWidth");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("click keeps the press point, default size")
            << 10 << 100 << QPoint(13, 27) << QPoint(13, 27) << QRect(13, 27, 100, 30);
        QTest::newRow("drag snaps the band")
            << 10 << 100 << QPoint(13, 27) << QPoint(58, 40) << QRect(10, 20, 40, 10);
        QTest::newRow("drag upwards is normalised")
            << 10 << 100 << QPoint(58, 40) << QPoint(13, 27) << QRect(10, 20, 40, 10);
        QTest::newRow("band below the minimum: default size at the band")
            << 10 << 100 << QPoint(13, 27) << QPoint(18, 80) << QRect(10, 20, 100, 30);
        QTest::newRow("default width on the grid")
            << 8 << 100 << QPoint(13, 27) << QPoint(13, 27) << QRect(13, 27, 96, 24);
        QTest::newRow("default width below the grid step")
            << 10 << 5 << QPoint(13, 27) << QPoint(13, 27) << QRect(13, 27, 0, 30);
        QTest::newRow("grid step 1 keeps the band")
            << 1 << 100 << QPoint(13, 27) << QPoint(58, 40) << QRect(13, 27, 45, 13);
    }
    void placementSnapsTheBandToTheGrid() {
        QFETCH(int, setka);
        QFETCH(int, defWidth);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, bounds);
        PageFixture page;
        page.general().setka = setka;
        page.general().defWidth = defWidth;
        TComponent* placed = page.place(T::TextLabel, from, to);
        QVERIFY(placed);
        QCOMPARE(placed->bounds(), bounds);
        QVERIFY(page.form->actions().cursorTool->isChecked());
    }

    void aPlacedComponentIsNamedListedSelectedAndCurrent() {
        PageFixture page;
        TComponent* first = page.place(T::TextLabel, {10, 10}, {60, 40});
        TComponent* second = page.place(T::ExtTextLabel, {100, 100}, {200, 140});
        QCOMPARE(first->componentName(), QStringLiteral("TextLabel_1"));
        QCOMPARE(second->componentName(), QStringLiteral("ExtTextLabel_2"));
        QCOMPARE(page.form->editorState().objectListEntries(),
                 QStringList({"Фон", "Надпись 1", "МигНадпись 2"}));
        QCOMPARE(page.form->toolBars().objectList->currentText(), QStringLiteral("МигНадпись 2"));
        // The press for the second placement deselected the first.
        QVERIFY(!first->select());
        QVERIFY(second->select());
        QCOMPARE(page.editor().currentComponent(), second);
        QCOMPARE(page.editor().selection().count(), 1);
        QCOMPARE(static_cast<TTextLabel*>(first)->caption(), QStringLiteral("Надпись"));
        QCOMPARE(page.form->componentCount(), 2);
    }

    void placedLabelsTakeTheSettingsSample() {
        PageFixture page;
        page.form->settings().textLabel.caption = QStringLiteral("Образец");
        page.form->settings().textLabel.alignment = ProgramSettings::Alignment::Center;
        auto* label = static_cast<TTextLabel*>(page.place(T::TextLabel, {10, 10}, {110, 40}));
        QCOMPARE(label->caption(), QStringLiteral("Образец"));
        QCOMPARE(label->alignment(), TAlignment::taCenter);
    }

    void theMenuPlacesAtThePressInsideTheLastPressedComponent() {
        PageFixture page;
        TComponent* label = page.place(T::TextLabel, {100, 100}, {200, 140});
        page.click(QPoint(107, 112));
        page.form->actions().componentMenuEntries.value("TTextLabel")->trigger();
        const QList<TComponent*>& components = page.editor().components();
        QCOMPARE(components.size(), 2);
        QCOMPARE(components.last()->bounds(), QRect(7, 12, 100, 30));
        QVERIFY(components.last()->select());
        QVERIFY(!label->select());
        QVERIFY(page.form->actions().cursorTool->isChecked());
    }

    void refusedPlacementsShowTheRule_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("input field off the start page") << int(T::Input) << 0 << 0 << kR17;
        QTest::newRow("timer on the final page") << int(T::QTimer) << 0 << 1 << kR3;
        QTest::newRow("grouping on the start page") << int(T::Group) << 1 << 0 << kR3;
    }
    void refusedPlacementsShowTheRule() {
        QFETCH(int, type);
        QFETCH(int, anchor);
        QFETCH(int, last);
        QFETCH(QString, message);
        PageFixture page;
        Project& project = page.form->project();
        project.Questions.Pages[project.CurrentPage].Anchor = anchor;
        project.Questions.Last = last;
        TComponent* label = page.place(T::TextLabel, {100, 100}, {200, 140});
        page.place(ComponentType(type), {10, 10}, {60, 60});
        QCOMPARE(page.dialogs().texts(), QStringList{message});
        QCOMPARE(page.dialogs().messages.first().icon, MessageIcon::Information);
        QCOMPARE(page.dialogs().beeps, 1);
        QCOMPARE(page.editor().components(), QList<TComponent*>{label});
        QVERIFY(page.form->actions().cursorTool->isChecked());
    }

    void aPressOnALabelsTextReachesTheEditor() {
        PageFixture page;
        TComponent* label = page.place(T::TextLabel, {100, 100}, {200, 140});
        page.clickEmptyCanvas();
        QVERIFY(!label->select());
        QCOMPARE(page.form->editorState().currentObject(), page.canvas());
        // Where the caption is drawn.
        page.click(QPoint(104, 104));
        QVERIFY(label->select());
        QCOMPARE(page.editor().currentComponent(), label);
    }

    void componentsKeepPageOrderWhenRestacked() {
        PageFixture page;
        TComponent* first = page.place(T::TextLabel, {10, 10}, {60, 40});
        TComponent* second = page.place(T::TextLabel, {100, 10}, {160, 40});
        page.click(QPoint(15, 15));
        first->BringToFront();
        QCOMPARE(page.editor().components(), (QList<TComponent*>{first, second}));
        page.editor().commands().run(EditorCommand::BringForward);
        QCOMPARE(page.editor().components(), (QList<TComponent*>{second, first}));
        page.editor().commands().run(EditorCommand::SendBack);
        QCOMPARE(page.editor().components(), (QList<TComponent*>{first, second}));
        // Sent to the back, the label still takes the press over its text.
        page.clickEmptyCanvas();
        page.click(QPoint(15, 15));
        QVERIFY(first->select());
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
