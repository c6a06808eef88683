/*
 * Creates the main window's eight top toolbars and fills them with the shared actions and with the
 * widgets other parts of the editor read and drive: the font lists, the value box, the object list
 * and the page list. Every toolbar is made and added to the window before any is filled. The
 * editing toolbar's formatting controls start disabled, for the formatting commands to enable.
 * inSettingsOrder gives the toolbars in a separate fixed order, and menuCaption gives a toolbar's
 * caption.
 */
#include "editor/maintoolbars.h"

#include "editor/componentpalette.h"
#include "editor/mainactions.h"
#include "editor/toolicon.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QRegularExpression>

namespace zl {
namespace {

QToolBar* makeToolBar(QMainWindow* window, const char* name, const QString& caption) {
    // The object name set here is what menuCaption compares against; each toolbar goes to the top
    // area with 24-pixel icons.
    auto* toolbar = new QToolBar(caption, window);
    toolbar->setObjectName(QString::fromLatin1(name));
    toolbar->setIconSize(QSize(24, 24));
    window->addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

void addIconAction(QToolBar* toolbar, QAction* action, const QString& theme,
                   const QString& glyph) {
    action->setIcon(toolIcon(theme, glyph));
    toolbar->addAction(action);
}

// A formatting control of the editing toolbar; the formatting commands bring
// it to life.
QAction* addPendingButton(QToolBar* toolbar, const char* name, const QString& hint,
                          const QString& glyph, bool checkable = false) {
    // The action is created disabled, with a glyph icon and the hint as its text; the checkable
    // ones serve as toggles.
    QAction* action = toolbar->addAction(toolIcon(QString(), glyph), hint);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setEnabled(false);
    return action;
}

QString paletteGlyph(const PaletteTool& tool) {
    const QString hint = QString::fromUtf16(tool.hint);
    // Splits the hint at spaces and hyphens and takes each word's first letter in upper case,
    // keeping at most two: "drop-down list" gives "DL", "multi line text box" gives "ML".
    // SkipEmptyParts keeps front() from reading an empty word.
    const QStringList words = hint.split(QRegularExpression(QStringLiteral("[ -]")),
                                         Qt::SkipEmptyParts);
    QString glyph;
    for (const QString& word : words)
        glyph += word.front().toUpper();
    return glyph.left(2);
}

} // namespace

// Each toolbar is made and placed in the top area by the initialisers; the fill calls then run in
// this order.
MainToolBars::MainToolBars(QMainWindow* window, MainActions& actions)
    : stroka(makeToolBar(window, "ToolBarStroka", QStringLiteral("Строка меню"))),
      standart(makeToolBar(window, "ToolBarStandart", QStringLiteral("Стандартная"))),
      comp(makeToolBar(window, "ToolBarComp", QStringLiteral("Компоненты"))),
      redakt(makeToolBar(window, "ToolBarRedakt", QStringLiteral("Редактирование"))),
      obj(makeToolBar(window, "ToolBarObj", QStringLiteral("Объекты"))),
      program(makeToolBar(window, "ToolBarProgram", QStringLiteral("Программы"))),
      q(makeToolBar(window, "ToolBarQ", QStringLiteral("Навигатор"))),
      dop(makeToolBar(window, "ToolBarDop", QStringLiteral("Дополнительная"))) {
    fillStroka(window);
    fillStandart(actions);
    fillComp(actions);
    fillRedakt();
    fillObj(actions);
    fillProgram(actions);
    fillQ(actions);
    fillDop(actions);
}

QList<QToolBar*> MainToolBars::inSettingsOrder() const {
    // The same eight toolbars, in a fixed order that differs from the order of creation.
    return {stroka, program, dop, standart, obj, q, comp, redakt};
}

QString MainToolBars::menuCaption(const QToolBar* toolbar, bool viewMenuSpelling) {
    // The "Вид" menu has always spelled this one so.
    if (viewMenuSpelling && toolbar->objectName() == QLatin1String("ToolBarObj"))
        return QStringLiteral("Объекеты");
    // Every other case, including this toolbar outside the view menu, takes the window title.
    return toolbar->windowTitle();
}

void MainToolBars::fillStroka(QMainWindow* window) {
    // The main menu again, as toolbar buttons.
    for (QAction* menuAction : window->menuBar()->actions()) {
        // Only the menus present at this call are mirrored; each button shows the menu's own QMenu
        // and opens it on a single press.
        auto* button = new QToolButton(stroka);
        button->setText(menuAction->text());
        button->setMenu(menuAction->menu());
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        stroka->addWidget(button);
    }
}

void MainToolBars::fillStandart(MainActions& actions) {
    addIconAction(standart, actions.fileNew, QStringLiteral("document-new"), QStringLiteral("Н"));
    addIconAction(standart, actions.fileOpen, QStringLiteral("document-open"), QStringLiteral("О"));
    addIconAction(standart, actions.fileSave, QStringLiteral("document-save"), QStringLiteral("С"));
    standart->addSeparator();
    addIconAction(standart, actions.editCut, QStringLiteral("edit-cut"), QStringLiteral("В"));
    addIconAction(standart, actions.editCopy, QStringLiteral("edit-copy"), QStringLiteral("К"));
    addIconAction(standart, actions.editPaste, QStringLiteral("edit-paste"), QStringLiteral("Вс"));
}

void MainToolBars::fillComp(MainActions& actions) {
    addIconAction(comp, actions.cursorTool, QString(), QStringLiteral("↖"));
    // A separator goes in wherever the group changes, including before the first tool when its
    // group is not 0.
    int group = 0;
    for (const PaletteTool& tool : kPaletteTools) {
        if (tool.group != group) {
            comp->addSeparator();
            group = tool.group;
        }
        // A palette action is looked up by the tool's type name.
        QAction* action = actions.paletteTools.value(QString::fromLatin1(tool.typeName));
        addIconAction(comp, action, QString(), paletteGlyph(tool));
    }
}

void MainToolBars::fillRedakt() {
    // The font lists start disabled, and the name list starts with no fonts; the size list is
    // editable, so a size outside its entries can be typed.
    fontNames = new QComboBox(redakt);
    fontNames->setObjectName(QStringLiteral("ComboBoxFonts"));
    fontNames->setToolTip(QStringLiteral("Название шрифта"));
    fontNames->setMinimumContentsLength(14);
    fontNames->setEnabled(false);
    redakt->addWidget(fontNames);

    fontSizes = new QComboBox(redakt);
    fontSizes->setObjectName(QStringLiteral("ComboBoxFontRazmer"));
    fontSizes->setToolTip(QStringLiteral("Размер шрифта"));
    fontSizes->setEditable(true);
    fontSizes->addItems({"8", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                         "36", "48", "72"});
    fontSizes->setEnabled(false);
    redakt->addWidget(fontSizes);

    // Bold, italic and underline are checkable, as are the three switches further on; the other
    // buttons act once per press.
    addPendingButton(redakt, "ToolButtonBold", QStringLiteral("Жирный"), QStringLiteral("Ж"), true);
    addPendingButton(redakt, "ToolButtonItalic", QStringLiteral("Курсив"), QStringLiteral("К"), true);
    addPendingButton(redakt, "ToolButtonUnderline", QStringLiteral("Подчеркнутый"),
                     QStringLiteral("Ч"), true);
    addPendingButton(redakt, "ToolButtonAlignment", QStringLiteral("Выравнивание"),
                     QStringLiteral("≡"));
    addPendingButton(redakt, "ToolButtonFontColor", QStringLiteral("Цвет шрифта"),
                     QStringLiteral("A"));
    addPendingButton(redakt, "ToolButtonColor", QStringLiteral("Цвет заливки"), QStringLiteral("▆"));
    addPendingButton(redakt, "ToolButtonTransparent", QStringLiteral("Прозрачность"),
                     QStringLiteral("П"), true);
    addPendingButton(redakt, "ToolButtonWordWrap", QStringLiteral("Автоперенос"),
                     QStringLiteral("↵"), true);
    addPendingButton(redakt, "ToolButtonAutoSize", QStringLiteral("Авторазмер"),
                     QStringLiteral("АР"), true);
    addPendingButton(redakt, "ToolButtonSettings",
                     QStringLiteral("Индивидуальная настройка компонента"), QStringLiteral("Н"));
    addPendingButton(redakt, "ToolButtonActions", QStringLiteral("Действия"), QStringLiteral("Д"));
    addPendingButton(redakt, "ToolButtonCondition", QStringLiteral("Условие"), QStringLiteral("У"));

    valueBox = new QSpinBox(redakt);
    valueBox->setObjectName(QStringLiteral("SpinEditValue"));
    valueBox->setToolTip(QStringLiteral("Значение"));
    // The box starts at 10 within -1000 to 1000 and disabled; the inspector opens its Value row
    // only while this box is enabled.
    valueBox->setRange(-1000, 1000);
    valueBox->setValue(10);
    valueBox->setEnabled(false);
    redakt->addWidget(valueBox);
}

void MainToolBars::fillObj(MainActions& actions) {
    objectList = new QComboBox(obj);
    objectList->setObjectName(QStringLiteral("ComboBoxInsp"));
    objectList->setMinimumContentsLength(16);
    // The list starts with this single entry.
    objectList->addItem(QStringLiteral("Фон"));
    obj->addWidget(objectList);
    addIconAction(obj, actions.deleteObject, QStringLiteral("edit-delete"), QStringLiteral("✕"));
}

void MainToolBars::fillProgram(MainActions& actions) {
    addIconAction(program, actions.programPaint, QStringLiteral("applications-graphics"),
                  QStringLiteral("Гр"));
    addIconAction(program, actions.programCalculator, QStringLiteral("accessories-calculator"),
                  QStringLiteral("К"));
    addIconAction(program, actions.programNotepad, QStringLiteral("accessories-text-editor"),
                  QStringLiteral("Б"));
}

void MainToolBars::fillQ(MainActions& actions) {
    // The page list starts empty; the actions beside it follow.
    pageList = new QComboBox(q);
    pageList->setObjectName(QStringLiteral("ComboBoxQ"));
    pageList->setMinimumContentsLength(12);
    q->addWidget(pageList);
    addIconAction(q, actions.preview, QStringLiteral("media-playback-start"), QStringLiteral("▶"));
    addIconAction(q, actions.addPage, QStringLiteral("list-add"), QStringLiteral("+"));
    addIconAction(q, actions.deletePage, QStringLiteral("list-remove"), QStringLiteral("−"));
}

void MainToolBars::fillDop(MainActions& actions) {
    // An empty theme name gives toolIcon only the glyph.
    addIconAction(dop, actions.maxPoints, QString(), QStringLiteral("Σ"));
    addIconAction(dop, actions.lock, QString(), QStringLiteral("🔒"));
    addIconAction(dop, actions.fullScreen, QStringLiteral("view-fullscreen"),
                  QStringLiteral("⛶"));
    addIconAction(dop, actions.exportExcel, QString(), QStringLiteral("X"));
}

} // namespace zl
