#pragma once

#include "components/core/componenttypes.h"
#include "components/placement/placementrules.h"

#include <QList>
#include <QSize>
#include <memory>
#include <optional>

namespace zl {

class EditorState;
class Project;
class ProgramSettings;
class Component;

// Makes the component the author places: checks the page's placement rules,
// chooses its size from the dragged band or the default size, and gives it
// the defaults of the program settings.
class ComponentPlacer {
public:
    ComponentPlacer(EditorState& state, const ProgramSettings& settings, Project& project);

    // The rule that keeps a component of `type` off the page, if any.
    std::optional<PlacementRule> refusal(const QList<Component*>& page, ComponentType type) const;

    // The dragged size when it reaches the minimum size, otherwise the
    // default size on the grid.
    QSize placedSize(const QSize& pending) const;

    // A new component at the insertion point with the placed size (types that
    // size themselves take the position only) and its class's defaults, as
    // far as they depend on the page's other components; moved onto the page
    // of `pageSize` where it would stand out over its right or bottom edge.
    std::unique_ptr<Component> create(ComponentType type, const QSize& pending,
                                      const QList<Component*>& page, const QSize& pageSize) const;

private:
    PageFacts pageFacts() const;

    EditorState& m_state;
    const ProgramSettings& m_settings;
    Project& m_project;
};

} // namespace zl
