// libFuzzer target: any struct.ini opens as a page, through the reader the
// editor uses, that saving and opening again leaves as it is.

#include "components/core/component.h"
#include "components/core/editorstate.h"
#include "components/storage/pagecomponents.h"
#include "fuzzcheck.h"
#include "project/files/cipher.h"

#include <QApplication>

using namespace zl;

namespace {

void startApplication() {
    static int argc = 1;
    static char name[] = "fuzz_pagereader";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
}

SectionContext sectionContext() {
    SectionContext context;
    context.encipher = encipherText;
    context.decipher = decipherText;
    context.setting = [](const QString&) { return QVariant(); };
    return context;
}

// Opens the page as the editor does, every component class available, and
// saves it as page 1.
PageDocument openAndSave(const PageDocument& document) {
    EditorState state;
    const PageContent content = readPage(1, document);
    const PageComponents page = buildPageComponents(content, document, &state, sectionContext(),
                                                    [](ComponentType) { return true; });
    QList<const Component*> components;
    for (const auto& component : page.built)
        components.append(component.get());
    return writePage(1, content.actions,
                     pageSectionWriters(components, page.kept, sectionContext()));
}

} // namespace

// fontconfig keeps what Qt's font lookup asked of it until the process ends,
// which the leak check at exit would report as a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startApplication();
    PageDocument file;
    file.structIni = IniFile::fromBytes(bytesOf(data, size));
    const PageDocument first = openAndSave(file);
    const PageDocument second = openAndSave(first);
    require(second.structIni.toBytes() == first.structIni.toBytes(),
            "a saved page opens and saves to the same struct.ini");
    require(second.soundsIni.toBytes() == first.soundsIni.toBytes(),
            "a saved page opens and saves to the same sounds.ini");
    require(second.payloads == first.payloads, "a saved page keeps its files");
    return 0;
}
