#pragma once

#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"
#include "editor/canvas/pageeditor.h"
#include "editor/window/mainwindow.h"

namespace zl::bench {

// The benchmarks' page of many labels: ten to a row, each with its caption.
inline void fillPage(MainWindow& form, int labels, bool sizedToText = false) {
    for (int i = 0; i < labels; ++i) {
        auto* label = static_cast<TTextLabel*>(form.pageEditor().addComponent(
            createComponent(ComponentType::TextLabel, &form.editorState())));
        label->setAutoSize(sizedToText);
        label->setBounds({(i % 10) * 48, (i / 10) * 13, 46, 12});
        label->setCaption(QStringLiteral("Надпись номер %1 на странице").arg(i));
    }
}

} // namespace zl::bench
