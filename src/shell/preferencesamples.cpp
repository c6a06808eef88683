/*
 * Builds the preferences page of sample components: a grid of captioned groups, each holding a
 * fixed panel with one component made by the component factory with the program's placement
 * defaults. The page is the samples' host. Two timers animate the flashing sample and the running
 * sample. The running caption is turned one character per tick, and the untouched text is tracked
 * so that a caption the author edits is recognised. keepLooks stops the animation, puts the plain
 * caption back, copies each look into the settings and writes the pictures that changed.
 */
#include "shell/preferencesamples.h"

#include "components/answers/imageanswer.h"
#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/media/imagelabel.h"
#include "editor/canvas/componentmenu.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainwindow.h"
#include "shell/samplelooks.h"
#include "shell/samplepictures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zl {
namespace {

using T = ComponentType;

// Each sample stands on a panel of this size inside its group.
constexpr QSize kPanelSize(180, 56);
// Leaves an 8-pixel margin on every side of the panel: 8 + 164 + 8 = 180 and 8 + 40 + 8 = 56.
constexpr QRect kSampleBounds(8, 8, 164, 40);

// A kind of component, with the caption of the group that holds its sample.
struct SampleSlot {
    ComponentType type;
    const char16_t* caption;
};

// The samples in reading order, three to a row.
const SampleSlot kSlots[] = {
    {T::TextLabel, u" Надпись: "},
    {T::ExtTextLabel, u" Мигающая Надпись: "},
    {T::ScrollTextLabel, u" Бегущая надпись: "},
    {T::ImageLabel, u" Рисунок: "},
    {T::Formula, u" Формула: "},
    {T::TextAnswer, u" Ответ: "},
    {T::ImageAnswer, u" Ответ-рисунок: "},
    {T::FormulaAnswer, u" Формула-ответ: "},
    {T::UniversalButton, u" Универсальная кнопка: "},
    {T::MyBevel, u" Рамка: "},
    {T::EditAnswer, u" Редактируемый ответ: "},
    {T::Input, u" Поле ввода: "},
};
// Slot i goes to row i / 3, column i % 3, so the twelve slots fill four rows. For example, slot 4
// ("Формула") lands at row 1, column 1.
constexpr int kColumns = 3;

// Moves the first steps characters, taken modulo the length, to the end. For example, "abcd" with
// 5 steps shifts by 1 and gives "bcda". Returning empty text at once also keeps the modulo away
// from a zero length.
QString rotated(const QString& text, int steps) {
    if (text.isEmpty())
        return text;
    const int shift = int(steps % text.size());
    return text.mid(shift) + text.left(shift);
}

// The picture a picture sample shows, with the extension of its file.
std::pair<QByteArray, QString> pictureOf(const Component& sample) {
    // Only picture labels and picture answers carry a picture. Any other sample yields empty
    // bytes, which keepLooks skips.
    if (const auto* picture = qobject_cast<const TImageLabel*>(&sample))
        return {picture->pictureData(), picture->pictureExtension()};
    if (const auto* answer = qobject_cast<const TImageAnswer*>(&sample))
        return {answer->pictureData(), answer->pictureExtension()};
    return {};
}

// Picture answers and plain pictures are written under different base names, so each kind keeps
// its own sample file.
QString pictureBaseName(ComponentType type) {
    return type == T::ImageAnswer ? QStringLiteral("ImageAnswer") : QStringLiteral("Image");
}

} // namespace

PreferenceSamples::PreferenceSamples(MainWindow& form, QWidget* parent)
    : QWidget(parent), m_form(form) {
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" Образцы компонентов по умолчанию: "), this);
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < int(std::size(kSlots)); ++i) {
        const SampleSlot& slot = kSlots[i];
        auto* box = new QGroupBox(QString::fromUtf16(slot.caption), group);
        grid->addWidget(box, i / kColumns, i % kColumns);
        addSample(slot.type, box);
    }
    auto* note = new QLabel(
        QStringLiteral("Для изменения параметров образцов щелкните по ним правой кнопкой мыши."),
        group);
    note->setWordWrap(true);
    // The note spans all three columns, on the row after the last sample.
    grid->addWidget(note, grid->rowCount(), 0, 1, kColumns);

    // Runs after the grid is filled because it reads the running and flashing samples that the
    // loop created. The running sample's caption at this point is the text it starts turning from.
    m_runningText = runningSample()->caption();
    // The flash period is the flashing sample's tag and the run period is the running-label
    // setting. std::max keeps each at 1 ms or more, so a tag of 0 gives 1.
    m_flashTimer.setInterval(std::max(1, flashingSample()->tag()));
    m_runTimer.setInterval(std::max(1, m_form.settings().scrollTextLabel.interval));
    connect(&m_flashTimer, &QTimer::timeout, this, &PreferenceSamples::flash);
    connect(&m_runTimer, &QTimer::timeout, this, &PreferenceSamples::run);
}

PreferenceSamples::~PreferenceSamples() = default;

void PreferenceSamples::addSample(ComponentType type, QGroupBox* box) {
    auto* boxLayout = new QVBoxLayout(box);
    auto* panel = new QWidget(box);
    panel->setFixedSize(kPanelSize);
    boxLayout->addWidget(panel);

    // A kind the factory cannot make leaves its panel empty and gets no entry in m_samples, so
    // sample() returns null for it.
    std::unique_ptr<Component> created = createComponent(type, &m_sampleState);
    if (!created)
        return;
    // Released before placing, so the smart pointer does not delete a component the page goes on
    // using.
    Component* sample = created.release();
    sample->setBounds(kSampleBounds);
    applyPlacementDefaults(*sample, placementDefaultsOf(m_form.settings()));
    sample->PlaceOnPanel(panel);
    sample->setHost(this);
    // The picture recorded here is the baseline keepLooks compares against, so only pictures
    // changed later are written.
    m_samples.push_back({type, sample, pictureOf(*sample).first});
}

// A linear search that returns the first match; addSample adds at most one entry per kind.
Component* PreferenceSamples::sample(ComponentType type) const {
    for (const Sample& s : m_samples) {
        if (s.type == type)
            return s.component;
    }
    return nullptr;
}

TExtTextLabel* PreferenceSamples::flashingSample() const {
    return static_cast<TExtTextLabel*>(sample(T::ExtTextLabel));
}

TScrollTextLabel* PreferenceSamples::runningSample() const {
    return static_cast<TScrollTextLabel*>(sample(T::ScrollTextLabel));
}

void PreferenceSamples::startAnimation() {
    m_flashTimer.start();
    m_runTimer.start();
}

void PreferenceSamples::stopAnimation() {
    m_flashTimer.stop();
    m_runTimer.stop();
}

void PreferenceSamples::flash() {
    flashingSample()->step();
}

QString PreferenceSamples::runningText() const {
    const QString shown = runningSample()->caption();
    // Anything else than the turned text is a text the author set.
    return shown == rotated(m_runningText, m_runningSteps) ? m_runningText : shown;
}

void PreferenceSamples::run() {
    const QString text = runningText();
    // A newly set text restarts the count, so its first frame is turned by one step. With "abc",
    // steps 1, 2 and 3 show "bca", "cab" and "abc".
    if (text != m_runningText) {
        m_runningText = text;
        m_runningSteps = 0;
    }
    ++m_runningSteps;
    runningSample()->setCaption(rotated(m_runningText, m_runningSteps));
}

QString PreferenceSamples::keepLooks(ProgramSettings& settings, const QString& settingsFolder) {
    // Stopping the animation and restoring the plain caption first means the running look kept is
    // the author's text, not a turned frame.
    stopAnimation();
    m_runningText = runningText();
    m_runningSteps = 0;
    runningSample()->setCaption(m_runningText);
    QString failure;
    for (Sample& s : m_samples) {
        takeSampleLook(*s.component, settings);
        const auto [bytes, extension] = pictureOf(*s.component);
        // Empty bytes mean there is no picture, and bytes equal to the baseline have not changed
        // since the start or the last successful write.
        if (bytes.isEmpty() || bytes == s.picture)
            continue;
        const QString error =
            writeSamplePicture(settingsFolder, pictureBaseName(s.type), bytes, extension);
        // The baseline moves on only after a successful write, so a failed picture is tried again
        // on the next keepLooks. When several fail, only the last message is returned.
        if (error.isEmpty())
            s.picture = bytes;
        else
            failure = error;
    }
    return failure;
}

void PreferenceSamples::ControlMouseDown(Component& component, const ComponentMouse& mouse) {
    // Any button makes the sample current, so the editor's commands act on it; only the right
    // button goes on to the menu.
    m_form.editorState().setCurrentObject(&component);
    if (mouse.button != Qt::RightButton)
        return;
    ComponentMenu& menu = m_form.pageEditor().componentMenu();
    menu.showForPreferenceSample(component.type());
    // The menu pops up at the click point, converted from the component's coordinates to the
    // screen's.
    menu.popup(component.mapToGlobal(mouse.pos));
}

void PreferenceSamples::componentEdited(Component& component) {
    // Only an edit to the sample the page editor treats as current is passed on to it.
    if (&component == m_form.pageEditor().currentSample())
        m_form.pageEditor().noteSampleEdited();
}

} // namespace zl
