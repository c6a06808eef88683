#include "editor/canvas/componentplacer.h"

#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/media/mybevel.h"
#include "components/placement/placementdefaults.h"
#include "editor/canvas/gridpainter.h"
#include "platform/folders.h"
#include "project/model/project.h"
#include "shell/programsettings.h"

namespace zl {
namespace {

bool takesPositionOnly(ComponentType type) {
    switch (type) {
    case ComponentType::Anchor:
    case ComponentType::Description:
    case ComponentType::Checked:
    case ComponentType::Number:
    case ComponentType::Group:
        return true;
    default:
        return false;
    }
}

TextAlignment alignmentOf(ProgramSettings::Alignment alignment) {
    switch (alignment) {
    case ProgramSettings::Alignment::Right:
        return TextAlignment::taRightJustify;
    case ProgramSettings::Alignment::Center:
        return TextAlignment::taCenter;
    case ProgramSettings::Alignment::Left:
        break;
    }
    return TextAlignment::taLeftJustify;
}

TextLayout layoutOf(ProgramSettings::Layout layout) {
    switch (layout) {
    case ProgramSettings::Layout::Center:
        return TextLayout::tlCenter;
    case ProgramSettings::Layout::Bottom:
        return TextLayout::tlBottom;
    case ProgramSettings::Layout::Top:
        break;
    }
    return TextLayout::tlTop;
}

LabelSample labelSampleOf(const ProgramSettings::LabelSample& sample) {
    LabelSample label;
    label.caption = sample.caption;
    label.arrangement = {sample.autoSize, sample.wordWrap, sample.transparent,
                         alignmentOf(sample.alignment), layoutOf(sample.layout)};
    label.color = sample.color;
    label.font = sample.font;
    return label;
}

PlacementDefaults placementDefaultsOf(const ProgramSettings& settings) {
    PlacementDefaults defaults;
    defaults.textLabel = labelSampleOf(settings.textLabel);
    const auto& flashing = settings.extTextLabel;
    defaults.extTextLabel = labelSampleOf(flashing.label);
    defaults.flashing = {flashing.interval, flashing.firstColor, flashing.firstBackground,
                         flashing.secondColor, flashing.secondBackground};
    const auto& running = settings.scrollTextLabel;
    defaults.running = {running.text, running.transparent, running.color, running.font,
                        running.interval};
    defaults.ball = settings.general.ball;
    defaults.textAnswer = labelSampleOf(settings.textAnswer);
    defaults.textAnswerActions = settings.textAnswerActions;
    defaults.imageLabelAutoSize = settings.imageLabel.autoSize;
    defaults.imageLabelTransparent = settings.imageLabel.transparent;
    defaults.imageLabelPicture = samplePicture(programDirectory(), QStringLiteral("Image"));
    defaults.bevelShape =
        TMyBevel::shapeOfCode(int(settings.bevel.shape)).value_or(defaults.bevelShape);
    defaults.bevelStyle =
        TMyBevel::styleOfCode(int(settings.bevel.style)).value_or(defaults.bevelStyle);
    defaults.imageAnswerAutoSize = settings.imageAnswer.autoSize;
    defaults.imageAnswerTransparent = settings.imageAnswer.transparent;
    defaults.imageAnswerPicture = samplePicture(programDirectory(), QStringLiteral("ImageAnswer"));
    defaults.imageAnswerActions = settings.imageAnswerActions;
    defaults.formulaAutoSize = settings.formula.autoSize;
    defaults.formulaTransparent = settings.formula.transparent;
    defaults.formulaAnswerAutoSize = settings.formulaAnswer.autoSize;
    defaults.formulaAnswerTransparent = settings.formulaAnswer.transparent;
    defaults.formulaAnswerActions = settings.formulaAnswerActions;
    defaults.universalButton = labelSampleOf(settings.universalButton);
    defaults.universalButtonActions = settings.universalButtonActions;
    defaults.editAnswer = settings.editAnswer;
    defaults.input = settings.input;
    return defaults;
}

} // namespace

ComponentPlacer::ComponentPlacer(EditorState& state, const ProgramSettings& settings,
                                 Project& project)
    : m_state(state), m_settings(settings), m_project(project) {}

PageFacts ComponentPlacer::pageFacts() const {
    return pageFactsOf(m_project);
}

std::optional<PlacementRule> ComponentPlacer::refusal(const QList<Component*>& page,
                                                      ComponentType type) const {
    QList<ComponentType> types;
    for (const Component* component : page)
        types.append(component->type());
    return placementRefusal(types, pageFacts(), type);
}

QSize ComponentPlacer::placedSize(const QSize& pending) const {
    const ProgramSettings::General& g = m_settings.general;
    if (pending.width() >= g.minWidth && pending.height() >= g.minHeight)
        return pending;
    const int step = GridPainter::usableStep(g.setka);
    return {GridPainter::snap(g.defWidth, step), GridPainter::snap(g.defHeight, step)};
}

std::unique_ptr<Component> ComponentPlacer::create(ComponentType type, const QSize& pending,
                                                   const QList<Component*>& page,
                                                   const QSize& pageSize) const {
    std::unique_ptr<Component> component = createComponent(type, &m_state);
    if (!component)
        return nullptr;
    if (!takesPositionOnly(type))
        component->setBounds(QRect(m_state.insertionPoint(), placedSize(pending)));
    applyPlacementDefaults(*component, placementDefaultsOf(m_settings), {page, &m_project});
    // Only now is the size known of the components that size themselves.
    component->setBounds(keptOnPage(component->bounds(), pageSize));
    return component;
}

} // namespace zl
