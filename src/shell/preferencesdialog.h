#pragma once

#include "shell/programsettings.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QCheckBox;
class QSpinBox;

namespace zl {

class MainWindow;
class FadingText;
class PreferenceSamples;

// "Параметры": the editor's general editing defaults on the page "Общие
// настройки" and the default looks of new components on "Компоненты". The
// general settings take effect as they are changed (the grid shows at once);
// OK keeps them and the samples' looks, "Отмена" and the close box put back
// the settings the dialog opened with. While it is open a sample may be the
// current object; the object current before is current again afterwards.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(MainWindow& form);
    ~PreferencesDialog() override;

    PreferenceSamples& samples() const { return *m_samples; }
    // The help text the display shows or fades to.
    QString helpText() const;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HelpedControl {
        QWidget* control;
        std::function<QString()> text;
    };

    QWidget* createGeneralPage();
    QSpinBox* addSpin(QWidget* parent, const char* name, int low, int high, int& value);
    QCheckBox* addCheck(QWidget* parent, const char* name, const QString& caption, bool& value);
    // The track bar of the compression level with its caption and ends.
    QWidget* createCompression(QWidget* parent);
    void offerHelp(QWidget* control, std::function<QString()> text);
    // Grids of 7 pixels and less are not drawn, so they cannot be shown.
    void followGridSize();
    void applyGeneral();
    void finish();

    MainWindow& m_form;
    ProgramSettings::General m_opened; // what "Отмена" puts back
    QPointer<QObject> m_remembered;
    PreferenceSamples* m_samples = nullptr;
    FadingText* m_help = nullptr;
    QSpinBox* m_gridSize = nullptr;
    QCheckBox* m_showGrid = nullptr;
    QWidget* m_generalGroup = nullptr;
    QList<HelpedControl> m_helped;
};

} // namespace zl
