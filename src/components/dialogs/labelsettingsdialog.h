#pragma once

#include "components/core/simpletimer.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QSpinBox;

namespace zl {

class EditorState;
class TextPart;

// What the settings dialogs of the animated labels share: a sample label in
// the group " Образец: " that the author can press to format it with the
// editor's component menu, and the current object, which the dialog takes
// while open and gives back when it closes.
class LabelSettingsDialog : public QDialog {
    Q_OBJECT
public:
    TextPart* sample() const { return m_sample; }
    // Animates the sample while the dialog is open.
    const SimpleTimer& previewTimer() const { return m_preview; }

signals:
    // The sample has just become the current object; the editor shows the
    // menu items that apply to it.
    void samplePressed(zl::TextPart* sample, const QPoint& globalPos, Qt::MouseButton button);

protected:
    LabelSettingsDialog(EditorState& state, QWidget* parent);

    QGroupBox* sampleGroup() const { return m_group; }
    // The preview ticks at the period in `period` unless `stop` is checked.
    void drivePreview(QSpinBox* period, QCheckBox* stop, std::function<void()> tick);
    // OK and "Отмена" at the foot of the dialog.
    void addButtons(QBoxLayout* layout);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorState& m_state;
    QPointer<QObject> m_remembered;
    QGroupBox* m_group;
    TextPart* m_sample;
    SimpleTimer m_preview;
};

} // namespace zl
