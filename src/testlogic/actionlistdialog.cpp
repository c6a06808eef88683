/*
 * Edits a copy of a component's action list in a grid. Each row holds an action text and a flag
 * for actions chosen in this session. Every command, whether from a button, a menu entry or a
 * double click, goes through run, and edits change m_rows first. refreshGrid then rebuilds the
 * grid from them, with one blank row past the last action, so the rows hold the truth and the grid
 * only shows them. The jump target is kept apart from the rows, and relabelGotos rewrites every
 * Goto to name it. list() builds the result from the subject's list, and accept refuses a jump
 * without a valid page. Cut, copy and paste move all actions through a buffer file in the exchange
 * folder, while the clipboard holds only a marker.
 */
#include "testlogic/actionlistdialog.h"

#include "components/dialogs/dialogbuttons.h"
#include "platform/gui/dialogservice.h"
#include "project/files/soundimport.h"
#include "project/model/actionbuffer.h"
#include "project/model/actionmodel.h"
#include "project/model/project.h"
#include "testlogic/actionpickerdialog.h"
#include "testlogic/soundplayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zl {
namespace {

using C = ActionListDialog::Command;

// Pixel widths of the number and description columns; the grid's minimum width is derived from
// their sum.
constexpr int kNumberWidth = 32;
constexpr int kDescriptionWidth = 492;

const QString kNoTarget =
    QStringLiteral("В списке есть действие \"Перейти к \", но страница перехода не выбрана. "
                   "Выберите её, отредактировав это действие.");
const QString kNoTargetKept = QStringLiteral(
    "Список действий по умолчанию не хранит страницу перехода: удалите действие \"Перейти к \".");

// Selectable and enabled but not editable: an action changes only through the chooser.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

ActionListDialog::ActionListDialog(const ActionContext& context, const ActionSubject& subject,
                                   QWidget* parent)
    : QDialog(parent), m_context(context), m_subject(subject), m_target(subject.list.tag),
      m_player(new SoundPlayer(this)), m_grid(new QTableWidget(this)),
      m_noReturn(new QCheckBox(QStringLiteral("Не возвращаться"))), m_menu(new QMenu(this)) {
    setWindowTitle(QStringLiteral("Настройка действий"));
    // Empty entries of the stored list are dropped, so row numbers count only real actions.
    for (const QString& action : subject.list.actions) {
        if (!action.isEmpty())
            m_rows.append({action, false});
    }
    buildLayout();
    // The box shows the stored back limit, but the author can change it only for a subject that
    // has one.
    m_noReturn->setChecked(subject.list.backLimit);
    m_noReturn->setEnabled(subject.hasBackLimit);
    // The Gotos are relabelled before the first refreshGrid so the grid shows current page labels.
    // With no actions, selectRow(0) selects the blank row.
    relabelGotos();
    refreshGrid();
    selectRow(0);
}

ActionListDialog::~ActionListDialog() = default;

void ActionListDialog::buildLayout() {
    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Действие"), QString()});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, kNumberWidth);
    m_grid->setColumnWidth(1, kDescriptionWidth);
    // Wide enough for both columns and the vertical scroll bar: a grid that
    // scrolled sideways would hide the row numbers when a row is selected.
    m_grid->setMinimumWidth(kNumberWidth + kDescriptionWidth + 2 * m_grid->frameWidth() +
                            m_grid->verticalScrollBar()->sizeHint().width());
    // The hidden third column holds the raw action text beside its description.
    m_grid->setColumnHidden(2, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // On the blank row selectedAction gives -1, so a double click there does nothing.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { run(C::Edit); });
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->popup(m_grid->viewport()->mapToGlobal(pos)); });

    auto* box =
        new QGroupBox(QStringLiteral(" При выборе данного компонента выполнить действия: "));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    boxLayout->addLayout(buttons);

    addButton(C::Add, QStringLiteral("Добавить новое действие"), QStringLiteral("list-add"),
              QStringLiteral("Добавить"));
    addButton(C::Edit, QStringLiteral("Редактировать текущее действие"),
              QStringLiteral("document-edit"), QStringLiteral("Редактировать"));
    addButton(C::Delete, QStringLiteral("Удалить текущее действие"), QStringLiteral("list-remove"),
              QStringLiteral("Удалить"));
    addButton(C::Cut, QStringLiteral("Вырезать все действия"), QStringLiteral("edit-cut"),
              QStringLiteral("Вырезать"));
    addButton(C::Copy, QStringLiteral("Копировать все действия"), QStringLiteral("edit-copy"),
              QStringLiteral("Копировать"));
    addButton(C::Paste, QStringLiteral("Вставить все действия"), QStringLiteral("edit-paste"),
              QStringLiteral("Вставить"));
    addButton(C::Test, QStringLiteral("Протестировать все действия"),
              QStringLiteral("media-playback-start"), QStringLiteral("Тест"));
    QMenu* move = m_menu->addMenu(QStringLiteral("Переместить"));
    addButton(C::Up, QStringLiteral("Переместить действие вверх"), QStringLiteral("go-up"),
              QStringLiteral("Вверх"));
    addButton(C::Down, QStringLiteral("Переместить действие вниз"), QStringLiteral("go-down"),
              QStringLiteral("Вниз"));
    // Up and Down get menu entries like every command; these are then moved from the top level of
    // the context menu into the submenu, and the buttons stay in the row.
    for (C command : {C::Up, C::Down}) {
        QAction* entry = m_menuEntries.value(int(command));
        m_menu->removeAction(entry);
        move->addAction(entry);
    }
    for (QToolButton* button : m_buttons)
        buttons->addWidget(button);
    buttons->addStretch(1);

    m_noReturn->setToolTip(QStringLiteral("Не возвращаться на эту страницу по командам перехода"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_noReturn);
    addOkCancel(*this, layout);
    // The width comes from minimumSizeHint, which includes the grid's minimum width, so both
    // columns fit from the start.
    resize(minimumSizeHint().width(), 360);
}

// Each command gets a tool button and a menu entry, both calling run. Both are stored under the
// command's number, so refreshGrid can enable Add in both places.
void ActionListDialog::addButton(Command command, const QString& hint, const QString& icon,
                                 const QString& menuText) {
    auto* button = new QToolButton;
    button->setIcon(QIcon::fromTheme(icon));
    button->setText(menuText);
    button->setToolTip(hint);
    connect(button, &QToolButton::clicked, this, [this, command] { run(command); });
    m_buttons.insert(int(command), button);
    QAction* entry = m_menu->addAction(menuText);
    connect(entry, &QAction::triggered, this, [this, command] { run(command); });
    m_menuEntries.insert(int(command), entry);
}

// Every "Goto" reads the label of the list's one target as the pages stand
// now, so labels follow renumbering and renamed groups.
void ActionListDialog::relabelGotos() {
    // zl::relabelGotos takes the rows' texts in order and returns one text per row, which is
    // written back in the same order.
    const QStringList relabelled = zl::relabelGotos(*m_context.project, actions(), m_target);
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].action = relabelled[row];
}

void ActionListDialog::refreshGrid() {
    // The selection is kept by row number. After a delete, min clamps it to the blank row: with
    // three actions and row 2 selected, deleting leaves two, and row 2 is now the blank one.
    const int selected = m_grid->currentRow();
    m_grid->setRowCount(int(m_rows.size()) + 1);
    for (int row = 0; row <= m_rows.size(); ++row) {
        const bool holdsAction = row < m_rows.size();
        m_grid->setItem(row, 0, cell(holdsAction ? QString::number(row + 1) : QString()));
        m_grid->setItem(row, 1,
                        cell(holdsAction
                                 ? actionDescription(m_rows[row].action, m_rows[row].justAdded)
                                 : QString()));
        m_grid->setItem(row, 2, cell(holdsAction ? m_rows[row].action : QString()));
    }
    // At kMaxActions rows, Add is disabled in both the button and the menu.
    const bool roomLeft = m_rows.size() < kMaxActions;
    m_buttons.value(int(C::Add))->setEnabled(roomLeft);
    m_menuEntries.value(int(C::Add))->setEnabled(roomLeft);
    if (selected >= 0)
        selectRow(std::min(selected, int(m_rows.size())));
}

void ActionListDialog::selectRow(int row) {
    m_grid->setCurrentCell(row, 1);
}

// -1 for the blank row or no selection, which makes Edit, Delete and the moves do nothing.
int ActionListDialog::selectedAction() const {
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_rows.size() ? row : -1;
}

// Read from the grid's description column, so the result matches the rows only after refreshGrid.
QStringList ActionListDialog::descriptions() const {
    QStringList texts;
    for (int row = 0; row < m_rows.size(); ++row)
        texts.append(m_grid->item(row, 1)->text());
    return texts;
}

QStringList ActionListDialog::actions() const {
    QStringList texts;
    for (const Row& row : m_rows)
        texts.append(row.action);
    return texts;
}

// Starts from the subject's list, so fields this dialog does not edit are returned unchanged. The
// back limit is written only for a subject that has one, and the target only for a subject that
// keeps it.
ActionList ActionListDialog::list() const {
    ActionList list = m_subject.list;
    list.actions = actions();
    if (m_subject.hasBackLimit)
        list.backLimit = m_noReturn->isChecked();
    if (m_subject.keepsTarget)
        list.tag = m_target;
    return list;
}

void ActionListDialog::run(Command command) {
    switch (command) {
    case C::Add:
        return addAction();
    case C::Edit:
        return editAction();
    case C::Delete:
        return deleteAction();
    case C::Cut:
        return cutAll();
    case C::Copy:
        // copyAll returns whether it succeeded, which cannot be returned from this void function,
        // so the result is ignored here.
        copyAll();
        return;
    case C::Paste:
        return pasteAll();
    case C::Test:
        return testAll();
    case C::Up:
        return moveAction(-1);
    case C::Down:
        return moveAction(1);
    }
}

// m_chooser, when set, is called instead of the picker dialog and must return the same Choice:
// confirmed, action text and chosen target.
ActionListDialog::Choice ActionListDialog::openChooser(const QString& input) {
    if (m_chooser)
        return m_chooser(input);
    ActionPickerDialog chooser(m_context, input, m_subject.keepsTarget, this);
    const bool confirmed = chooser.exec() == QDialog::Accepted;
    return {confirmed, chooser.result(), chooser.chosenTarget()};
}

// A jump chosen in the chooser becomes the list's target, and every "Goto"
// of the list names it; both wait for this dialog's OK.
void ActionListDialog::takeChoice(const Choice& choice, int row) {
    // The action's sound name is made bare, and the row is flagged as newly added for its
    // description.
    const Row taken{withBareSoundName(choice.action), true};
    // A row index equal to the size appends, as Add passes; a smaller one replaces, as Edit
    // passes.
    if (row < m_rows.size())
        m_rows[row] = taken;
    else
        m_rows.append(taken);
    // A target of 0 or less leaves the current target and labels alone.
    if (choice.target > 0) {
        m_target = choice.target;
        relabelGotos();
    }
    refreshGrid();
}

void ActionListDialog::addAction() {
    // The Add button is already disabled at the limit; this check also stops any other caller.
    if (m_rows.size() >= kMaxActions)
        return;
    const Choice choice = openChooser(QString());
    // A cancelled chooser or an empty action leaves the rows untouched.
    if (choice.confirmed && !choice.action.isEmpty())
        takeChoice(choice, int(m_rows.size()));
}

void ActionListDialog::editAction() {
    const int row = selectedAction();
    if (row < 0)
        return;
    const Choice choice = openChooser(m_rows[row].action);
    if (choice.confirmed && !choice.action.isEmpty())
        takeChoice(choice, row);
}

void ActionListDialog::deleteAction() {
    const int row = selectedAction();
    if (row < 0)
        return;
    m_rows.removeAt(row);
    refreshGrid();
}

void ActionListDialog::moveAction(int step) {
    const int row = selectedAction();
    const int neighbour = row + step;
    // This is where the ends stop: moving the first row up gives neighbour -1, and moving the last
    // row down gives the size.
    if (row < 0 || neighbour < 0 || neighbour >= m_rows.size())
        return;
    m_rows.swapItemsAt(row, neighbour);
    refreshGrid();
    // refreshGrid kept the old row number selected, so the selection is moved to follow the
    // action.
    selectRow(neighbour);
}

// The buffer file is complete before the clipboard announces it.
bool ActionListDialog::copyAll() {
    QString error;
    if (!writeActionBuffer(m_context.exchangeFolder, actions(), &error)) {
        DialogService::instance().error(this, error);
        return false;
    }
    // The clipboard gets only the marker; the actions themselves are in the buffer file.
    QApplication::clipboard()->setText(QString::fromUtf16(kActionsMarker));
    return true;
}

void ActionListDialog::cutAll() {
    // The rows are cleared only after a successful copy, so a failed write loses nothing.
    if (!copyAll())
        return;
    m_rows.clear();
    refreshGrid();
}

void ActionListDialog::pasteAll() {
    // Only a clipboard text that is exactly the marker pastes. Any other text, such as one another
    // program copied since, leaves the list alone.
    if (QApplication::clipboard()->text() != QString::fromUtf16(kActionsMarker))
        return;
    // Paste replaces the whole list rather than adding to it.
    m_rows.clear();
    for (const QString& action : readActionBuffer(m_context.exchangeFolder))
        m_rows.append({action, false});
    // The list keeps its own target, so pasted jumps name it.
    relabelGotos();
    refreshGrid();
}

void ActionListDialog::testAll() {
    DialogService& dialogs = DialogService::instance();
    for (const Row& row : m_rows) {
        const Action action = parseAction(row.action);
        // Actions run in list order. Back, Next and Goto show where the jump would go and end the
        // test there, so actions after the first jump are not tried.
        switch (action.kind) {
        case ActionKind::Back:
            return dialogs.information(
                this, QStringLiteral("Далее будет осуществлен переход на предыдущий вопрос!"));
        case ActionKind::Next:
            return dialogs.information(
                this, QStringLiteral("Далее будет осуществлен переход к следующему вопросу!"));
        case ActionKind::Goto:
            return dialogs.information(this, QStringLiteral("Далее будет осуществлен переход к ") +
                                                 action.parameter);
        case ActionKind::Play: {
            // A new Play first stops the previous sound. It plays only with a sound device and a
            // sound file found under that name.
            m_player->stop();
            const QString path = findSound(m_context.soundsFolder(), action.parameter);
            if (m_context.soundDevice && !path.isEmpty())
                m_player->play(path);
            break;
        }
        case ActionKind::Show:
            dialogs.information(this, action.parameter);
            break;
        case ActionKind::Run:
            // A Run action still goes through the confirmation before any command starts.
            confirmAndStartCommand(this, action.parameter, m_context.workingDirectory);
            break;
        case ActionKind::Unknown:
            break;
        }
    }
}

// A jump needs a page to go to: a list pasted from elsewhere, or a target
// whose page was deleted, would otherwise jump nowhere.
void ActionListDialog::accept() {
    if (holdsGoto(actions()) && !isValidTarget(*m_context.project, m_target)) {
        // The dialog stays open. The message depends on whether the subject can keep a target,
        // since only then can editing the jump fix it.
        DialogService::instance().information(this,
                                              m_subject.keepsTarget ? kNoTarget : kNoTargetKept);
        return;
    }
    QDialog::accept();
}

} // namespace zl
