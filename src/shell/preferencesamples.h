#pragma once

#include "components/core/componenthost.h"
#include "components/core/componenttypes.h"
#include "components/core/editorstate.h"

#include <QByteArray>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QGroupBox;

namespace zl {

class Component;
class MainWindow;
class ProgramSettings;
class TExtTextLabel;
class TScrollTextLabel;

// The page "Компоненты" of the preferences: one sample component per kind,
// showing the look a new component of that kind takes. A click makes a
// sample the current object, so the editor's formatting, text, settings,
// action and picture commands style it; the right button opens the
// component menu with the entries that sample offers. The flashing and the
// running samples animate while the page is shown.
class PreferenceSamples : public QWidget, public ComponentHost {
    Q_OBJECT
public:
    explicit PreferenceSamples(MainWindow& form, QWidget* parent = nullptr);
    ~PreferenceSamples() override;

    // The sample of a kind; null for a kind without one.
    Component* sample(ComponentType type) const;

    void startAnimation();
    void stopAnimation();

    // Writes every sample's look into the settings, and the sample pictures
    // the author loaded into the settings folder's Samples. Returns the
    // message of a picture that could not be written, empty when all went.
    QString keepLooks(ProgramSettings& settings, const QString& settingsFolder);

    void ControlMouseDown(Component& component, const ComponentMouse& mouse) override;
    void ControlMouseMove(Component&, const ComponentMouse&) override {}
    void ControlMouseUp(Component&, const ComponentMouse&) override {}
    void componentEdited(Component& component) override;

private:
    struct Sample {
        ComponentType type;
        Component* component = nullptr; // owned by its panel
        QByteArray picture;             // the picture shown at the start
    };

    // Puts the sample of a kind, as a new component of it would look, in
    // the group given.
    void addSample(ComponentType type, QGroupBox* box);
    void flash();
    void run();
    // The running text as the author last set it: the sample shows it
    // turned by the steps it has run since.
    QString runningText() const;
    TExtTextLabel* flashingSample() const;
    TScrollTextLabel* runningSample() const;

    MainWindow& m_form;
    // The samples' own numbering, so the page's component names go on as
    // they would without them.
    EditorState m_sampleState;
    std::vector<Sample> m_samples;
    QTimer m_flashTimer;
    QTimer m_runTimer;
    QString m_runningText;
    int m_runningSteps = 0;
};

} // namespace zl
