#pragma once

#include "editor/canvas/componentmenu.h"

#include <QObject>

namespace zl {

class ChoiceAnswer;
class ChoiceGroup;
class PageRoleCommands;
class Component;
class TEditAnswer;
class TExtTextLabel;
class LabelSettingsDialog;
class MainWindow;
class TInput;
class TMyBevel;
class TScrollTextLabel;

// The individual settings command ("Настройка", Enter, the double click):
// opens the settings dialog of the current component's type.
class ComponentSettings : public QObject {
    Q_OBJECT
public:
    ComponentSettings(MainWindow& form, PageRoleCommands& pageRoles);

    void openFor(Component& component);

private:
    void openCurrent();
    // The editing toolbar's "Индивидуальная настройка компонента" runs the
    // command; the toolbar offers it as the component menu offers "Настройка".
    void offerToolbarButton();
    // A right-button press on the dialog's sample opens the component menu
    // with the entries that style the sample.
    void offerSampleMenu(LabelSettingsDialog& dialog, ComponentMenu::Sample sample);
    void openFlashingLabel(TExtTextLabel& label);
    void openFrame(TMyBevel& frame);
    void openScrollingLabel(TScrollTextLabel& label);
    void openTypedAnswer(TEditAnswer& answer);
    void openInputField(TInput& input);
    void openSequence(ChoiceAnswer& answer);
    void openChoiceGroup(ChoiceGroup& group);

    MainWindow& m_form;
    PageRoleCommands& m_pageRoles;
};

} // namespace zl
