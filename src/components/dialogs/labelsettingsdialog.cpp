/*
 * Base of the label settings dialogs. It owns the sample TextPart inside the " Образец: " group,
 * animates it with a SimpleTimer, and lends it to the editor as the current object. A press on the
 * sample is caught by an event filter, which makes the sample current and emits samplePressed. The
 * previous current object is saved when the dialog is shown and handed back when it is hidden.
 */
#include "components/dialogs/labelsettingsdialog.h"

#include "components/core/editorstate.h"
#include "components/dialogs/dialogbuttons.h"
#include "components/parts/textpart.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

namespace zl {

LabelSettingsDialog::LabelSettingsDialog(EditorState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_group(new QGroupBox(QStringLiteral(" Образец: "))),
      m_sample(new TextPart(m_group)) {
    setWindowTitle(QStringLiteral("Дополнительная настройка"));
    // The sample must receive mouse presses for the event filter below to see them.
    m_sample->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_sample->installEventFilter(this);
}

void LabelSettingsDialog::drivePreview(QSpinBox* period, QCheckBox* stop,
                                       std::function<void()> tick) {
    // One closure serves both the first setup and every later change of the period box or the stop
    // box.
    auto update = [this, period, stop] {
        m_preview.setInterval(period->value());
        m_preview.setEnabled(!stop->isChecked());
    };
    m_preview.setHandler([tick = std::move(tick)](SimpleTimer&) { tick(); });
    update();
    connect(period, &QSpinBox::valueChanged, this, update);
    connect(stop, &QCheckBox::toggled, this, update);
}

void LabelSettingsDialog::addButtons(QBoxLayout* layout) {
    addOkCancel(*this, layout);
}

void LabelSettingsDialog::showEvent(QShowEvent* event) {
    m_remembered = m_state.currentObject();
    QDialog::showEvent(event);
}

void LabelSettingsDialog::hideEvent(QHideEvent* event) {
    m_state.giveBackCurrentObject(m_remembered);
    QDialog::hideEvent(event);
}

bool LabelSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sample && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        m_state.setCurrentObject(m_sample);
        emit samplePressed(m_sample, press->globalPosition().toPoint(), press->button());
        // Returning true consumes the press, so the sample never handles it itself.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zl
