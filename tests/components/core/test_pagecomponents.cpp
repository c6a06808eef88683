/*
 * Tests the round trip between page components and the stored page document. Components become
 * section writers, are written into a PageDocument, are optionally saved to a folder and loaded
 * back, and are then read into built components plus kept sections. The helpers share one cipher
 * context and always use page 2, so each write and its read agree on cipher and page. Sections
 * that cannot be built, because the type predicate refuses them or the type is unknown, come back
 * in `kept` and are written out again with the built ones. Damaged fixture files check that
 * reading stays bounded and that a second save reproduces the first byte for byte.
 */
#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/editorstate.h"
#include "components/labels/exttextlabel.h"
#include "components/labels/scrolltextlabel.h"
#include "components/labels/textlabel.h"
#include "components/storage/pagecomponents.h"
#include "hostilefixtures.h"
#include "project/files/cipher.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zl;

namespace {

// Every write and read in these tests goes through this context, so a caption enciphered by pageOf
// is deciphered by readBack with the matching function.
SectionContext cipherContext() {
    SectionContext context;
    context.encipher = encipherText;
    context.decipher = decipherText;
    // Each setting lookup answers with an invalid QVariant, so no stored setting takes part in how
    // sections are written or read.
    context.setting = [](const QString&) { return QVariant(); };
    return context;
}

// Flattens a component into its type name followed by key=value for each stored property, in
// storedProperties order, so comparing two lists checks the type and every stored value as text.
QStringList declaredValues(const Component& component) {
    QStringList values{component.typeName()};
    for (const StoredProperty& property : component.storedProperties())
        values << property.key + "=" + property.get(component).toString();
    return values;
}

// Default predicate for readBack: it lets every type be built.
bool everyType(ComponentType) {
    return true;
}

PageDocument pageOf(const QList<const Component*>& components,
                    const QList<StoredSection>& kept = {}) {
    // Builds the page 2 document from writers for the given components, with the kept sections
    // passed along, under the same cipher context that readBack uses.
    return writePage(2, {{"Next"}, 0}, pageSectionWriters(components, kept, cipherContext()));
}

PageComponents readBack(const PageDocument& document, EditorState& state,
                        const TypeAvailable& available = everyType) {
    // Parses the page 2 structure first, then builds components from it into the state's counter.
    // The document goes along as well, which is where payloads such as .ole files live.
    return buildPageComponents(readPage(2, document), document, &state, cipherContext(), available);
}

// One of each built class, the labels with properties away from their
// defaults.
std::vector<std::unique_ptr<Component>> labelsOfEveryType(EditorState& state) {
    std::vector<std::unique_ptr<Component>> labels;
    // Only types that isComponentBuilt accepts are created, in componentTypes order, which
    // everyBuiltTypeRoundTrips then compares index by index.
    for (const ComponentTypeInfo& info : componentTypes()) {
        if (!isComponentBuilt(info.type))
            continue;
        std::unique_ptr<Component> component = createComponent(info.type, &state);
        // x moves 10 pixels for each component already made: the first sits at x=3, the second at
        // 13 and the third at 23, so every stored bounds value differs.
        component->setBounds({10 * int(labels.size()) + 3, 7, 120, 40});
        if (auto* text = dynamic_cast<TextComponent*>(component.get())) {
            text->setAutoSize(false);
            // The bounds are set again once auto size is off, so the 120x40 size given here is the
            // one stored.
            text->setBounds({10 * int(labels.size()) + 3, 7, 120, 40});
            // Cyrillic text and guillemets around the type name put non-ASCII text through the
            // cipher and the file encoding.
            text->setCaption(QStringLiteral("Подпись «%1»").arg(info.typeName));
            text->setColor(0x123456);
        }
        labels.push_back(std::move(component));
    }
    return labels;
}

// Section [name] of a file's bytes, its header line included.
QByteArray sectionBytes(const QByteArray& bytes, const QByteArray& name) {
    // The header is searched with CRLF on both sides, so "[1]" never matches "[10]", and a section
    // at the very start of the bytes is not found.
    const qsizetype start = bytes.indexOf("\r\n[" + name + "]\r\n");
    if (start < 0)
        return QByteArray();
    // The search for the next header starts at this header's own "[". mid starts after the leading
    // CRLF and takes end - start bytes, so the result ends with this section's last CRLF but
    // excludes the next header. With no later header, it runs to the end.
    const qsizetype end = bytes.indexOf("\r\n[", start + 2);
    return bytes.mid(start + 2, end < 0 ? -1 : end - start);
}

// Non-owning pointers for pageOf; the vector must outlive the list.
QList<const Component*> pointers(const std::vector<std::unique_ptr<Component>>& components) {
    QList<const Component*> list;
    for (const auto& component : components)
        list.append(component.get());
    return list;
}

// A damaged page file, without payloads.
PageDocument hostilePage(const QString& name) {
    PageDocument document;
    // Only structIni is filled, from a fixture file, so any payload lookup finds nothing.
    document.structIni = IniFile(hostileFixturePath(name));
    return document;
}

// Bounds in built order, used to compare two reads of one page.
QList<QRect> boundsOf(const PageComponents& page) {
    QList<QRect> bounds;
    for (const auto& component : page.built)
        bounds.append(component->bounds());
    return bounds;
}

} // namespace

class TestPageComponents : public QObject {
    Q_OBJECT

private slots:
    // Each round trip runs twice: straight from the document in memory, and after a write to and
    // read from a folder.
    void everyBuiltTypeRoundTrips_data() {
        QTest::addColumn<bool>("onDisk");
        QTest::newRow("in memory") << false;
        QTest::newRow("page folder") << true;
    }
    void everyBuiltTypeRoundTrips() {
        QFETCH(bool, onDisk);
        EditorState state;
        const auto written = labelsOfEveryType(state);
        // At least three built types, so the x offsets and the numbering are really exercised.
        QVERIFY(written.size() >= 3);
        PageDocument document = pageOf(pointers(written));
        if (onDisk) {
            QTemporaryDir root;
            // The folder name holds Cyrillic text and a space. writeFolder reports success with an
            // empty string.
            const QString folder = root.filePath("Папка проекта/question/2");
            QCOMPARE(document.writeFolder(folder), QString());
            QVERIFY(document.readFolder(folder));
        }
        // The written components used up counter numbers; resetting lets the read ones be numbered
        // 1, 2, 3 again, as the number() check expects.
        state.resetComponentCounter();
        const PageComponents read = readBack(document, state);
        // With every type available, no section is kept.
        QVERIFY(read.kept.isEmpty());
        QCOMPARE(read.built.size(), written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            QCOMPARE(declaredValues(*read.built[i]), declaredValues(*written[i]));
            QCOMPARE(read.built[i]->number(), int(i) + 1);
        }
    }

    void emptyAndMissingCaptions() {
        EditorState state;
        TTextLabel empty(&state);
        empty.setCaption(QString());
        // The same label twice yields sections 0 and 1 with identical keys.
        PageDocument document = pageOf({&empty, &empty});
        // An empty caption is stored as an empty value.
        QCOMPARE(document.structIni.readString("0", "Caption"), QString());
        // Section 1 is left with no Caption key at all, which is the missing case.
        document.structIni.deleteKey("1", "Caption");
        const PageComponents read = readBack(document, state);
        QCOMPARE(static_cast<TTextLabel&>(*read.built[0]).caption(), QString());
        // A missing caption is the stored text "Ошибка" deciphered, not the word.
        QCOMPARE(static_cast<TTextLabel&>(*read.built[1]).caption(),
                 decipherText(QStringLiteral("Ошибка")));
        QVERIFY(static_cast<TTextLabel&>(*read.built[1]).caption() != QStringLiteral("Ошибка"));
    }

    // Whatever a file says, reading it once gives a page that saving and
    // reading again leaves as it is.
    void pageReadOnceIsAFixedPoint_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("autosize and word wrap") << "page-autosize-wordwrap-height.ini";
        QTest::newRow("damaged caption") << "page-exttext-height.ini";
    }
    void pageReadOnceIsAFixedPoint() {
        QFETCH(QString, file);
        EditorState state;
        const PageDocument original = hostilePage(file);
        // Reading may already change what the damaged file says, so the comparison starts from
        // this first read, not from the file.
        const PageComponents first = readBack(original, state);
        QVERIFY(!first.built.empty());
        const PageDocument written = pageOf(pointers(first.built), first.kept);
        const PageComponents second = readBack(written, state);
        // Bounds survive a save and a second read unchanged.
        QCOMPARE(boundsOf(second), boundsOf(first));
        // Saving the second read must give the same bytes as saving the first.
        const PageDocument rewritten = pageOf(pointers(second.built), second.kept);
        QCOMPARE(QString::fromLatin1(rewritten.structIni.toBytes()),
                 QString::fromLatin1(written.structIni.toBytes()));
    }

    // Every owner of an action list reads its ten slots, whatever count the
    // file states.
    void componentActionListsReadAtMostTenSlots_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("two thousand million") << "page-actioncount-huge.ini";
        QTest::newRow("ten million") << "page-actioncount-10000012.ini";
    }
    void componentActionListsReadAtMostTenSlots() {
        QFETCH(QString, file);
        PageDocument document = hostilePage(file);
        IniFile& ini = document.structIni;
        // Read as text because the stated count may not fit an int; toLongLong then checks that it
        // exceeds ten.
        const QString stated = ini.readString("Page", "ActionCount");
        QVERIFY(stated.toLongLong() > 10);
        // Six owner types go into sections 0 to 5, each with the oversized count under all three
        // count keys.
        const QStringList owners{"TTextAnswer",      "TImageAnswer", "TQTimer",
                                 "TUniversalButton", "TChecked",     "TNumber"};
        for (int i = 0; i < owners.size(); ++i) {
            const QString section = QString::number(i);
            // Erasing first drops whatever keys the fixture already had in that section.
            ini.eraseSection(section);
            ini.writeString(section, "Type", owners[i]);
            for (const QString key : {"ActionCount", "ActionCountRight", "ActionCountWrong"})
                ini.writeString(section, key, stated);
        }
        // AllComponents is set to six to match the sections just written.
        ini.writeInteger("Info", "AllComponents", int(owners.size()));

        EditorState state;
        const PageComponents read = readBack(document, state);
        QCOMPARE(read.built.size(), size_t(owners.size()));
        for (const auto& component : read.built) {
            int lists = 0;
            for (const StoredProperty& property : component->storedProperties()) {
                // Numbered properties are the action lists; each must come back with exactly ten
                // entries despite the stated count.
                if (property.kind != StoredKind::Numbered)
                    continue;
                ++lists;
                QCOMPARE(property.get(*component).toStringList().size(), 10);
            }
            // Every owner must have at least one list, or the loop would check nothing; the type
            // name labels a failure.
            QVERIFY2(lists > 0, qPrintable(component->typeName()));
        }
    }

    // A section far beyond the others is read without walking the indexes
    // up to it, kept, and saved under the next free index.
    void aFarSectionIsKeptAndClosesUp() {
        EditorState state;
        const PageComponents read = readBack(hostilePage("page-allcomponents-huge.ini"), state);
        // Nothing is built; the single far section comes back as a kept section with its stated
        // index.
        QVERIFY(read.built.empty());
        QCOMPARE(read.kept.size(), 1);
        QCOMPARE(read.kept[0].index, 1999999999);
        // With no built components, the kept section is saved at index 0 and the page counts one
        // component.
        const PageDocument saved = pageOf({}, read.kept);
        QCOMPARE(saved.structIni.readInteger("Info", "AllComponents", 0), 1);
        QCOMPARE(saved.structIni.readString("0", "Type"), "X");
    }

    // A section whose class or server is missing here is skipped on the canvas: the
    // numbers stay consecutive and the next section reaches the next
    // component. The section itself goes back to the file where it was.
    void unbuildableSectionsAreKeptInPlace() {
        EditorState state;
        TTextLabel first(&state);
        first.setCaption("первая");
        TScrollTextLabel second(&state);
        second.setCaption("вторая");
        // Sections 0 and 1 hold the two labels at first.
        PageDocument document = pageOf({&first, &second});
        // Make room for a formula between them, as another installation wrote it.
        IniFile& ini = document.structIni;
        // Copies every key of section 1 into section 2, then rewrites section 1 as a formula that
        // names an .ole payload.
        for (const QString& key : ini.keys("1"))
            ini.writeString("2", key, ini.readString("1", key));
        ini.eraseSection("1");
        ini.writeString("1", "Type", "TFormula");
        ini.writeString("1", "Ole", "1.ole");
        ini.writeInteger("Info", "AllComponents", 3);
        // The payload is stored under the name that section 1 refers to.
        document.payloads.insert("1.ole", "BDOC formula");

        state.resetComponentCounter();
        const PageComponents read = readBack(
            document, state, [](ComponentType type) { return type != ComponentType::Formula; });
        QCOMPARE(read.built.size(), size_t(2));
        QCOMPARE(read.built[0]->componentName(), "TextLabel_1");
        // The scroll label gets number 2, not 3: the skipped formula takes no number.
        QCOMPARE(read.built[1]->componentName(), "ScrollTextLabel_2");
        // The caption shows that section 2 reached the second built component.
        QCOMPARE(static_cast<TScrollTextLabel&>(*read.built[1]).caption(), "вторая");
        QCOMPARE(read.kept.size(), 1);

        const PageDocument again = pageOf(pointers(read.built), read.kept);
        // The kept section goes back between the labels at index 1, so the page counts three
        // sections and the payload is again named 1.ole.
        QCOMPARE(again.structIni.readInteger("Info", "AllComponents", 0), 3);
        QCOMPARE(again.structIni.readString("0", "Type"), "TTextLabel");
        QCOMPARE(again.structIni.readString("1", "Type"), "TFormula");
        QCOMPARE(again.structIni.readString("2", "Type"), "TScrollTextLabel");
        QCOMPARE(again.payloads.value("1.ole"), "BDOC formula");
    }

    void keptSectionsFollowAShorterPage() {
        EditorState state;
        // Kept at index 5 with payload 5.ole, while the page now has only one built component.
        StoredSection kept{5, "TExcel", {"Type=TExcel", "Ole=5.ole"}, {{"5.ole", "x"}}};
        TTextLabel label(&state);
        const PageDocument document = pageOf({&label}, {kept});
        // The kept section closes up to index 1, and its Ole key is renamed from 5.ole to 1.ole to
        // match.
        QCOMPARE(document.structIni.readString("1", "Type"), "TExcel");
        QCOMPARE(document.structIni.readString("1", "Ole"), "1.ole");
        // Only the renamed payload is written.
        QCOMPARE(document.payloads.keys(), QStringList({"1.ole"}));
    }

    // Spaces and quotes around values mean something to a reader that
    // does not trim them: a kept section goes out line for line, save
    // after save.
    void keptSectionKeepsItsLines() {
        // The fixture's bytes as IniFile gives them, used as the reference for each later save.
        const QByteArray original = hostilePage("page-kept-section-quotes.ini").structIni.toBytes();
        const QByteArray section = sectionBytes(original, "0");
        // Guards that the fixture still holds the quoted, spaced value this test depends on.
        QVERIFY(section.contains("\"\xc4\xe0\" \xe8\xeb\xe8 \"\xcd\xe5\xf2\""));
        EditorState state;
        PageDocument document;
        document.structIni = IniFile::fromBytes(original);
        // A sheet is kept as a section where its server is missing.
        const auto withoutSheetServer = [](ComponentType type) {
            return type != ComponentType::Excel;
        };
        // The second pass reads what the first pass saved, so the lines must survive repeated
        // saves, not only one.
        for (int save = 1; save <= 2; ++save) {
            const PageComponents read = readBack(document, state, withoutSheetServer);
            QCOMPARE(read.kept.size(), 1);
            QCOMPARE(read.kept[0].typeName, "TExcel");
            // A round trip through bytes, so the next read sees exactly what was written.
            document.structIni = IniFile::fromBytes(pageOf({}, read.kept).structIni.toBytes());
            QCOMPARE(sectionBytes(document.structIni.toBytes(), "0"), section);
        }
    }

    void unknownTypesWithoutKeysVanish() {
        EditorState state;
        PageDocument document = pageOf({});
        // AllComponents claims two, but only section 1 gets any keys.
        document.structIni.writeInteger("Info", "AllComponents", 2);
        document.structIni.writeString("1", "Type", "TSomethingElse");
        const PageComponents read = readBack(document, state);
        // An unknown type cannot be built.
        QVERIFY(read.built.empty());
        // Section 0 is missing altogether; section 1 has keys and is kept.
        QCOMPARE(read.kept.size(), 1);
        QCOMPARE(read.kept[0].typeName, "TSomethingElse");
    }
};

QTEST_MAIN(TestPageComponents)
#include "test_pagecomponents.moc"
