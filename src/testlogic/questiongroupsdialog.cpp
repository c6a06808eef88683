/*
 * Edits the project's question groups in place. Each button handler changes `m_project` through
 * the question-group functions (`zl::addGroup`, `removeGroup`, `addPagesToGroup`, `setShownCount`
 * and the others) and then redraws what changed. The combo box index equals the group index,
 * because `fillGroupList` adds names in table order. The left box shows the combo's current group.
 * The right box shows a tree of groups with their pages next to a list of pages in no group.
 * `refresh` rebuilds the controls, the free list and the tree from the project, so the views hold
 * nothing but their selection. Item data roles carry page and group numbers back to the handlers.
 */
#include "testlogic/questiongroupsdialog.h"

#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "project/model/questiongroups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zl {
namespace {

// List and tree items keep the page number under `kPageRole` and the group index under
// `kGroupRole`. A group node has no page role, which is how `removePages` tells a node from a
// page.
constexpr int kPageRole = Qt::UserRole;
constexpr int kGroupRole = Qt::UserRole + 1;
// New groups take a colour at random below this value.
constexpr int kColorRange = 16581375;

QString duplicateNameMessage() {
    return QStringLiteral("Группа с таким названием уже существует, введите другое имя!");
}

// A page anchored at a later place is not turned into the start page behind
// the author's back: the author keeps a page before it or takes the anchor
// away first.
QString anchoredPageMadeFirstMessage(int displayNumber) {
    return QStringLiteral("Вопросы не добавлены в группу: страница №") +
           QString::number(displayNumber) +
           QStringLiteral(" с компонентом \"Якорь\" стала бы первой, то есть стартовой! "
                          "Оставьте перед ней страницу вне групп или удалите с неё якорь.");
}

QToolButton* iconButton(const char* icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(hint);
    return button;
}

// The number that follows "Группа " in a proposed name.
int numberOfProposed(const QString& name) {
    // `section(' ', -1)` takes the text after the last space, and `toInt` gives 0 when that is not
    // a number. For example, "Группа 3" yields 3.
    return name.section(QLatin1Char(' '), -1).toInt();
}

} // namespace

QuestionGroupsDialog::QuestionGroupsDialog(Project& project, QWidget* parent)
    : QDialog(parent), m_project(project), m_groupList(new QComboBox),
      m_addGroup(iconButton("list-add", QStringLiteral("Добавить новую группу"))),
      m_renameGroup(iconButton("edit-rename", QStringLiteral("Переименовать текущую группу"))),
      m_deleteGroup(iconButton("list-remove", QStringLiteral("Удалить текущую группу"))),
      m_colorPanel(new QPushButton),
      m_random(new QRadioButton(QStringLiteral("Случайный выбор страниц"))),
      m_sequential(new QRadioButton(QStringLiteral("Последовательный выбор"))),
      m_shown(new QSpinBox), m_tree(new QTreeWidget), m_freePages(new QListWidget),
      m_addPages(iconButton("go-previous", QStringLiteral("Добавить вопросы в группу"))),
      m_removePages(iconButton("go-next", QStringLiteral("Удалить вопросы из группы"))),
      m_recolor(new QCheckBox(QStringLiteral("Перекрашивать группы в дереве"))),
      m_ok(new QPushButton(QStringLiteral("OK"))) {
    setWindowTitle(QStringLiteral("Настройка групп вопросов. Текущая страница №") +
                   QString::number(project.CurrentPage));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(buildGroupBox());
    boxes->addWidget(buildPagesBox(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buildFoot());

    // The signals are connected before the combo is filled; `fillGroupList` blocks them anyway,
    // and the start group is shown through `selectGroup`.
    connect(m_groupList, &QComboBox::currentIndexChanged, this, [this] { showGroup(); });
    connect(m_addGroup, &QToolButton::clicked, this, &QuestionGroupsDialog::addGroup);
    connect(m_renameGroup, &QToolButton::clicked, this, &QuestionGroupsDialog::renameGroup);
    connect(m_deleteGroup, &QToolButton::clicked, this, &QuestionGroupsDialog::deleteGroup);
    connect(m_colorPanel, &QPushButton::clicked, this, &QuestionGroupsDialog::chooseColor);
    // Only `m_random` is connected: the pair is exclusive, so its state alone gives `Random`.
    // `showGroup` blocks both buttons while loading a group, so loading writes nothing back.
    connect(m_random, &QRadioButton::toggled, this, [this](bool random) {
        if (currentGroup() >= 0)
            m_project.Groups[currentGroup()].Random = random;
    });
    // The count is written as soon as it changes; `refreshControls` blocks `m_shown` while setting
    // its range and value, so clamping does not store a changed count.
    connect(m_shown, &QSpinBox::valueChanged, this,
            [this](int shown) { setShownCount(m_project, currentGroup(), shown); });
    connect(m_addPages, &QToolButton::clicked, this, &QuestionGroupsDialog::addPages);
    connect(m_removePages, &QToolButton::clicked, this, &QuestionGroupsDialog::removePages);
    connect(m_recolor, &QCheckBox::toggled, this, [this] { paintTree(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    fillGroupList();
    // The start group is the current page's group, or -1 when the page is in none, leaving the
    // combo empty.
    const QuestionGroup* pageGroup = m_project.groupOf(m_project.CurrentPage);
    selectGroup(pageGroup ? m_project.Questions.Pages[m_project.CurrentPage].Group : -1);
    refresh();
    // The tree is rebuilt by `refresh` and so is selected only afterwards; a selected node makes
    // that group the target of `addPages`.
    if (pageGroup)
        selectTreeGroup(currentGroup());
}

QWidget* QuestionGroupsDialog::buildGroupBox() {
    auto* box = new QGroupBox(QStringLiteral(" Индивидуальная настройка: "));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Текущая группа:")), 0, 0, 1, 4);
    grid->addWidget(m_groupList, 1, 0);
    grid->addWidget(m_addGroup, 1, 1);
    grid->addWidget(m_renameGroup, 1, 2);
    grid->addWidget(m_deleteGroup, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Цвет данной группы:")), 2, 0);
    m_colorPanel->setFixedSize(40, 20);
    m_colorPanel->setFlat(true);
    m_colorPanel->setAutoFillBackground(true);
    grid->addWidget(m_colorPanel, 2, 1, 1, 3);
    grid->addWidget(m_random, 3, 0, 1, 4);
    grid->addWidget(m_sequential, 4, 0, 1, 4);
    auto* shownRow = new QHBoxLayout;
    shownRow->addWidget(new QLabel(QStringLiteral("Показывать")));
    shownRow->addWidget(m_shown);
    shownRow->addWidget(new QLabel(QStringLiteral("страниц из")));
    shownRow->addStretch();
    grid->addLayout(shownRow, 5, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("общего кол-ва страниц данной группы")), 6, 0, 1, 4);
    grid->setRowStretch(7, 1);
    return box;
}

QWidget* QuestionGroupsDialog::buildPagesBox() {
    auto* box = new QGroupBox(QStringLiteral(" Общая настройка: "));
    m_tree->setHeaderHidden(true);
    m_freePages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(new QLabel(QStringLiteral("Группы:")));
    treeColumn->addWidget(m_tree);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(m_addPages);
    arrows->addWidget(m_removePages);
    arrows->addStretch();
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("Страницы:")));
    listColumn->addWidget(m_freePages);
    auto* row = new QHBoxLayout(box);
    row->addLayout(treeColumn, 2);
    row->addLayout(arrows);
    row->addLayout(listColumn, 1);
    return box;
}

// The tree's colouring on the left, OK on the right; there is no "Отмена",
// since every change has already been made.
QLayout* QuestionGroupsDialog::buildFoot() {
    m_recolor->setChecked(true);
    m_ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_recolor);
    row->addStretch();
    row->addWidget(m_ok);
    return row;
}

// The group being renamed is skipped, so only another group with the same name counts as taken.
bool QuestionGroupsDialog::nameTakenByAnother(const QString& name, int group) const {
    for (int g = 0; g < m_project.GroupCount; ++g) {
        if (g != group && m_project.Groups[g].Name == name)
            return true;
    }
    return false;
}

int QuestionGroupsDialog::currentGroup() const {
    // The combo gives -1 when empty; any index outside 0..GroupCount-1 is also reported as -1, so
    // callers need test only for a negative value.
    const int group = m_groupList->currentIndex();
    return group >= 0 && group < m_project.GroupCount ? group : -1;
}

void QuestionGroupsDialog::selectGroup(int group) {
    // `setCurrentIndex` signals only when the index changes, so `showGroup` is called again to
    // fill the left box even when the index stays, for example after a blocked refill.
    m_groupList->setCurrentIndex(group);
    showGroup();
}

void QuestionGroupsDialog::fillGroupList() {
    // Blocked so that clearing and refilling do not call `showGroup` for passing indexes; callers
    // select a group afterwards.
    const QSignalBlocker blocker(m_groupList);
    m_groupList->clear();
    for (int g = 0; g < m_project.GroupCount; ++g)
        m_groupList->addItem(m_project.Groups[g].Name);
}

// The left box shows the selected group.
void QuestionGroupsDialog::showGroup() {
    const int group = currentGroup();
    QPalette palette = m_colorPanel->palette();
    // With no group the colour panel is transparent.
    palette.setColor(QPalette::Button, group >= 0 ? toQColor(m_project.Groups[group].Color)
                                                  : QColor(Qt::transparent));
    m_colorPanel->setPalette(palette);
    // With no group the radio buttons keep whatever they showed last.
    if (group >= 0) {
        const QuestionGroup& record = m_project.Groups[group];
        const QSignalBlocker randomBlocker(m_random);
        const QSignalBlocker sequentialBlocker(m_sequential);
        m_random->setChecked(record.Random);
        m_sequential->setChecked(!record.Random);
    }
    refreshControls();
}

void QuestionGroupsDialog::refresh() {
    refreshControls();
    refreshFreePages();
    refreshTree();
}

void QuestionGroupsDialog::refreshControls() {
    const int group = currentGroup();
    const bool anyGroup = m_project.GroupCount > 0;
    // The list is typed as `QWidget*` so that widgets of different classes fit in one initializer
    // list.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_random, m_sequential, m_shown, m_tree,
                                                           m_freePages, m_addPages, m_removePages})
        widget->setEnabled(anyGroup);
    m_renameGroup->setEnabled(group >= 0);
    m_deleteGroup->setEnabled(group >= 0);
    m_colorPanel->setEnabled(group >= 0);
    // The box needs a valid range even with no group: a maximum of 0 gives 1..1, and the box and
    // the order choice are then disabled. For example, a maximum of 4 gives 1..4. The blocker
    // holds until the end of the method.
    const int maximum = group >= 0 ? shownCountMaximum(m_project, group) : 0;
    const QSignalBlocker blocker(m_shown);
    m_shown->setRange(1, std::max(1, maximum));
    m_shown->setValue(group >= 0 ? m_project.Groups[group].Vis : 1);
    if (maximum == 0) {
        m_shown->setEnabled(false);
        m_random->setEnabled(false);
        m_sequential->setEnabled(false);
    }
}

// Free pages are listed by their display number and keep their page
// number, which does not move while other pages join a group.
void QuestionGroupsDialog::refreshFreePages() {
    m_freePages->clear();
    // `displayNumbers` is indexed by page number; the shown text is the display number and the
    // item data is the page number.
    const QList<int> numbers = m_project.displayNumbers();
    for (int page : freePages(m_project)) {
        auto* item = new QListWidgetItem(QString::number(numbers[page]));
        item->setData(kPageRole, page);
        m_freePages->addItem(item);
    }
}

void QuestionGroupsDialog::refreshTree() {
    m_tree->clear();
    const QList<int> numbers = m_project.displayNumbers();
    for (int g = 0; g < m_project.GroupCount; ++g) {
        // Top-level rows follow the group order, which `paintTree` and `selectTreeGroup` rely on
        // when they use a row as a group index.
        auto* node = new QTreeWidgetItem(m_tree, {m_project.Groups[g].Name});
        node->setData(0, kGroupRole, g);
        for (int page : pagesOfGroup(m_project, g)) {
            auto* child = new QTreeWidgetItem(node, {QString::number(numbers[page])});
            child->setData(0, kGroupRole, g);
            child->setData(0, kPageRole, page);
        }
    }
    m_tree->expandAll();
    paintTree();
}

void QuestionGroupsDialog::paintTree() {
    const bool recolor = m_recolor->isChecked();
    for (int top = 0; top < m_tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* node = m_tree->topLevelItem(top);
        // An empty `QBrush` takes the place of the group colour when recolouring is off; each page
        // child gets the same brush as its group node.
        const QBrush brush = recolor ? QBrush(toQColor(m_project.Groups[top].Color)) : QBrush();
        node->setForeground(0, brush);
        for (int child = 0; child < node->childCount(); ++child)
            node->child(child)->setForeground(0, brush);
    }
}

void QuestionGroupsDialog::selectTreeGroup(int group) {
    if (group >= 0 && group < m_tree->topLevelItemCount())
        m_tree->setCurrentItem(m_tree->topLevelItem(group));
}

// Page children carry their group too, so a selected page targets the group it is in.
int QuestionGroupsDialog::treeTargetGroup() const {
    const QTreeWidgetItem* node = m_tree->currentItem();
    return node ? node->data(0, kGroupRole).toInt() : -1;
}

void QuestionGroupsDialog::addGroup() {
    DialogService& dialogs = DialogService::instance();
    if (!canAddGroup(m_project)) {
        dialogs.information(
            this, QStringLiteral("Количество групп не может превышать общего количества страниц!"));
        return;
    }
    // `from` is where `proposedGroupName` starts numbering. After a refused proposal it moves past
    // that number; for example, "Группа 2" being taken makes the next proposal start at 3.
    int from = 1;
    for (;;) {
        const QString proposed = proposedGroupName(m_project, from);
        const std::optional<QString> name =
            dialogs.inputText(this, QStringLiteral("Создание новой группы"),
                              QStringLiteral("Введите название группы:"), proposed);
        // A cancelled or empty name ends without a group.
        if (!name || name->isEmpty())
            return;
        if (groupNamed(m_project, *name) < 0) {
            // Qualified because the member `addGroup` would otherwise hide the free function. The
            // colour is random below `kColorRange`.
            const int group = zl::addGroup(m_project, *name,
                                           int(QRandomGenerator::global()->bounded(kColorRange)));
            fillGroupList();
            selectGroup(group);
            refresh();
            return;
        }
        dialogs.error(this, duplicateNameMessage());
        from = numberOfProposed(proposed) + 1;
    }
}

void QuestionGroupsDialog::renameGroup() {
    const int group = currentGroup();
    if (group < 0)
        return;
    DialogService& dialogs = DialogService::instance();
    const QString old = m_project.Groups[group].Name;
    for (;;) {
        const std::optional<QString> name =
            dialogs.inputText(this, QStringLiteral("Переименование группы"),
                              QStringLiteral("Введите новое название группы:"), old);
        // An unchanged name ends without a message.
        if (!name || name->isEmpty() || *name == old)
            return;
        if (!nameTakenByAnother(*name, group)) {
            zl::renameGroup(m_project, group, *name);
            // Only the item text changes and the index stays, so the combo needs no new selection.
            m_groupList->setItemText(group, *name);
            refresh();
            return;
        }
        dialogs.error(this, duplicateNameMessage());
    }
}

void QuestionGroupsDialog::deleteGroup() {
    const int group = currentGroup();
    if (group < 0)
        return;
    const QString question = QStringLiteral("Вы действительно хотите удалить группу \"") +
                             m_project.Groups[group].Name + QStringLiteral("\"?!");
    if (DialogService::instance().question(this, question, MessageButtons::YesNo) != Answer::Yes)
        return;
    removeGroup(m_project, group);
    fillGroupList();
    // After removal the first remaining group is selected, or none when no group is left.
    selectGroup(m_project.GroupCount > 0 ? 0 : -1);
    refresh();
}

void QuestionGroupsDialog::addPages() {
    DialogService& dialogs = DialogService::instance();
    const QList<QListWidgetItem*> selected = m_freePages->selectedItems();
    if (selected.isEmpty()) {
        dialogs.information(this, QStringLiteral("Укажите какие вопросы добавить в группу!"));
        return;
    }
    const int group = treeTargetGroup();
    if (group < 0) {
        dialogs.information(this, QStringLiteral("Укажите в какую группу добавить страницу(ы)!"));
        return;
    }
    QList<int> pages;
    for (const QListWidgetItem* item : selected)
        pages.append(item->data(kPageRole).toInt());
    // `anchoredPageMadeFirst` gives a non-zero page number when adding these pages would make an
    // anchored page the start page. Nothing is added then, and the message shows that page's
    // display number.
    if (const int anchored = anchoredPageMadeFirst(m_project, pages)) {
        dialogs.information(this, anchoredPageMadeFirstMessage(m_project.DisplayNumber(anchored)));
        return;
    }
    addPagesToGroup(m_project, group, pages);
    refresh();
    // `refresh` rebuilt the tree, so the target group is selected again for the next addition.
    selectTreeGroup(group);
}

void QuestionGroupsDialog::removePages() {
    const QTreeWidgetItem* node = m_tree->currentItem();
    if (!node)
        return;
    const int group = node->data(0, kGroupRole).toInt();
    const QVariant page = node->data(0, kPageRole);
    // A selected page child removes that page alone. A selected group node removes all of its
    // pages, but the group itself stays.
    removePagesFromGroup(m_project, page.isValid() ? QList<int>{page.toInt()}
                                                   : pagesOfGroup(m_project, group));
    refresh();
    selectTreeGroup(group);
}

void QuestionGroupsDialog::chooseColor() {
    const int group = currentGroup();
    if (group < 0)
        return;
    QuestionGroup& record = m_project.Groups[group];
    // Nothing when the colour dialog is cancelled.
    const std::optional<QColor> color =
        DialogService::instance().color(this, toQColor(record.Color));
    if (!color)
        return;
    // Stored in the project's own colour form; the panel and the tree are then repainted from it.
    record.Color = toWinColor(*color);
    showGroup();
    paintTree();
}

} // namespace zl
