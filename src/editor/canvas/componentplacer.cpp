/*
 * Creates the component the author places on the canvas. refusal collects the page's component
 * types and asks the placement rules whether a new type may join them. create builds the component
 * through the factory, bounds it at the insertion point with placedSize, applies the settings'
 * defaults and finally keeps it within the page. The placer holds references to the editor state,
 * settings and project, which must outlive it.
 */
#include "editor/canvas/componentplacer.h"

#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/placement/placementdefaults.h"
#include "editor/canvas/gridpainter.h"
#include "project/model/project.h"
#include "shell/programsettings.h"
#include "shell/samplelooks.h"

namespace zl {
namespace {

// These types keep their own size and take only the insertion point.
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

} // namespace

ComponentPlacer::ComponentPlacer(EditorState& state, const ProgramSettings& settings,
                                 Project& project)
    : m_state(state), m_settings(settings), m_project(project) {}

PageFacts ComponentPlacer::pageFacts() const {
    return pageFactsOf(m_project);
}

std::optional<PlacementRule> ComponentPlacer::refusal(const QList<Component*>& page,
                                                      ComponentType type) const {
    // The types are collected in page order, one per component, duplicates included.
    QList<ComponentType> types;
    for (const Component* component : page)
        types.append(component->type());
    return placementRefusal(types, pageFacts(), type);
}

QSize ComponentPlacer::placedSize(const QSize& pending) const {
    const ProgramSettings::General& g = m_settings.general;
    // Both sides must reach the minimum, or both fall back. With a minimum of 10x10, a 30x5 band
    // fails on height, so the default size is used for width and height alike.
    if (pending.width() >= g.minWidth && pending.height() >= g.minHeight)
        return pending;
    // usableStep keeps the step at 1 or more, so snap never divides by zero. With setka 8 and
    // defWidth 100, snap gives 96; a minWidth of 120 then raises it to 120.
    const int step = GridPainter::usableStep(g.setka);
    return {std::max(GridPainter::snap(g.defWidth, step), g.minWidth),
            std::max(GridPainter::snap(g.defHeight, step), g.minHeight)};
}

std::unique_ptr<Component> ComponentPlacer::create(ComponentType type, const QSize& pending,
                                                   const QList<Component*>& page,
                                                   const QSize& pageSize) const {
    std::unique_ptr<Component> component = createComponent(type, &m_state);
    // The factory can return null; no defaults are applied then, and the caller gets nullptr.
    if (!component)
        return nullptr;
    if (!takesPositionOnly(type))
        component->setBounds(QRect(m_state.insertionPoint(), placedSize(pending)));
    // Defaults are applied with the page's components and the project, since some depend on what
    // the page already holds.
    applyPlacementDefaults(*component, placementDefaultsOf(m_settings), {page, &m_project});
    // Only now is the size known of the components that size themselves.
    component->setBounds(keptOnPage(component->bounds(), pageSize));
    return component;
}

} // namespace zl
