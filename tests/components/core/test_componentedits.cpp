/*
 * Checks that a component tells its host of an edit when a stored value really changes, and not
 * otherwise. EditCounter, set with setHost, counts componentEdited calls. One data-driven test
 * covers every readable stored property of every type the factory makes, changing it through the
 * property's own setter; the others show that selecting, the move outline, unchanged bounds and
 * first showing count as no edit, while a move counts as one.
 */
#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/core/componenthost.h"
#include "components/core/editorstate.h"
#include "components/labels/textlabel.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>
#include <memory>

using namespace zl;

namespace {

// Counts the edits the components report and nothing else.
struct EditCounter : ComponentHost {
    int edits = 0;
    void ControlMouseDown(Component&, const ComponentMouse&) override {}
    void ControlMouseMove(Component&, const ComponentMouse&) override {}
    void ControlMouseUp(Component&, const ComponentMouse&) override {}
    void componentEdited(Component&) override { ++edits; }
};

// A value of the property's kind other than `current`, which its setter
// should keep.
QVariant otherValue(const StoredProperty& property, const QVariant& current) {
    // Each kind gets a value unlike current: Boolean flips between 0 and 1, Integer and Color add
    // one, Code takes the first listed value that differs, Text and Numbered append a letter.
    switch (property.kind) {
    case StoredKind::Boolean:
        return current.toInt() == 0 ? 1 : 0;
    case StoredKind::Integer:
    case StoredKind::Color:
        return current.toInt() + 1;
    case StoredKind::Code:
        for (const auto& [code, value] : property.codes) {
            if (value != current.toInt())
                return value;
        }
        // When no listed code differs, current comes back and the test later skips.
        return current;
    case StoredKind::Text:
        return current.toString() + QStringLiteral("ж");
    case StoredKind::Numbered: {
        QStringList texts = current.toStringList();
        for (QString& text : texts)
            text += QStringLiteral("ж");
        return texts;
    }
    case StoredKind::Payload:
        // Payloads fall through to current; changeStoredValue loads a picture for them instead.
        break;
    }
    return current;
}

// A 3x2 red image encoded as BMP bytes, to load as a picture payload.
QByteArray tinyPicture() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Gives the property another value through the component's setter; false
// when the setter kept the one it had.
bool changeStoredValue(Component& component, const StoredProperty& key) {
    // A payload is compared by its saved bytes before and after the load.
    if (key.kind == StoredKind::Payload) {
        const QByteArray before = key.savePayload(component);
        key.loadPayload(component, QStringLiteral("0.bmp"), tinyPicture());
        return key.savePayload(component) != before;
    }
    const QVariant before = key.get(component);
    key.set(component, otherValue(key, before));
    return key.get(component) != before;
}

} // namespace

class ComponentEdits : public QObject {
    Q_OBJECT
private slots:
    // Whatever path an edit takes (a dialog, a key, a toolbar), it ends in a
    // setter: a page that changed must not be taken for an untouched one.
    void everyStoredValueThatChangesTellsTheHost_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("property");
        EditorState state;
        for (const ComponentTypeInfo& info : componentTypes()) {
            const std::unique_ptr<Component> sample = createComponent(info.type, &state);
            if (!sample)
                continue;
            const PropertyList& keys = sample->storedProperties();
            for (int i = 0; i < int(keys.size()); ++i) {
                // writeOnly properties get no row: the check reads the value back through get.
                if (keys[i].writeOnly)
                    continue;
                QTest::addRow("%s %s", qPrintable(info.typeName), qPrintable(keys[i].key))
                    << int(info.type) << i;
            }
        }
    }
    void everyStoredValueThatChangesTellsTheHost() {
        QFETCH(int, type);
        QFETCH(int, property);
        EditorState state;
        QWidget canvas;
        const std::unique_ptr<Component> component = createComponent(ComponentType(type), &state);
        component->setBounds({10, 10, 120, 40});
        // Bounds and panel are set before the host, so these setup steps cannot add to the count.
        component->PlaceOnPanel(&canvas);
        EditCounter host;
        component->setHost(&host);

        const StoredProperty& key = component->storedProperties()[property];
        // A setter that keeps the value makes no edit to expect, so the row is skipped rather than
        // failed.
        if (!changeStoredValue(*component, key))
            QSKIP("the setter keeps this value as it was");
        QVERIFY2(host.edits > 0, qPrintable(key.key));
    }

    void selectingAndTheMoveOutlineChangeNothing() {
        EditorState state;
        QWidget canvas;
        TTextLabel label(&state);
        label.setBounds({10, 10, 120, 40});
        label.PlaceOnPanel(&canvas);
        canvas.show();
        // The canvas is shown before the host is set, so showing plays no part here.
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        EditCounter host;
        label.setHost(&host);

        label.setSelect(true);
        label.setContourVisible(true);
        label.setContourVisible(false);
        label.setSelect(false);
        // Setting bounds equal to the current ones is no change.
        label.setBounds(label.bounds());
        QCOMPARE(host.edits, 0);

        // A move of 3 pixels is a real change and counts exactly once.
        label.move(label.pos() + QPoint(3, 0));
        QCOMPARE(host.edits, 1);
    }

    // Shown for the first time, a component hears of the bounds it was
    // given while hidden; that is no edit.
    void showingTheCanvasChangesNothing() {
        EditorState state;
        QWidget canvas;
        TTextLabel label(&state);
        label.setBounds({10, 10, 120, 40});
        label.PlaceOnPanel(&canvas);
        EditCounter host;
        label.setHost(&host);
        // The host is set before showing, which is the case this test is about.
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QCOMPARE(host.edits, 0);
    }
};

QTEST_MAIN(ComponentEdits)
#include "test_componentedits.moc"
