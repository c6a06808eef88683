#pragma once

#include "editor/inspector/inspectorrows.h"
#include "shell/programsettings.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QToolButton;

namespace zl {

class Component;
class EditingToolBarState;
class FormattingCommands;
class MainWindow;
class NumberField;
class PageEditor;
class ScoringCommands;

// The object inspector "Инспектор объектов": a small tool window over the
// main window that shows the place, size and look of the current object in
// twelve rows and changes them for the selection, as the editing toolbar
// does. Its object list is the main window's.
class ObjectInspector : public QWidget {
    Q_OBJECT
public:
    ObjectInspector(MainWindow& form, FormattingCommands& formatting, ScoringCommands& scoring,
                    EditingToolBarState& toolBarState);

    // Where the window stands and whether it shows, as the settings keep it.
    ProgramSettings::PanelPlace place() const;
    void applyPlace(const ProgramSettings::PanelPlace& place);

    // Shows the current object. What the author typed into a row and has
    // not yet entered goes first to the objects it was typed for.
    void refresh();

    QComboBox* objectList() const { return m_objectList; }
    // The row's value cell: a number field, the alignment pick list, or the
    // font name; null for the rows of panels and pairs.
    NumberField* numberField(InspectorRow row) const { return m_numbers[int(row)]; }
    QComboBox* alignmentList() const { return m_alignments; }
    QLineEdit* fontText() const { return m_fontText; }
    QToolButton* fontButton() const { return m_fontButton; }
    // The colour panels of "Цвет фона" and "Цвет шрифта".
    QToolButton* colorPanel(InspectorRow row) const;
    // "Да" and "Нет" of "Прозрачность", "Автоперенос" and "Авторазмер".
    QToolButton* yesButton(InspectorRow row) const { return m_pairs[int(row)].first; }
    QToolButton* noButton(InspectorRow row) const { return m_pairs[int(row)].second; }
    // What the row shows.
    QString rowText(InspectorRow row) const;

private:
    void createRows(QGridLayout* grid);
    QWidget* createNumberField(InspectorRow row);
    QWidget* createFontCell();
    QWidget* createAlignmentList();
    QWidget* createColorPanel(InspectorRow row);
    QWidget* createSwitchPair(InspectorRow row);

    InspectedObject inspected() const;
    void takeTargets();
    void showView(const InspectorView& view);
    void showPanel(QToolButton* panel, const ColorPanel& look);
    void showPair(InspectorRow row, const SwitchPair& pair);

    void enterNumber(InspectorRow row, int value);
    void resizeTargets(InspectorRow row, int extent);
    void setSwitch(InspectorRow row, bool on);

    MainWindow& m_form;
    PageEditor& m_editor;
    FormattingCommands& m_formatting;
    ScoringCommands& m_scoring;
    EditingToolBarState& m_toolBarState;

    // What the rows were filled for: typed entries go to these.
    QList<QPointer<Component>> m_targets;
    bool m_pageTargeted = false;

    QComboBox* m_objectList = nullptr;
    std::array<NumberField*, kInspectorRowCount> m_numbers{};
    QLineEdit* m_fontText = nullptr;
    QToolButton* m_fontButton = nullptr;
    QComboBox* m_alignments = nullptr;
    QToolButton* m_fillPanel = nullptr;
    QToolButton* m_fontColorPanel = nullptr;
    std::array<std::pair<QToolButton*, QToolButton*>, kInspectorRowCount> m_pairs{};
};

} // namespace zl
