/*
 * Turns a page's stored sections into components and back. buildPageComponents builds each section
 * whose type can be built and keeps the others as raw sections. pageSectionWriters later
 * interleaves the live components with those kept sections, so the kept ones land near their old
 * indices. Each writer receives the page's payload map only when it is called.
 */
#include "components/storage/pagecomponents.h"

#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"

#include <algorithm>

namespace zl {
namespace {

// Off the visible page: components read from a file are moved to their
// stored place afterwards.
const QPoint kOffPage(10000, 10000);

SectionWriter writerOf(const Component& component, const SectionContext& context) {
    // The component is captured by reference, so it must outlive the writer; the context is
    // copied.
    return [&component, context](IniFile& ini, const QString& section, int,
                                 QMap<QString, QByteArray>& payloads) {
        SectionContext withPayloads = context;
        // The payload map given at write time replaces any map in the context.
        withPayloads.payloads = &payloads;
        writeComponentSection(component, ini, section, withPayloads);
    };
}

} // namespace

std::vector<SectionWriter> pageSectionWriters(const QList<const Component*>& components,
                                              const QList<StoredSection>& kept,
                                              const SectionContext& context) {
    QList<StoredSection> waiting = kept;
    // stable_sort keeps kept sections with equal indices in their given order.
    std::stable_sort(
        waiting.begin(), waiting.end(),
        [](const StoredSection& a, const StoredSection& b) { return a.index < b.index; });
    std::vector<SectionWriter> writers;
    auto live = components.cbegin();
    auto next = waiting.cbegin();
    while (live != components.cend() || next != waiting.cend()) {
        const int slot = int(writers.size());
        // A kept section takes the slot once the slot has reached its old index, or when no live
        // component is left. With two live components and a kept index of 1, slot 0 is live, slot
        // 1 is kept and slot 2 is live. With two live components a kept index of 7 is written at
        // slot 2.
        if (next != waiting.cend() && (next->index <= slot || live == components.cend()))
            writers.push_back(zl::writerOf(*next++));
        else
            writers.push_back(writerOf(**live++, context));
    }
    return writers;
}

PageComponents buildPageComponents(const PageContent& content, const PageDocument& document,
                                   EditorState* editor, const SectionContext& context,
                                   const TypeAvailable& available) {
    PageComponents page;
    if (editor)
        editor->setInsertionPoint(kOffPage);
    // The reader works on a local copy of the document's payloads.
    QMap<QString, QByteArray> payloads = document.payloads;
    SectionContext withPayloads = context;
    withPayloads.payloads = &payloads;
    for (const auto& [index, typeName] : content.sections) {
        const std::optional<ComponentType> type = componentTypeNamed(typeName);
        // An unknown type name, a type without a built class, or an unavailable type gives null,
        // and the section is then kept.
        std::unique_ptr<Component> component = type && isComponentBuilt(*type) && available(*type)
                                                   ? createComponent(*type, editor)
                                                   : nullptr;
        if (component) {
            // A picture that is missing or damaged leaves the component
            // without it; the rest of the component is read all the same.
            if (!readComponentSection(*component, document.structIni, QString::number(index),
                                      withPayloads))
                page.incomplete.append(index);
            // An incomplete component is still built and placed, not kept.
            page.built.push_back(std::move(component));
            continue;
        }
        StoredSection kept = keptSection(document, index);
        // A kept section with no lines is dropped.
        if (!kept.lines.isEmpty())
            page.kept.append(std::move(kept));
    }
    // A component placed before the author's first click starts at the
    // page's corner, not off the page.
    if (editor)
        editor->setInsertionPoint(QPoint(0, 0));
    return page;
}

} // namespace zl
