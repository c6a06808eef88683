#include "pagefixture.h"

#include "components/roles/anchor.h"
#include "components/roles/group.h"
#include "editor/groupcommands.h"
#include "editor/pagemanager.h"
#include "editor/pagetabs.h"
#include "platform/inifile.h"
#include "project/pagefolders.h"
#include "project/project.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

using namespace zl;
using namespace zl::test;

namespace {

using T = ComponentType;

// A test of `count` pages, page `current` on the canvas.
void makePages(PageFixture& page, int count, int current) {
    for (int p = 1; p < count; ++p)
        page.form->pageManager().addPage();
    page.form->pageTabs()->setCurrentIndex(current - 1);
}

// In the group dialog: a new group "Пул" that takes the free pages shown as
// `labels`; then OK or "Отмена".
std::function<void(TFormGroup&)> makePool(const QStringList& labels, bool accept, int shown = 1) {
    return [=](TFormGroup& form) {
        form.setNameAsker([](const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("Пул"));
        });
        form.addGroup();
        for (int row = 0; row < form.freePageList()->count(); ++row) {
            QListWidgetItem* item = form.freePageList()->item(row);
            item->setSelected(labels.contains(item->text()));
        }
        form.tree()->setCurrentItem(form.tree()->topLevelItem(0));
        form.addPages();
        form.shownCount()->setValue(shown);
        QTimer::singleShot(0, &form, accept ? &QDialog::accept : &QDialog::reject);
    };
}

QString typeOfSection(const PageFixture& page, int p, int section) {
    const IniFile ini(PageFolders(page.form->workingDirectory()).folderOf(p) + "/struct.ini");
    return ini.readString(QString::number(section), "Type");
}

TGroup* groupingOnCanvas(const PageFixture& page) {
    for (TComponent* component : page.editor().components()) {
        if (auto* grouping = qobject_cast<TGroup*>(component))
            return grouping;
    }
    return nullptr;
}

} // namespace

class TestGroupEditing : public QObject {
    Q_OBJECT

private slots:
    void okTakesTheGroupsCancelLeavesThem_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Отмена") << false;
    }
    void okTakesTheGroupsCancelLeavesThem() {
        QFETCH(bool, accept);
        PageFixture page;
        makePages(page, 3, 2);
        editQuestionGroups(*page.form, makePool({"2", "3"}, accept));
        const Project& project = page.form->project();
        QCOMPARE(project.GroupCount, accept ? 1 : 0);
        QCOMPARE(project.Questions.Pages[2].Group, accept ? 0 : -1);
        QCOMPARE(project.Questions.Pages[3].Group, accept ? 0 : -1);
        QCOMPARE(typeOfSection(page, 3, 0), accept ? QString("TGroup") : QString());
        const QList<PageTabLook> looks = page.form->pageTabs()->looks();
        QCOMPARE(looks[1].caption, accept ? QString("Пул ") : QString("2"));
        QCOMPARE(looks[2].caption, accept ? QString("2 ") : QString("3"));
        QCOMPARE(looks[1].groupColor.has_value(), accept);
        if (accept)
            QCOMPARE(*looks[1].groupColor, project.Groups[0].Color);
        // The current page is shown as its file now holds it.
        TGroup* grouping = groupingOnCanvas(page);
        QCOMPARE(grouping != nullptr, accept);
        if (grouping)
            QCOMPARE(grouping->caption(), QString("Пул"));
    }

    // Deleting the grouping of the group's first page: the next page takes
    // the name, the count and shown count follow.
    void deletingTheGroupingTakesThePageOut() {
        PageFixture page;
        makePages(page, 3, 2);
        editQuestionGroups(*page.form, makePool({"2", "3"}, true, 2));
        TGroup* grouping = groupingOnCanvas(page);
        QVERIFY(grouping);
        page.click(grouping->bounds().topLeft() + QPoint(4, 4));
        QTest::keyClick(page.editor().keyField(), Qt::Key_Delete);
        QVERIFY(!groupingOnCanvas(page));
        const Project& project = page.form->project();
        QCOMPARE(project.Questions.Pages[2].Group, -1);
        const TGroups& group = project.Groups[0];
        QCOMPARE(group.QParent, 3);
        QCOMPARE(group.Count, 1);
        QCOMPARE(group.Vis, 1);
        QCOMPARE(page.form->pageTabs()->looks()[2].caption, QString("Пул "));
        QCOMPARE(page.form->pageTabs()->looks()[1].caption, QString("2"));
    }

    // Page 4 holds an anchor at its place, 4; once pages 2 and 3 form a
    // group it is the second ungrouped page, and OK anchors it there, in the
    // page table and in its file. Pages without an anchor stay unanchored.
    void okAnchorsOnlyThePagesWithAnAnchor() {
        PageFixture page;
        makePages(page, 5, 4);
        auto* anchor = static_cast<TAnchor*>(page.place(T::Anchor, {20, 20}, {160, 40}));
        QVERIFY(anchor);
        QCOMPARE(anchor->anchor(), 4);
        editQuestionGroups(*page.form, makePool({"2", "3"}, true));
        const Project& project = page.form->project();
        QCOMPARE(project.Questions.Pages[4].Anchor, 2);
        const IniFile ini(PageFolders(page.form->workingDirectory()).folderOf(4) + "/struct.ini");
        QCOMPARE(ini.readInteger("0", "Anchor", 0), 2);
        for (int p : {1, 2, 3, 5})
            QCOMPARE(project.Questions.Pages[p].Anchor, 0);
        auto* shown = qobject_cast<TAnchor*>(page.editor().components().value(0));
        QVERIFY(shown);
        QCOMPARE(shown->anchor(), 2);
    }
};

QTEST_MAIN(TestGroupEditing)
#include "test_groupediting.moc"
