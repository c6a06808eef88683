/*
 * Chooses which entries the component menu shows. Two tables hold one row per component type with
 * one cell per typed entry: kRows for a component on the page, kSampleRows for a preferences
 * sample. showFor and showForPreferenceSample read these cells; showForSeveral and showForSample
 * show a fixed set of top-level entries. Captions serve as keys, so every caption built by the
 * constructor must equal its kTypedEntries text. Every show call ends with enableAvailable, so a
 * shown entry is still disabled while its command has no handler.
 */
#include "editor/canvas/componentmenu.h"

#include "components/core/formatsupport.h"
#include "editor/window/commandicons.h"

#include <QActionGroup>
#include <QMenu>
#include <algorithm>
#include <array>

namespace zl {
namespace {

// The entries whose visibility depends on the component's type, in the
// column order of the rows below.
const std::array<const char16_t*, 12> kTypedEntries{
    u"Загрузить",    u"Текст",     u"Шрифт",          u"Цвет заливки",
    u"Выравнивание", u"Положение", u"Доп. параметры", u"Автоперенос",
    u"Авторазмер",   u"Настройка", u"Действия",       u"Условие"};

// One character per typed entry: + shown, - hidden, F on the final page
// only, N for numbered answers (taNumber) only, A for plain answers
// (taNormal) only.
struct MenuRow {
    // The type whose row this is; the first match in the table wins.
    ComponentType type;
    // Twelve characters, one for each entry of kTypedEntries, in the same order.
    const char* cells;
};

using T = ComponentType;
// TextLabel "-++++++++--F": Загрузить is hidden, Текст through Авторазмер are shown, Настройка and
// Действия are hidden, and Условие shows on the final page only.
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

// The preferences' samples, in the same columns: each offers the commands
// that change what a new component of its kind takes.
const MenuRow kSampleRows[] = {
    {T::TextLabel, "-++++-+++---"},       {T::ExtTextLabel, "-++++-++++--"},
    {T::ScrollTextLabel, "-+++--+--+--"}, {T::ImageLabel, "+-----+-+---"},
    {T::ImageAnswer, "+-----+-+-+-"},     {T::Formula, "------+-+---"},
    {T::FormulaAnswer, "------+-+-+-"},   {T::TextAnswer, "-++++-+++-+-"},
    {T::UniversalButton, "-++++-+++-+-"}, {T::EditAnswer, "--+---------"},
    {T::Input, "--+---------"},           {T::MyBevel, "---------+--"},
};

// A linear search; a type without a row gives nullptr, and then offers hides every typed entry.
template <std::size_t N> const MenuRow* rowOf(const MenuRow (&rows)[N], ComponentType type) {
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [type](const MenuRow& r) { return r.type == type; });
    return row == std::end(rows) ? nullptr : row;
}

// Gives the caption's column, or -1 for a caption outside the twelve, such as "Копировать".
int typedColumn(const QString& caption) {
    const auto column =
        std::find_if(kTypedEntries.begin(), kTypedEntries.end(),
                     [&caption](const char16_t* entry) { return caption == QStringView(entry); });
    return column == kTypedEntries.end() ? -1 : int(column - kTypedEntries.begin());
}

// An answerType left empty matches neither N nor A, so both cells hide the entry; '-' and any
// other character hide it too.
bool cellShows(char cell, const ComponentMenu::Subject& subject) {
    switch (cell) {
    case '+':
        return true;
    case 'F':
        return subject.onFinalPage;
    case 'N':
        return subject.answerType == AnswerType::taNumber;
    case 'A':
        return subject.answerType == AnswerType::taNormal;
    default:
        return false;
    }
}

} // namespace

// Relies on the nine Align enumerators following AlignTopLeft in table order: entry 4 gives
// AlignCenter. Entry must lie in 0..8 to name one of the nine.
EditorCommand alignmentCommand(int entry) {
    return EditorCommand(int(EditorCommand::AlignTopLeft) + entry);
}

ComponentMenu::ComponentMenu(const EditorCommands& commands, QWidget* parent)
    : CommandMenu(commands, QStringLiteral("PopupMenuObj"), parent) {
    using C = EditorCommand;
    addEntry(menu(), QStringLiteral("Загрузить"), C::Load);
    addEntry(menu(), QStringLiteral("Текст"), C::Text);
    addEntry(menu(), QStringLiteral("Шрифт"), C::Font);
    addEntry(menu(), QStringLiteral("Цвет заливки"), C::FillColor);
    m_alignmentMenu = addSubmenu(QStringLiteral("Выравнивание"));
    // A QActionGroup is exclusive by default, so checking one alignment unchecks the one before.
    auto* radio = new QActionGroup(this);
    for (int i = 0; i < kAlignmentEntryCount; ++i) {
        QAction* entry = addEntry(m_alignmentMenu, QString::fromUtf16(kAlignmentEntries[i].caption),
                                  alignmentCommand(i));
        entry->setIcon(ownIcon(QString::fromLatin1(kAlignmentEntries[i].icon)));
        entry->setCheckable(true);
        radio->addAction(entry);
        m_alignments.append(entry);
    }
    QMenu* position = addSubmenu(QStringLiteral("Положение"));
    addEntry(position, QStringLiteral("Переместить вперед"), C::BringForward);
    addEntry(position, QStringLiteral("Переместить назад"), C::SendBack);
    QMenu* extra = addSubmenu(QStringLiteral("Доп. параметры"));
    // Transparent, WordWrap and AutoSize are checkable, so the entries can show the component's
    // current state.
    addEntry(extra, QStringLiteral("Прозрачность"), C::Transparent)->setCheckable(true);
    addEntry(extra, QStringLiteral("Автоперенос"), C::WordWrap)->setCheckable(true);
    addEntry(extra, QStringLiteral("Авторазмер"), C::AutoSize)->setCheckable(true);
    addEntry(menu(), QStringLiteral("Настройка"), C::Settings);
    addEntry(menu(), QStringLiteral("Действия"), C::Actions);
    addEntry(menu(), QStringLiteral("Условие"), C::Condition);
    // showOnly skips separators, so this one stays visible in every mode.
    menu()->addSeparator();
    addEntry(menu(), QStringLiteral("Копировать"), C::Copy);
    addEntry(menu(), QStringLiteral("Вырезать"), C::Cut);
    addEntry(menu(), QStringLiteral("Удалить"), C::Delete);
    addEntry(menu(), QStringLiteral("Удалить все"), C::DeleteAll);
}

void ComponentMenu::setShown(const QString& caption, bool shown) {
    // entry returns nullptr for an unknown caption, so the caption must be one the constructor
    // added.
    entry(caption)->setVisible(shown);
}

bool ComponentMenu::offers(const Subject& subject, const QString& caption) {
    const MenuRow* row = rowOf(kRows, subject.type);
    const int column = typedColumn(caption);
    // The row and column checks come before the cell is read, so no index of -1 or null row is
    // ever used.
    return row && column >= 0 && cellShows(row->cells[column], subject);
}

bool ComponentMenu::offersForSample(ComponentType type, const QString& caption) {
    const MenuRow* row = rowOf(kSampleRows, type);
    const int column = typedColumn(caption);
    // Only '+' counts here; the sample table uses no conditional letters.
    return row && column >= 0 && row->cells[column] == '+';
}

void ComponentMenu::showFor(const Subject& subject) {
    for (const char16_t* entry : kTypedEntries) {
        const QString caption = QString::fromUtf16(entry);
        setShown(caption, offers(subject, caption));
    }
    setShown(QStringLiteral("Копировать"), true);
    setShown(QStringLiteral("Вырезать"), true);
    setShown(QStringLiteral("Удалить"), true);
    // "Удалить все" belongs to a multiple selection and shows only through showForSeveral.
    setShown(QStringLiteral("Удалить все"), false);
    enableAvailable();
}

void ComponentMenu::showForPreferenceSample(ComponentType type) {
    for (const char16_t* entry : kTypedEntries) {
        const QString caption = QString::fromUtf16(entry);
        setShown(caption, offersForSample(type, caption));
    }
    // Preference samples are not page components, so copying, cutting and deleting are all hidden.
    for (const char16_t* entry : {u"Копировать", u"Вырезать", u"Удалить", u"Удалить все"})
        setShown(QString::fromUtf16(entry), false);
    enableAvailable();
}

void ComponentMenu::showForSeveral() {
    // Only top-level actions change; entries inside submenus such as Автоперенос keep whatever
    // visibility an earlier show call gave them.
    showOnly({u"Текст", u"Выравнивание", u"Копировать", u"Вырезать", u"Шрифт", u"Доп. параметры",
              u"Удалить все"});
}

// The flashing label's sample gets the arrangement entries; the other, the running label, gets
// font and fill colour. Both get "Доп. параметры".
void ComponentMenu::showForSample(Sample sample) {
    if (sample == Sample::FlashingLabel)
        showOnly({u"Выравнивание", u"Доп. параметры"});
    else
        showOnly({u"Шрифт", u"Цвет заливки", u"Доп. параметры"});
}

void ComponentMenu::showOnly(std::initializer_list<const char16_t*> captions) {
    for (QAction* action : menu()->actions()) {
        if (action->isSeparator())
            continue;
        // An action is shown exactly when its text equals one of the given captions.
        action->setVisible(std::any_of(captions.begin(), captions.end(), [action](auto caption) {
            return action->text() == QString::fromUtf16(caption);
        }));
    }
    enableAvailable();
}

} // namespace zl
