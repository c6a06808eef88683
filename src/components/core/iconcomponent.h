#pragma once

#include "components/core/component.h"
#include "components/parts/iconpart.h"

namespace zl {

class BevelPart;

// A component that is only a small raised icon of 20 x 20 pixels: the
// choice groups and the description.
class IconComponent : public Component {
    Q_OBJECT
public:
    static constexpr int kSide = 20;

    bool sizesItself() const override { return true; }
    QList<QWidget*> stackingOrder() const override;

    IconPart* icon() const { return m_icon; }
    BevelPart* bevel() const { return m_bevel; }

protected:
    IconComponent(ComponentType type, IconPart::Picture picture, EditorState* editor);

    void layoutParts() override;

private:
    IconPart* m_icon;
    BevelPart* m_bevel;
};

} // namespace zl
