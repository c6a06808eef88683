/*
 * Builds the inspector window's rows and keeps them in step with the current object, passing
 * entries on to the editor and to the formatting and scoring commands. refresh is the one way
 * back: it first commits any typed number to the previous targets, then records the new targets
 * and shows the view that inspectorView derives from inspected(). Each edit path applies its
 * change and then calls refresh, and the toolbar state, the editor, the canvas and the toolbar's
 * value box call it too. The row widgets are kept in arrays indexed by InspectorRow, with null
 * where a row has no such widget.
 */
#include "editor/inspector/objectinspector.h"

#include "components/answers/choiceanswer.h"
#include "components/answers/editanswer.h"
#include "components/answers/mypointer.h"
#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/core/formatsupport.h"
#include "components/media/flash.h"
#include "components/roles/qtimer.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/commands/formattingcommands.h"
#include "editor/commands/scoringcommands.h"
#include "editor/inspector/editingtoolbarstate.h"
#include "editor/inspector/numberfield.h"
#include "editor/window/maintoolbars.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/guiconvert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace zl {
namespace {

using R = InspectorRow;
using K = InspectedObject::Kind;
using P = FormatProperty;

// Upper limit of the place and size fields, whose lower limit is 0; the value field runs from
// kSmallestValue to kLargestValue.
constexpr int kLargestPlace = 5000;
constexpr int kSmallestValue = -1000;
constexpr int kLargestValue = 30000;
constexpr QSize kSwatchSize(48, 14);

// The points of an answer or a pointer, or the time of a timer.
std::optional<int> valueOf(const Component& component) {
    // The first matching type gives the value; any other component has none, so the Value row
    // stays empty.
    if (const auto* answer = dynamic_cast<const ChoiceAnswer*>(&component))
        return answer->balls();
    if (const auto* typed = qobject_cast<const TEditAnswer*>(&component))
        return typed->balls();
    if (const auto* pointer = qobject_cast<const TMyPointer*>(&component))
        return pointer->balls();
    if (const auto* timer = qobject_cast<const TQTimer*>(&component))
        return timer->time();
    return std::nullopt;
}

// Only the three switch rows reach here; any row other than Transparency or WordWrap maps to
// AutoSize.
FormatProperty switchOf(InspectorRow row) {
    if (row == R::Transparency)
        return P::Transparency;
    if (row == R::WordWrap)
        return P::WordWrap;
    return P::AutoSize;
}

QToolButton* makeButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    return button;
}

// A cell of widgets side by side, edge to edge.
QWidget* makeCell(std::initializer_list<QWidget*> widgets) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // The trailing stretch keeps the widgets at the cell's left edge while the grid column widens.
    row->addStretch();
    return cell;
}

} // namespace

// Qt::Tool makes this a small window owned by the main window; the combo box shares the editor
// state's object list model, so both lists hold the same entries.
ObjectInspector::ObjectInspector(MainWindow& form, FormattingCommands& formatting,
                                 ScoringCommands& scoring, EditingToolBarState& toolBarState)
    : QWidget(&form, Qt::Tool), m_form(form), m_editor(form.pageEditor()), m_formatting(formatting),
      m_scoring(scoring), m_toolBarState(toolBarState) {
    setObjectName(QStringLiteral("TFormInspector"));
    setWindowTitle(QStringLiteral("Инспектор объектов"));

    auto* column = new QVBoxLayout(this);
    m_objectList = new QComboBox(this);
    m_objectList->setModel(form.editorState().objectList());
    column->addWidget(m_objectList);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    createRows(grid);
    column->addLayout(grid);
    column->addStretch();

    QComboBox* mainList = form.toolBars().objectList;
    // Starts on the main list's entry and follows its index from then on; the author's pick
    // reaches the editor by the entry's text.
    m_objectList->setCurrentIndex(mainList->currentIndex());
    connect(mainList, &QComboBox::currentIndexChanged, m_objectList, &QComboBox::setCurrentIndex);
    connect(m_objectList, &QComboBox::textActivated, &m_editor, &PageEditor::chooseObject);
    // Every source of change to what the rows show calls refresh, including the toolbar's value
    // box.
    connect(&toolBarState, &EditingToolBarState::refreshed, this, &ObjectInspector::refresh);
    connect(&m_editor, &PageEditor::currentComponentEdited, this, &ObjectInspector::refresh);
    connect(form.canvas(), &PageCanvas::resized, this, &ObjectInspector::refresh);
    connect(form.toolBars().valueBox, &QSpinBox::valueChanged, this, &ObjectInspector::refresh);
    // Fills the rows once, since none of the signals above has fired yet.
    refresh();
}

// ---- The rows ----

void ObjectInspector::createRows(QGridLayout* grid) {
    // Each row gets its caption in column 0 and its cell in column 1, the column that stretches.
    for (int i = 0; i < kInspectorRowCount; ++i) {
        const auto row = InspectorRow(i);
        QWidget* cell = nullptr;
        if (isNumberRow(row))
            cell = createNumberField(row);
        else if (row == R::Font)
            cell = createFontCell();
        else if (row == R::Alignment)
            cell = createAlignmentList();
        else if (row == R::FillColor || row == R::FontColor)
            cell = createColorPanel(row);
        else
            cell = createSwitchPair(row);
        grid->addWidget(new QLabel(inspectorRowCaption(row), this), i, 0);
        grid->addWidget(cell, i, 1);
    }
}

QWidget* ObjectInspector::createNumberField(InspectorRow row) {
    const bool value = row == R::Value;
    auto* field = new NumberField(
        value ? kSmallestValue : 0, value ? kLargestValue : kLargestPlace,
        [this, row](int shown, int towardsUser, bool middleHeld) {
            return wheeledRowValue(row, shown, towardsUser, middleHeld, m_editor.gridStep());
        },
        this);
    connect(field, &NumberField::valueEntered, this,
            [this, row](int entered) { enterNumber(row, entered); });
    // Only number rows fill m_numbers; the others stay null, which numberField and the loops in
    // refresh and showView rely on.
    m_numbers[int(row)] = field;
    return field;
}

QWidget* ObjectInspector::createFontCell() {
    m_fontText = new QLineEdit;
    m_fontText->setReadOnly(true);
    m_fontButton = makeButton(QStringLiteral("..."), this);
    m_fontButton->setToolTip(QStringLiteral("Шрифт"));
    // refresh then shows the chosen font's size and name in the row.
    connect(m_fontButton, &QToolButton::clicked, this, [this] {
        m_formatting.chooseFont();
        refresh();
    });
    return makeCell({m_fontText, m_fontButton});
}

QWidget* ObjectInspector::createAlignmentList() {
    m_alignments = new QComboBox(this);
    // Editable, so that it shows the row's text, which the list's captions
    // need not match; the author only picks.
    m_alignments->setEditable(true);
    m_alignments->lineEdit()->setReadOnly(true);
    for (const AlignmentEntry& entry : kAlignmentEntries)
        m_alignments->addItem(QString::fromUtf16(entry.caption));
    // The entry goes by its place in the list, never by its text.
    connect(m_alignments, &QComboBox::activated, this, [this](int entry) {
        // The list's index is handed on as the entry; refresh then shows the row text for the
        // result.
        m_formatting.applyAlignment(entry);
        refresh();
    });
    return m_alignments;
}

QWidget* ObjectInspector::createColorPanel(InspectorRow row) {
    QToolButton* panel = makeButton(QString(), this);
    // Flat until the pointer is over it.
    panel->setAutoRaise(true);
    panel->setIconSize(kSwatchSize);
    panel->setToolTip(inspectorRowCaption(row));
    // The row decides which member keeps the panel, where colorPanel and showView find it.
    const bool fill = row == R::FillColor;
    (fill ? m_fillPanel : m_fontColorPanel) = panel;
    connect(panel, &QToolButton::clicked, this, [this, fill] {
        if (fill)
            m_formatting.chooseFillColor();
        else
            m_formatting.chooseFontColor();
        refresh();
    });
    return makeCell({panel});
}

QWidget* ObjectInspector::createSwitchPair(InspectorRow row) {
    QToolButton* yes = makeButton(QStringLiteral("Да"), this);
    QToolButton* no = makeButton(QStringLiteral("Нет"), this);
    for (QToolButton* button : {yes, no})
        button->setCheckable(true);
    // A click flips the button's own check mark, but the refresh in setSwitch sets both buttons
    // again from the object's state.
    connect(yes, &QToolButton::clicked, this, [this, row] { setSwitch(row, true); });
    connect(no, &QToolButton::clicked, this, [this, row] { setSwitch(row, false); });
    m_pairs[int(row)] = {yes, no};
    return makeCell({yes, no});
}

QToolButton* ObjectInspector::colorPanel(InspectorRow row) const {
    return row == R::FillColor ? m_fillPanel : m_fontColorPanel;
}

QString ObjectInspector::rowText(InspectorRow row) const {
    if (NumberField* field = numberField(row))
        return field->text();
    if (row == R::Font)
        return m_fontText->text();
    if (row == R::Alignment)
        return m_alignments->currentText();
    return QString();
}

// ---- Showing the current object ----

void ObjectInspector::refresh() {
    // Typed entries are committed before takeTargets so that they reach the objects they were
    // typed for; each commit runs enterNumber, which calls refresh itself, and the fields it
    // refills have nothing left to commit.
    for (NumberField* field : m_numbers) {
        if (field)
            field->commitTypedEntry();
    }
    takeTargets();
    showView(inspectorView(inspected()));
}

InspectedObject ObjectInspector::inspected() const {
    InspectedObject object;
    // The Value row is editable exactly while the toolbar's value box is enabled.
    object.kind = m_toolBarState.facts().kind;
    object.controls = m_toolBarState.controls();
    object.valueEditable = m_form.toolBars().valueBox->isEnabled();
    object.placeFixed = m_toolBarState.facts().preferenceSample;
    // The page gives its size through the canvas rect and its colour as the fill colour.
    if (object.kind == K::Page) {
        object.bounds = m_form.canvas()->rect();
        object.fillColor = m_form.canvas()->winColor();
    }
    const Component* component = m_editor.currentComponent();
    // Anything but a single existing component stops here, with only the facts set so far.
    if (object.kind != K::Component || !component)
        return object;
    const ComponentType type = component->type();
    object.bounds = component->bounds();
    object.sizesItself = component->sizesItself();
    // A component with text gives font and alignment where its type offers them; a flash gives its
    // position as an alignment entry, a negative index meaning none.
    if (const std::optional<LabelText> text = m_formatting.currentText()) {
        if (offersFormat(type, P::Font))
            object.font = text->font;
        if (offersFormat(type, P::Alignment))
            object.alignmentEntry = alignmentEntryIndex(text->alignment, text->layout);
    } else if (const auto* flash = qobject_cast<const TFlash*>(component)) {
        if (const int entry = flashPositionEntryIndex(flash->flashPosition()); entry >= 0)
            object.alignmentEntry = entry;
    }
    object.fillColor = m_formatting.currentFillColor();
    object.fontColor = m_formatting.currentFontColor();
    object.transparent = m_formatting.currentSwitch(P::Transparency);
    object.wordWrap = m_formatting.currentSwitch(P::WordWrap);
    object.autoSize = m_formatting.currentSwitch(P::AutoSize);
    object.value = valueOf(*component);
    return object;
}

void ObjectInspector::takeTargets() {
    m_targets.clear();
    const K kind = m_toolBarState.facts().kind;
    m_pageTargeted = kind == K::Page;
    if (kind == K::Component) {
        // QPointer turns a target deleted after this point into null, which enterNumber and
        // resizeTargets skip.
        m_targets.append(m_editor.currentComponent());
    } else if (kind == K::Several) {
        for (const SelectionRecord& record : m_editor.selection().records())
            m_targets.append(m_editor.components().at(record.index));
    }
}

void ObjectInspector::showView(const InspectorView& view) {
    for (int i = 0; i < kInspectorRowCount; ++i) {
        if (NumberField* field = m_numbers[i]) {
            // An empty text gives no value; a closed row is made read-only rather than disabled.
            field->showValue(typedNumber(view.texts[i]));
            field->setReadOnly(!view.editable[i]);
        }
    }
    m_fontText->setText(view.text(R::Font));
    m_fontButton->setEnabled(view.fontButtonEnabled);
    {
        // Blocked so that setting the index and the edit text emits none of the list's signals.
        const QSignalBlocker blocker(m_alignments);
        // -1 leaves no entry picked when the object has none.
        m_alignments->setCurrentIndex(view.alignmentEntry.value_or(-1));
        m_alignments->setEditText(view.text(R::Alignment));
        m_alignments->setEnabled(view.isEditable(R::Alignment));
    }
    showPanel(m_fillPanel, view.fill);
    showPanel(m_fontColorPanel, view.fontColor);
    showPair(R::Transparency, view.transparency);
    showPair(R::WordWrap, view.wordWrap);
    showPair(R::AutoSize, view.autoSize);
}

void ObjectInspector::showPanel(QToolButton* panel, const ColorPanel& look) {
    QPixmap swatch(kSwatchSize);
    // With no colour the swatch is transparent, so only its frame shows.
    swatch.fill(look.color ? toQColor(*look.color) : QColor(Qt::transparent));
    // Framed, so that a colour like the window's still shows as a panel.
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    panel->setIcon(swatch);
    panel->setVisible(look.shown);
}

void ObjectInspector::showPair(InspectorRow row, const SwitchPair& pair) {
    const auto& [yes, no] = m_pairs[int(row)];
    // Compares the optional: with no state, neither button is down.
    yes->setChecked(pair.on == true);
    no->setChecked(pair.on == false);
    yes->setVisible(pair.shown);
    no->setVisible(pair.shown);
}

// ---- Editing through the rows ----

void ObjectInspector::enterNumber(InspectorRow row, int value) {
    switch (row) {
    case R::Top:
    case R::Left:
        for (Component* component : m_targets) {
            if (!component)
                continue;
            const QPoint place = component->bounds().topLeft();
            // Each target goes to the same coordinate and keeps the other: a component at (30, 40)
            // given Top 100 moves to (30, 100); the page is never moved here.
            m_editor.moveOnCanvas(*component, row == R::Top ? QPoint(place.x(), value)
                                                            : QPoint(value, place.y()));
        }
        break;
    case R::Width:
    case R::Height:
        resizeTargets(row, value);
        break;
    case R::Value: {
        // Entered again, the box's own value still goes to every selected
        // component.
        QSpinBox* box = m_form.toolBars().valueBox;
        const QSignalBlocker blocker(box);
        // setValue keeps the number within the box's own range, so applyValue gets the kept value;
        // the blocker stops the box's valueChanged from refreshing before that.
        box->setValue(value);
        m_scoring.applyValue(box->value());
        break;
    }
    default:
        break;
    }
    // Shows what the targets kept, which may differ from what was entered.
    refresh();
}

void ObjectInspector::resizeTargets(InspectorRow row, int extent) {
    // Only the entered side changes: 200 by 100 given Width 300 becomes 300 by 100.
    const auto resized = [row, extent](QSize size) {
        (row == R::Width ? size.rwidth() : size.rheight()) = extent;
        return size;
    };
    // The page and the components are resized in the same pass, as the last takeTargets recorded
    // them.
    if (m_pageTargeted)
        m_editor.setCanvasSize(resized(m_form.canvas()->size()));
    for (Component* component : m_targets) {
        if (component)
            m_editor.resizeOnCanvas(*component, resized(component->bounds().size()));
    }
}

void ObjectInspector::setSwitch(InspectorRow row, bool on) {
    m_formatting.applyToggle(switchOf(row), on);
    refresh();
}

// ---- The window's place ----

ProgramSettings::PanelPlace ObjectInspector::place() const {
    // The position comes from pos(), the same coordinates that move sets in applyPlace.
    return {isVisible(), pos().y(), pos().x()};
}

void ObjectInspector::applyPlace(const ProgramSettings::PanelPlace& place) {
    move(place.left, place.top);
    setVisible(place.visible);
}

} // namespace zl
