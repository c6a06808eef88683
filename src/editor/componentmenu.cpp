/*
 * Builds the component popup from command entries. Each action is mapped to an EditorCommand, and
 * triggering it runs that command. showFor sets the typed entries' visibility from the table row
 * of the subject's type, and showForSeveral uses fixed caption lists. Both then call
 * enableAvailable, which greys out entries whose command is not available. Entries are found by
 * caption, so the captions in kTypedEntries and in the show lists must match those added in the
 * constructor exactly.
 */
#include "editor/componentmenu.h"

#include <QMenu>
#include <algorithm>
#include <array>

namespace zl {
namespace {

// The entries whose visibility depends on the component's type, in the
// column order of the rows below.
const std::array<const char16_t*, 12> kTypedEntries{
    u"Загрузить",      u"Текст",      u"Шрифт",      u"Цвет заливки", u"Выравнивание", u"Положение",
    u"Доп. параметры", u"Автопернос", u"Авторазмер", u"Настройка",    u"Действия",     u"Условие"};

// One character per typed entry: + shown, - hidden, F on the final page
// only, N for numbered answers (taNumber) only, A for plain answers
// (taNormal) only.
struct MenuRow {
    ComponentType type;
    // Must hold at least kTypedEntries.size() characters; character i decides entry
    // kTypedEntries[i].
    const char* cells;
};

using T = ComponentType;
// For example, TextLabel "-++++++++--F" hides "Загрузить", shows "Текст" through "Авторазмер",
// hides "Настройка" and "Действия", and shows "Условие" only on the final page. A type with no row
// here leaves every typed entry as the previous call set it.
const MenuRow kRows[] = {
    {T::TextLabel, "-++++++++--F"},       {T::ExtTextLabel, "-+++++++++--"},
    {T::ScrollTextLabel, "-+++-++--+--"}, {T::ImageLabel, "+----++-+---"},
    {T::Formula, "-+-+-++-+---"},         {T::TextAnswer, "-++++++++NA-"},
    {T::ImageAnswer, "+----++-+NA-"},     {T::FormulaAnswer, "-+---++-+NA-"},
    {T::QTimer, "-----+----+-"},          {T::Anchor, "-----+---+--"},
    {T::Checked, "-----+---+--"},         {T::Number, "-----+---+--"},
    {T::Group, "-----+---+--"},           {T::MyBevel, "-----+---+--"},
    {T::Description, "-----+------"},     {T::EditAnswer, "--+--+---+--"},
    {T::Input, "--+--+---+--"},           {T::UniversalButton, "-++++++++-++"},
    {T::Excel, "++---+------"},           {T::MyPointer, "---+-+------"},
    {T::Flash, "+-----------"},
};

// Any character other than these, "-" included, hides the entry.
bool cellShows(char cell, const ComponentMenu::Subject& subject) {
    switch (cell) {
    case '+':
        return true;
    case 'F':
        return subject.onFinalPage;
    case 'N':
        // An empty answerType compares unequal to any value, so N and A cells hide the entry for
        // components that are not answers.
        return subject.answerType == TAnswerType::taNumber;
    case 'A':
        return subject.answerType == TAnswerType::taNormal;
    default:
        return false;
    }
}

struct Alignment {
    const char16_t* caption;
    EditorCommand command;
};

// The table's order is the order of the "Выравнивание" submenu.
const Alignment kAlignments[] = {
    {u"Сверху по левому краю", EditorCommand::AlignTopLeft},
    {u"Сверху по центру", EditorCommand::AlignTopCenter},
    {u"Сверху по правому краю", EditorCommand::AlignTopRight},
    {u"По центру по левому краю", EditorCommand::AlignCenterLeft},
    {u"По центру", EditorCommand::AlignCenter},
    {u"По центру по правому краю", EditorCommand::AlignCenterRight},
    {u"Снизу по левому краю", EditorCommand::AlignBottomLeft},
    {u"Снизу по центру", EditorCommand::AlignBottomCenter},
    {u"Снизу по правому краю", EditorCommand::AlignBottomRight},
};

} // namespace

// The QMenu is parented to the widget, not to this object.
ComponentMenu::ComponentMenu(const EditorCommands& commands, QWidget* parent)
    : QObject(parent), m_commands(commands), m_menu(new QMenu(parent)) {
    m_menu->setObjectName(QStringLiteral("PopupMenuObj"));
    using C = EditorCommand;
    addEntry(m_menu, QStringLiteral("Загрузить"), C::Load);
    addEntry(m_menu, QStringLiteral("Текст"), C::Text);
    addEntry(m_menu, QStringLiteral("Шрифт"), C::Font);
    addEntry(m_menu, QStringLiteral("Цвет заливки"), C::FillColor);
    QMenu* alignment = addSubmenu(QStringLiteral("Выравнивание"));
    for (const Alignment& entry : kAlignments)
        addEntry(alignment, QString::fromUtf16(entry.caption), entry.command);
    QMenu* position = addSubmenu(QStringLiteral("Положение"));
    addEntry(position, QStringLiteral("Переместить вперед"), C::BringForward);
    addEntry(position, QStringLiteral("Переместить назад"), C::SendBack);
    // "Автопернос" and "Авторазмер" live in this submenu, yet setShown finds them, because
    // addEntry records submenu entries in m_entries too.
    QMenu* extra = addSubmenu(QStringLiteral("Доп. параметры"));
    addEntry(extra, QStringLiteral("Прозрачность"), C::Transparent);
    addEntry(extra, QStringLiteral("Автопернос"), C::WordWrap);
    addEntry(extra, QStringLiteral("Авторазмер"), C::AutoSize);
    addEntry(m_menu, QStringLiteral("Настройка"), C::Settings);
    addEntry(m_menu, QStringLiteral("Действия"), C::Actions);
    addEntry(m_menu, QStringLiteral("Условие"), C::Condition);
    m_menu->addSeparator();
    addEntry(m_menu, QStringLiteral("Копировать"), C::Copy);
    addEntry(m_menu, QStringLiteral("Вырезать"), C::Cut);
    addEntry(m_menu, QStringLiteral("Удалить"), C::Delete);
    addEntry(m_menu, QStringLiteral("Удалить все"), C::DeleteAll);
}

// Every entry is recorded both for lookup by caption and for the enable pass; the lambda keeps its
// own copy of command.
void ComponentMenu::addEntry(QMenu* menu, const QString& caption, EditorCommand command) {
    QAction* action = menu->addAction(caption);
    m_entries.append(action);
    m_entryCommands.insert(action, command);
    connect(action, &QAction::triggered, this, [this, command] { m_commands.run(command); });
}

// The submenu's own action has no command in m_entryCommands; enableAvailable derives its state
// from the children instead.
QMenu* ComponentMenu::addSubmenu(const QString& caption) {
    QMenu* submenu = m_menu->addMenu(caption);
    m_entries.append(submenu->menuAction());
    return submenu;
}

// Linear search that returns the first match, or nullptr when no entry has this caption.
QAction* ComponentMenu::entry(const QString& caption) const {
    for (QAction* action : m_entries) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// The caption must be one added in the constructor, since entry() yields nullptr for any other.
void ComponentMenu::setShown(const QString& caption, bool shown) {
    entry(caption)->setVisible(shown);
}

void ComponentMenu::showFor(const Subject& subject) {
    for (const MenuRow& row : kRows) {
        if (row.type != subject.type)
            continue;
        for (size_t column = 0; column < kTypedEntries.size(); ++column)
            setShown(QString::fromUtf16(kTypedEntries[column]),
                     cellShows(row.cells[column], subject));
    }
    setShown(QStringLiteral("Копировать"), true);
    setShown(QStringLiteral("Вырезать"), true);
    setShown(QStringLiteral("Удалить"), true);
    setShown(QStringLiteral("Удалить все"), false);
    enableAvailable();
}

// The submenu entries inside "Доп. параметры" are not touched, so "Автопернос" and "Авторазмер"
// keep the visibility the last showFor gave them.
void ComponentMenu::showForSeveral() {
    for (const char16_t* caption : {u"Текст", u"Выравнивание", u"Копировать", u"Вырезать", u"Шрифт",
                                    u"Доп. параметры", u"Удалить все"})
        setShown(QString::fromUtf16(caption), true);
    for (const char16_t* caption : {u"Загрузить", u"Положение", u"Удалить", u"Цвет заливки",
                                    u"Настройка", u"Действия", u"Условие"})
        setShown(QString::fromUtf16(caption), false);
    enableAvailable();
}

// A submenu is enabled when any of its children's commands is available. A plain entry follows its
// own command.
void ComponentMenu::enableAvailable() {
    for (QAction* action : m_entries) {
        if (QMenu* submenu = action->menu()) {
            const QList<QAction*> children = submenu->actions();
            action->setEnabled(std::any_of(children.begin(), children.end(), [this](QAction* a) {
                return m_commands.isAvailable(m_entryCommands.value(a));
            }));
        } else {
            action->setEnabled(m_commands.isAvailable(m_entryCommands.value(action)));
        }
    }
}

// QMenu::popup returns at once; the chosen entry runs later through its triggered connection.
void ComponentMenu::popup(const QPoint& globalPos) {
    m_menu->popup(globalPos);
}

} // namespace zl
