/*
 * Builds the "Параметры" dialog. Most of the general page comes from two tables, each row binding
 * a control through a pointer-to-member to a field of the form's live general settings. A change
 * writes that field at once and has the page editor apply the settings again. A fading label shows
 * the help of whichever control the mouse enters, via an event filter on the registered controls.
 * The constructor keeps a copy of the general settings and a guarded pointer to the current
 * object. reject restores the copy, accept lets the samples page keep looks and pictures, and both
 * end in finish.
 */
#include "shell/preferencesdialog.h"

#include "editor/canvas/gridpainter.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/inspector/editingtoolbarstate.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/fadingtext.h"
#include "shell/preferencesamples.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zl {
namespace {

using General = ProgramSettings::General;

// The upper bound of the size spins: the largest 16-bit signed value.
constexpr int kLargestSize = 32767;

// Shown at the start and whenever the mouse enters the group itself rather than one of its
// controls.
const QString kHelpPrompt =
    QStringLiteral("Наведите указатель мыши на интересующую Вас настройку...");

// A number setting: its control, caption, range and help text, which may
// quote the value.
struct SpinRow {
    // Becomes the spin's object name; the grid-size spin is found again by it after the loop.
    const char* name;
    const char16_t* caption;
    int low;
    int high;
    // Picks the field of General that the spin starts from and writes back to.
    int General::*value;
    // Called with the spin's current value each time the help shows, so texts that quote the value
    // follow the edits. Rows whose text does not quote it ignore the argument.
    QString (*help)(int value);
};

// The order of the rows is the order of the form's rows.
const SpinRow kSpinRows[] = {
    {"SpinEditMinWidth", u"Мин. ширина создаваемого компонента:", 1, kLargestSize,
     &General::minWidth,
     [](int v) {
         return QStringLiteral("Данная настройка ограничивает все изменяемые в размерах компоненты "
                               "по ширине на ширину не менее ") +
                QString::number(v);
     }},
    {"SpinEditMinHeight", u"Мин. высота создаваемого компонента:", 1, kLargestSize,
     &General::minHeight,
     [](int v) {
         return QStringLiteral("Данная настройка ограничивает все изменяемые в размерах компоненты "
                               "по высоте на высоту не менее ") +
                QString::number(v);
     }},
    {"SpinEditDefWidth", u"Ширина компонента по умолчанию", 0, 300, &General::defWidth,
     [](int v) {
         return QStringLiteral(
                    "Данная настройка устанавливает ширину объектов по умолчанию равной ") +
                QString::number(v) +
                QStringLiteral(
                    ". Т.е. если на панели Компонентов выбрать, к примеру, \"Надпись\" и "
                    "затем, не растягивая её размеры, вставить этот компонент на рабочую "
                    "область, то его ширина будет равна заданной.");
     }},
    {"SpinEditDefHeight", u"Высота компонента по умолчанию", 0, 100, &General::defHeight,
     [](int v) {
         return QStringLiteral(
                    "Данная настройка устанавливает высоту объектов по умолчанию равной ") +
                QString::number(v) +
                QStringLiteral(
                    ". Т.е. если на панели Компонентов выбрать, к примеру, \"Рисунок\" и "
                    "затем, не растягивая её размеры, вставить этот компонент на рабочую "
                    "область, то его высота будет равна заданной.");
     }},
    {"SpinEditDelta", u"Границы области перетягивания:", 1, kLargestSize, &General::delta,
     [](int) {
         return QStringLiteral(
             "Данная опция устанавливает размеры области реакции курсора на режим "
             "\"растягивания\" компонентов. Т.е. если к правому краю компонента повести указатель "
             "мыши, то именно в указанных границах он примет вид \"растягивания\".");
     }},
    {"SpinEditSetka", u"Размер сетки", 1, 30, &General::setka,
     [](int) {
         return QStringLiteral(
             "Данная опция устанавливает размеры сетки, создавая и перетаскивая компоненты по "
             "рабочей области, они будут \"перепрыгивать\" точно по \"узлам\" сетки. При размерах "
             "сетки менее 8 точек опция \"Отображать сетку\" блокируется.");
     }},
    {"SpinEditBall", u"Кол-во баллов за ответ по умолчанию", 0, 999, &General::ball,
     [](int v) {
         return QStringLiteral(
                    "Данная опция устанавливает количество баллов за ответ по умолчанию. "
                    "Т.е. при создание компонента, например, \"Ответ\", значение баллов "
                    "будут установленны в ") +
                QString::number(v) + QStringLiteral(".");
     }},
};

// The boolean counterpart of SpinRow, with a fixed help text.
struct CheckRow {
    const char* name;
    const char16_t* caption;
    bool General::*value;
    const char16_t* help;
};

const CheckRow kCheckRows[] = {
    {"CheckBoxKonturs", u"Перетаскивать только контуры объектов", &General::konturs,
     u"При установке данной опции вместо компонентов будут перемещаться их контуры. "
     u"Рекомендуется устанваливать эту опцию на маломощных компьютерах."},
    {"DoubleBuffered", u"Не мерцать при перетаскивании компонентов", &General::doubleBuffered,
     u"Данна опция убирает мерцание компонентов при их перемещении. Не рекомендуется её "
     u"устанавливать на маломощных компьютерах."},
    {"CheckBoxSetka", u"Отображать сетку", &General::showGrid,
     u"Данна опция включает показ сетки на рабочей области. Не рекомендуется её устанавливать на "
     u"маломощных компьютерах."},
    {"CheckBoxBufferError", u"Сообщать об обшибках вставки из буфера", &General::bufferError,
     u"Данна опция включает показ ошибок при вставке объектов из буфера. Например, когда "
     u"невозможно вставить \"Редактируемый ответ\" на страницу, где уже присутсвуют ответы "
     u"другого типа."},
    {"CheckBoxTips", u"Показывать \"Совет дня\" при запуске", &General::tips,
     u"Данна опция включает показ окна \"Совет дня\" при загрузке программы."},
};

const QString kCompressionHelp = QStringLiteral(
    "Данна опция устанавливает коэффициент сжатия при сохранении материала. Чем  больше этот "
    "коэффициент, тем лучше сжимается проект и тем больше на это требуется времени.");

} // namespace

PreferencesDialog::PreferencesDialog(MainWindow& form)
    : QDialog(&form, Qt::Tool), m_form(form), m_opened(form.settings().general),
      m_remembered(form.editorState().currentObject()) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Параметры"));
    setSizeGripEnabled(true);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(createGeneralPage(), QStringLiteral("Общие настройки"));
    m_samples = new PreferenceSamples(form, tabs);
    tabs->addTab(m_samples, QStringLiteral("Компоненты"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Runs once after building, so a stored grid size below the drawable step starts with
    // "Отображать сетку" unchecked and disabled. It relies on both controls having been found by
    // name.
    followGridSize();
}

PreferencesDialog::~PreferencesDialog() = default;

QWidget* PreferencesDialog::createGeneralPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Общие настройки по умолчанию: "), page);
    m_generalGroup = group;
    // Filtering the group itself lets an Enter on its empty area bring the prompt back.
    group->installEventFilter(this);
    auto* form = new QFormLayout;
    General& general = m_form.settings().general;
    for (const SpinRow& row : kSpinRows) {
        // general.*(row.value) yields a reference to the live field, and addSpin binds its handler
        // to that reference.
        QSpinBox* spin = addSpin(group, row.name, row.low, row.high, general.*(row.value));
        form->addRow(QString::fromUtf16(row.caption), spin);
        // The text is built when the mouse enters, from the spin's value at that moment.
        offerHelp(spin, [spin, help = row.help] { return help(spin->value()); });
    }
    // Found by the object name from the table, since the loop does not single out the grid row.
    m_gridSize = group->findChild<QSpinBox*>(QStringLiteral("SpinEditSetka"));
    connect(m_gridSize, &QSpinBox::valueChanged, this, &PreferencesDialog::followGridSize);

    auto* checks = new QVBoxLayout;
    for (const CheckRow& row : kCheckRows) {
        QCheckBox* check =
            addCheck(group, row.name, QString::fromUtf16(row.caption), general.*(row.value));
        checks->addWidget(check);
        offerHelp(check, [help = row.help] { return QString::fromUtf16(help); });
    }
    m_showGrid = group->findChild<QCheckBox*>(QStringLiteral("CheckBoxSetka"));

    m_help = new FadingText(group);
    m_help->setObjectName(QStringLiteral("LOpisanie"));
    m_help->setTiming(2, 10, 300);
    m_help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_help->setMinimumWidth(220);
    m_help->setText(kHelpPrompt);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(checks);
    left->addWidget(createCompression(group));
    left->addStretch();
    auto* columns = new QHBoxLayout(group);
    // The controls take three parts of the width and the help text two.
    columns->addLayout(left, 3);
    columns->addWidget(m_help, 2);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);
    return page;
}

QSpinBox* PreferencesDialog::addSpin(QWidget* parent, const char* name, int low, int high,
                                     int& value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    // setValue clamps to the range, and writing the value back corrects a stored setting outside
    // it. For example, a default width of 500 becomes 300.
    spin->setValue(value);
    // The value is the setting: what the spin box shows is what the editor uses.
    value = spin->value();
    // The reference points into the form's settings, so each change writes the live setting and
    // then reapplies the settings to the page editor.
    connect(spin, &QSpinBox::valueChanged, this, [this, &value](int v) {
        value = v;
        applyGeneral();
    });
    return spin;
}

QCheckBox* PreferencesDialog::addCheck(QWidget* parent, const char* name, const QString& caption,
                                       bool& value) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(QString::fromLatin1(name));
    // Nothing is written back here, since a bool has no range to clamp.
    check->setChecked(value);
    connect(check, &QCheckBox::toggled, this, [this, &value](bool on) {
        value = on;
        applyGeneral();
    });
    return check;
}

QWidget* PreferencesDialog::createCompression(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* slider = new QSlider(Qt::Horizontal, box);
    slider->setObjectName(QStringLiteral("TrackBar"));
    slider->setRange(0, 3);
    slider->setTickPosition(QSlider::TicksBelow);
    int& level = m_form.settings().general.compress;
    slider->setValue(level);
    // The level is written into the settings without calling applyGeneral.
    connect(slider, &QSlider::valueChanged, this, [&level](int v) { level = v; });

    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Коэффициент сжатия проекта при сохранении"), box),
                      0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("мин."), box), 1, 0);
    layout->addWidget(slider, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("макс."), box), 1, 2);
    offerHelp(slider, [] { return kCompressionHelp; });
    return box;
}

void PreferencesDialog::offerHelp(QWidget* control, std::function<QString()> text) {
    // Every helped control is filtered by the dialog. Registrations are appended and never
    // removed.
    control->installEventFilter(this);
    m_helped.append({control, std::move(text)});
}

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter is acted on, and every event still goes on to QDialog's filter, so nothing is
    // consumed. Leaving a control keeps its text until another control is entered.
    if (event->type() == QEvent::Enter) {
        if (watched == m_generalGroup)
            m_help->setText(kHelpPrompt);
        // The whole list is searched, so a control registered twice shows the text of its last
        // entry.
        for (const HelpedControl& helped : m_helped) {
            if (helped.control == watched)
                m_help->setText(helped.text());
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString PreferencesDialog::helpText() const {
    return m_help->text();
}

void PreferencesDialog::followGridSize() {
    // For example, a grid size below GridPainter::kFinestDrawnStep unchecks and disables the box.
    // The uncheck fires toggled, which sets showGrid to false and applies it. Raising the size
    // again enables the box but does not check it.
    const bool drawable = m_gridSize->value() >= GridPainter::kFinestDrawnStep;
    if (!drawable)
        m_showGrid->setChecked(false);
    m_showGrid->setEnabled(drawable);
}

// The grid, the move outlines and the smallest sizes follow the controls at
// once.
void PreferencesDialog::applyGeneral() {
    PageEditor& editor = m_form.pageEditor();
    // The settings are applied before the selection display is refreshed, so the refresh draws
    // with the new values.
    editor.applySettings();
    editor.refreshSelectionDisplay();
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_samples->startAnimation();
}

void PreferencesDialog::accept() {
    // The general settings are already live, so only the samples' looks and pictures remain to
    // keep. A failed picture is reported, but the dialog still closes with the settings kept.
    const QString failure = m_samples->keepLooks(m_form.settings(), m_form.folders().config);
    if (!failure.isEmpty())
        DialogService::instance().error(this, failure);
    finish();
    QDialog::accept();
}

void PreferencesDialog::reject() {
    // One assignment restores every general field, the compression level included, and
    // applyGeneral makes the editor follow. The samples' looks are not taken into the settings on
    // this path.
    m_form.settings().general = m_opened;
    applyGeneral();
    finish();
    QDialog::reject();
}

// Shared by accept and reject. It repaints the canvas, makes the remembered object current again
// (null if it was destroyed), and refreshes the editing toolbar so it matches that object.
void PreferencesDialog::finish() {
    m_samples->stopAnimation();
    m_form.canvas()->update();
    m_form.editorState().giveBackCurrentObject(m_remembered);
    m_form.editingToolBar().refresh();
}

} // namespace zl
