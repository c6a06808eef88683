#pragma once

#include "project/model/project.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zl {

// "Настройка групп": the question groups of the test, their names, colours,
// page order and shown count, and their pages. Every change goes into the
// project's page and group tables as it is made; there is nothing to cancel,
// so OK, Escape and the window's close button all just close the dialog.
class QuestionGroupsDialog : public QDialog {
    Q_OBJECT
public:
    // `project` is the open project, whose current page the dialog starts at
    // and whose tables it changes.
    explicit QuestionGroupsDialog(Project& project, QWidget* parent = nullptr);

    // The commands of the buttons.
    void addGroup();
    void renameGroup();
    void deleteGroup();
    void addPages();
    void removePages();
    void chooseColor();

    // The group shown in the left box, -1 for none.
    int currentGroup() const;
    void selectGroup(int group);

    QComboBox* groupList() const { return m_groupList; }
    QTreeWidget* tree() const { return m_tree; }
    QListWidget* freePageList() const { return m_freePages; }
    QSpinBox* shownCount() const { return m_shown; }
    QRadioButton* randomChoice() const { return m_random; }
    QRadioButton* sequentialChoice() const { return m_sequential; }
    QPushButton* colorPanel() const { return m_colorPanel; }
    QCheckBox* recolorTree() const { return m_recolor; }
    QToolButton* addPagesButton() const { return m_addPages; }
    QToolButton* removePagesButton() const { return m_removePages; }
    QPushButton* okButton() const { return m_ok; }

private:
    QWidget* buildGroupBox();
    QWidget* buildPagesBox();
    QLayout* buildFoot();
    bool nameTakenByAnother(const QString& name, int group) const;
    void fillGroupList();
    void showGroup();
    void refresh();
    void refreshControls();
    void refreshFreePages();
    void refreshTree();
    void paintTree();
    void selectTreeGroup(int group);
    int treeTargetGroup() const;

    Project& m_project;
    QComboBox* m_groupList;
    QToolButton* m_addGroup;
    QToolButton* m_renameGroup;
    QToolButton* m_deleteGroup;
    QPushButton* m_colorPanel;
    QRadioButton* m_random;
    QRadioButton* m_sequential;
    QSpinBox* m_shown;
    QTreeWidget* m_tree;
    QListWidget* m_freePages;
    QToolButton* m_addPages;
    QToolButton* m_removePages;
    QCheckBox* m_recolor;
    QPushButton* m_ok;
};

} // namespace zl
