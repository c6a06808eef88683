/*
 * Creates the main window's eight toolbars and fills each one either with the shared MainActions
 * or with widgets of its own. The initializer list creates and docks the toolbars at the top in
 * member order, and the fill methods then run. fillStroka copies the window's menu bar, so the
 * menus must exist before this object is built. The editing toolbar's combo boxes, buttons and
 * value box are created disabled and exposed as public members. inSettingsOrder gives a fixed
 * order that differs from creation order.
 */
#include "editor/window/maintoolbars.h"

#include "components/core/formatsupport.h"
#include "editor/window/commandicons.h"
#include "editor/window/componentpalette.h"
#include "editor/window/mainactions.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace zl {
namespace {

// The object name set here is what the main window's placementOf matches against settings
// sections.
QToolBar* makeToolBar(QMainWindow* window, const char* name, const QString& caption) {
    auto* toolbar = new QToolBar(caption, window);
    toolbar->setObjectName(QString::fromLatin1(name));
    toolbar->setIconSize(QSize(24, 24));
    // Each toolbar is docked at the top as it is created. The main window later removes and
    // re-adds them in rows.
    window->addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

// A formatting control of the editing toolbar; the formatting commands bring
// it to life.
QAction* addPendingButton(QToolBar* toolbar, const char* name, const QString& hint,
                          const QIcon& icon, bool checkable = false) {
    // The action is owned by the toolbar. Its text serves as the button's tooltip, since the
    // button shows only the icon.
    QAction* action = toolbar->addAction(icon, hint);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    // Created disabled whether checkable or not.
    action->setEnabled(false);
    return action;
}

} // namespace

// Members are initialized in header declaration order, which matches this list, so the toolbars
// are docked in this order.
MainToolBars::MainToolBars(QMainWindow* window, MainActions& actions)
    : stroka(makeToolBar(window, "ToolBarStroka", QStringLiteral("Строка меню"))),
      standart(makeToolBar(window, "ToolBarStandart", QStringLiteral("Стандартная"))),
      comp(makeToolBar(window, "ToolBarComp", QStringLiteral("Компоненты"))),
      redakt(makeToolBar(window, "ToolBarRedakt", QStringLiteral("Редактирование"))),
      obj(makeToolBar(window, "ToolBarObj", QStringLiteral("Объекты"))),
      program(makeToolBar(window, "ToolBarProgram", QStringLiteral("Программы"))),
      q(makeToolBar(window, "ToolBarQ", QStringLiteral("Навигатор"))),
      dop(makeToolBar(window, "ToolBarDop", QStringLiteral("Дополнительная"))) {
    // Only fillStroka needs the window and only fillRedakt needs no actions. The fill order does
    // not change toolbar order.
    fillStroka(window);
    fillStandart(actions);
    fillComp(actions);
    fillRedakt();
    fillObj(actions);
    fillProgram(actions);
    fillQ(actions);
    fillDop(actions);
}

// The settings code and collectSettings use this order, not the creation order, to pair toolbars
// with stored places.
QList<QToolBar*> MainToolBars::inSettingsOrder() const {
    return {stroka, program, dop, standart, obj, q, comp, redakt};
}

void MainToolBars::fillStroka(QMainWindow* window) {
    // The main menu again, as toolbar buttons.
    for (QAction* menuAction : window->menuBar()->actions()) {
        auto* button = new QToolButton(stroka);
        button->setText(menuAction->text());
        // The button opens the very QMenu of the menu bar, so its entries are the same actions.
        button->setMenu(menuAction->menu());
        // InstantPopup opens the menu on click; the button has no action of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        stroka->addWidget(button);
    }
}

void MainToolBars::fillStandart(MainActions& actions) {
    standart->addAction(actions.fileNew);
    standart->addAction(actions.fileOpen);
    standart->addAction(actions.fileSave);
    standart->addSeparator();
    standart->addAction(actions.editUndo);
    standart->addAction(actions.editRedo);
    standart->addAction(actions.checkTest);
    standart->addSeparator();
    standart->addAction(actions.editCut);
    standart->addAction(actions.editCopy);
    standart->addAction(actions.editPaste);
}

void MainToolBars::fillComp(MainActions& actions) {
    comp->addAction(actions.cursorTool);
    // A separator is added whenever a tool's group differs from the previous one. For example,
    // groups 0,0,1,1,2 put separators before the first 1 and the first 2. A first tool with a
    // nonzero group gets one right after the cursor tool.
    int group = 0;
    for (const PaletteTool& tool : kPaletteTools) {
        if (tool.group != group) {
            comp->addSeparator();
            group = tool.group;
        }
        // value() yields null if MainActions made no button for this type name.
        comp->addAction(actions.paletteTools.value(QString::fromLatin1(tool.typeName)));
    }
}

void MainToolBars::fillRedakt() {
    fontNames = new QComboBox(redakt);
    fontNames->setObjectName(QStringLiteral("ComboBoxFonts"));
    fontNames->setToolTip(QStringLiteral("Название шрифта"));
    // Wide enough for 14 characters.
    fontNames->setMinimumContentsLength(14);
    // Editable, so that it can show a stored font name this machine lacks.
    fontNames->setEditable(true);
    // Typed text is never added to the list.
    fontNames->setInsertPolicy(QComboBox::NoInsert);
    fontNames->setEnabled(false);
    redakt->addWidget(fontNames);

    fontSizes = new QComboBox(redakt);
    fontSizes->setObjectName(QStringLiteral("ComboBoxFontRazmer"));
    fontSizes->setToolTip(QStringLiteral("Размер шрифта"));
    // Editable, so a size missing from the list can be typed. The items are plain strings.
    fontSizes->setEditable(true);
    fontSizes->addItems(
        {"8", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    fontSizes->setEnabled(false);
    redakt->addWidget(fontSizes);

    bold = addPendingButton(redakt, "ToolButton15", QStringLiteral("Полужирный"),
                            themeIcon(QStringLiteral("format-text-bold")), true);
    italic = addPendingButton(redakt, "ToolButton16", QStringLiteral("Курсив"),
                              themeIcon(QStringLiteral("format-text-italic")), true);
    underline = addPendingButton(redakt, "ToolButton17", QStringLiteral("Подчеркнутый"),
                                 themeIcon(QStringLiteral("format-text-underline")), true);
    // Called here so the alignment button sits between Underline and the colour buttons.
    fillAlignmentList();
    fontColor = addPendingButton(redakt, "SpeedBFontColor", QStringLiteral("Цвет шрифта"),
                                 themeIcon(QStringLiteral("format-text-color")));
    fillColor = addPendingButton(redakt, "SpeedBBG", QStringLiteral("Цвет заливки"),
                                 themeIcon(QStringLiteral("format-fill-color")));
    transparent = addPendingButton(redakt, "ToolButtonTransparent", QStringLiteral("Прозрачность"),
                                   ownIcon(QStringLiteral("transparency")), true);
    wordWrap = addPendingButton(redakt, "ToolButtonWordWrap", QStringLiteral("Автоперенос"),
                                ownIcon(QStringLiteral("wordwrap")), true);
    autoSize = addPendingButton(redakt, "ToolButtonAutosize", QStringLiteral("Авторазмер"),
                                ownIcon(QStringLiteral("autosize")), true);
    // These three buttons are not kept in members.
    addPendingButton(redakt, "ToolButtonSettings",
                     QStringLiteral("Индивидуальная настройка компонента"),
                     ownIcon(QStringLiteral("settings")));
    addPendingButton(redakt, "ToolButtonActions", QStringLiteral("Действия"),
                     ownIcon(QStringLiteral("actions")));
    addPendingButton(redakt, "ToolButtonCondition", QStringLiteral("Условие"),
                     ownIcon(QStringLiteral("condition")));

    valueBox = new QSpinBox(redakt);
    valueBox->setObjectName(QStringLiteral("SpinEditValue"));
    valueBox->setToolTip(QStringLiteral("Значение"));
    // The value box takes -1000 to 1000 and starts at 10.
    valueBox->setRange(-1000, 1000);
    valueBox->setValue(10);
    valueBox->setEnabled(false);
    redakt->addWidget(valueBox);
}

void MainToolBars::fillAlignmentList() {
    alignmentList = new QMenu(redakt);
    alignmentList->setObjectName(QStringLiteral("PopupMenuVir"));
    // Exclusive by default, so only one alignment entry is checked at a time. The group is
    // parented to the menu.
    auto* radio = new QActionGroup(alignmentList);
    for (const AlignmentEntry& entry : kAlignmentEntries) {
        QAction* action = alignmentList->addAction(ownIcon(QString::fromLatin1(entry.icon)),
                                                   QString::fromUtf16(entry.caption));
        action->setCheckable(true);
        radio->addAction(action);
        // alignmentEntries keeps the order of kAlignmentEntries.
        alignmentEntries.append(action);
    }
    alignmentButton = new QToolButton(redakt);
    alignmentButton->setObjectName(QStringLiteral("ToolButton18"));
    alignmentButton->setToolTip(QStringLiteral("Выравнивание"));
    // first() requires kAlignmentEntries to have at least one entry.
    alignmentButton->setIcon(alignmentEntries.first()->icon());
    alignmentButton->setMenu(alignmentList);
    alignmentButton->setPopupMode(QToolButton::InstantPopup);
    alignmentButton->setEnabled(false);
    redakt->addWidget(alignmentButton);
}

void MainToolBars::fillObj(MainActions& actions) {
    objectList = new QComboBox(obj);
    objectList->setObjectName(QStringLiteral("ComboBoxInsp"));
    objectList->setMinimumContentsLength(16);
    // The object list starts with this single entry.
    objectList->addItem(QStringLiteral("Фон"));
    obj->addWidget(objectList);
    obj->addAction(actions.deleteObject);
}

void MainToolBars::fillProgram(MainActions& actions) {
    program->addAction(actions.programPaint);
    program->addAction(actions.programCalculator);
    program->addAction(actions.programNotepad);
}

void MainToolBars::fillQ(MainActions& actions) {
    pageList = new QComboBox(q);
    pageList->setObjectName(QStringLiteral("ComboBoxQ"));
    pageList->setMinimumContentsLength(12);
    // The page list starts empty; the main window's showPageList fills it.
    q->addWidget(pageList);
    q->addAction(actions.preview);
    q->addAction(actions.addPage);
    q->addAction(actions.deletePage);
}

void MainToolBars::fillDop(MainActions& actions) {
    // Buttons appear in the order of these calls.
    dop->addAction(actions.maxPoints);
    dop->addAction(actions.lock);
    dop->addAction(actions.fullScreen);
    dop->addAction(actions.exportExcel);
}

} // namespace zl
