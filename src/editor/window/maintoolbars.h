#pragma once

#include <QList>
#include <QString>

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace zl {

class MainActions;

// The eight toolbars of the main window, with their contents.
class MainToolBars {
public:
    MainToolBars(QMainWindow* window, MainActions& actions);

    QToolBar* stroka;
    QToolBar* standart;
    QToolBar* comp;
    QToolBar* redakt;
    QToolBar* obj;
    QToolBar* program;
    QToolBar* q;
    QToolBar* dop;

    QComboBox* objectList; // `ComboBoxInsp`
    QComboBox* pageList;   // `ComboBoxQ`
    QComboBox* fontNames;  // `ComboBoxFonts`
    QComboBox* fontSizes;  // `ComboBoxFontRazmer`
    QSpinBox* valueBox;

    // The check buttons and colour buttons of the editing toolbar.
    QAction* bold;                // `ToolButton15`
    QAction* italic;              // `ToolButton16`
    QAction* underline;           // `ToolButton17`
    QToolButton* alignmentButton; // `ToolButton18`, opening `PopupMenuVir`
    QMenu* alignmentList;         // `PopupMenuVir`: nine radio entries
    QList<QAction*> alignmentEntries;
    QAction* fontColor;   // `SpeedBFontColor`
    QAction* fillColor;   // `SpeedBBG`
    QAction* transparent; // `ToolButtonTransparent`
    QAction* wordWrap;    // `ToolButtonWordWrap`
    QAction* autoSize;    // `ToolButtonAutosize`

    // In the order the settings file lists them.
    QList<QToolBar*> inSettingsOrder() const;

private:
    void fillStroka(QMainWindow* window);
    void fillStandart(MainActions& actions);
    void fillComp(MainActions& actions);
    void fillRedakt();
    void fillAlignmentList();
    void fillObj(MainActions& actions);
    void fillProgram(MainActions& actions);
    void fillQ(MainActions& actions);
    void fillDop(MainActions& actions);
};

} // namespace zl
