#pragma once

#include "components/core/answertype.h"
#include "components/core/componenttypes.h"
#include "editor/canvas/commandmenu.h"

#include <QList>
#include <optional>

class QAction;
class QActionGroup;

namespace zl {

// The component menu `PopupMenuObj`, opened by a right-button press on a
// component or on a sample of a settings dialog. Which entries it shows
// depends on the selection.
class ComponentMenu : public CommandMenu {
    Q_OBJECT
public:
    // What the entries of a single selected component depend on.
    struct Subject {
        ComponentType type = ComponentType::TextLabel;
        bool onFinalPage = false;
        std::optional<AnswerType> answerType; // of the answers
    };

    // The samples of the label settings dialogs: the flashing label's takes
    // the arrangement entries, the running label's the font and colours.
    enum class Sample { FlashingLabel, RunningLabel };

    ComponentMenu(const EditorCommands& commands, QWidget* parent);

    // The nine radio entries of the "Выравнивание" submenu, in table order.
    const QList<QAction*>& alignmentEntries() const { return m_alignments; }
    QMenu* alignmentSubmenu() const { return m_alignmentMenu; }

    // Whether the menu shows the entry for a single selected component; the
    // editing toolbar offers "Настройка", "Действия" and "Условие" alike.
    static bool offers(const Subject& subject, const QString& caption);
    // Whether the menu shows the entry for a sample of the preferences.
    static bool offersForSample(ComponentType type, const QString& caption);

    void showFor(const Subject& subject);
    void showForSeveral();
    void showForSample(Sample sample);
    void showForPreferenceSample(ComponentType type);

private:
    void setShown(const QString& caption, bool shown);
    void showOnly(std::initializer_list<const char16_t*> captions);

    QMenu* m_alignmentMenu;
    QList<QAction*> m_alignments;
};

// The command of an entry of the alignment list.
EditorCommand alignmentCommand(int entry);

} // namespace zl
