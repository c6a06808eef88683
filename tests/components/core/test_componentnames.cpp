/*
 * Checks the two-way mapping between component names such as Bevel_7 and the display names shown
 * for them. DisplayNameOf and ComponentNameOf convert one form to the other, componentNameFor and
 * displayNameFor build both from a type and a number, and componentTypeNamed looks a type up by
 * its type name.
 */
#include "components/core/componenttypes.h"

#include <QtTest>

using namespace zl;

class ComponentNames : public QObject {
    Q_OBJECT
private slots:
    void displayNameOf_data() {
        QTest::addColumn<QString>("componentName");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("frame") << "Bevel_7"
                               << "Рамка 7";
        QTest::newRow("pointer") << "MyPointer_2"
                                 << "Указатель 2";
        QTest::newRow("label") << "TextLabel_3"
                               << "Надпись 3";
        QTest::newRow("flashing label") << "ExtTextLabel_12"
                                        << "МигНадпись 12";
        QTest::newRow("button") << "UniversalButton_1"
                                << "УниверсКнопка 1";
        QTest::newRow("excel") << "Excel_5"
                               << "Excel 5";
        // An unknown prefix is dropped and only the number after the underscore remains.
        QTest::newRow("unknown prefix gives the number alone") << "Widget_4"
                                                               << "4";
        // MyBevel_7 gives only the number even though TMyBevel is a type name: a type's class name
        // does not serve as a prefix.
        QTest::newRow("class name is not a prefix") << "MyBevel_7"
                                                    << "7";
    }
    void displayNameOf() {
        QFETCH(QString, componentName);
        QFETCH(QString, displayName);
        QCOMPARE(DisplayNameOf(componentName), displayName);
    }

    void componentNameOf_data() {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("componentName");
        QTest::newRow("excel") << "Excel 5"
                               << "Excel_5";
        QTest::newRow("frame") << "Рамка 7"
                               << "Bevel_7";
        QTest::newRow("label") << "Надпись 3"
                               << "TextLabel_3";
        QTest::newRow("pointer") << "Указатель 1"
                                 << "MyPointer_1";
        QTest::newRow("running label") << "БегНадпись 2"
                                       << "ScrollTextLabel_2";
        // A display name with no number maps to an empty component name.
        QTest::newRow("the page") << "Фон"
                                  << "";
    }
    void componentNameOf() {
        QFETCH(QString, displayName);
        QFETCH(QString, componentName);
        QCOMPARE(ComponentNameOf(displayName), componentName);
    }

    // Every class's two names lead back to each other.
    void namesRoundTripForEveryClass() {
        // The count of types is pinned, so adding a type fails here until the round trip below is
        // checked for it.
        QCOMPARE(componentTypes().size(), 21);
        for (const ComponentTypeInfo& info : componentTypes()) {
            // Any number serves; 9 is used for both names.
            const QString name = componentNameFor(info.type, 9);
            QCOMPARE(DisplayNameOf(name), displayNameFor(info.type, 9));
            QCOMPARE(ComponentNameOf(displayNameFor(info.type, 9)), name);
        }
    }

    void typeNamesMatchExactly() {
        QCOMPARE(componentTypeNamed("TMyBevel"), std::optional(ComponentType::MyBevel));
        QCOMPARE(componentTypeNamed("TQTimer"), std::optional(ComponentType::QTimer));
        // Matching is case-sensitive: the lowercase spelling of a known type name finds nothing.
        QVERIFY(!componentTypeNamed("ttextlabel").has_value());
        QVERIFY(!componentTypeNamed("Unknown").has_value());
    }
};

QTEST_GUILESS_MAIN(ComponentNames)
#include "test_componentnames.moc"
