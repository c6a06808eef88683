#include "playerfixture.h"

#include <QLineEdit>
#include <QtTest>

using namespace zl;
using namespace zl::test;

namespace {

// What the respondent sees of a typed answer on page 1, first shown or
// come back to from page 2.
struct TypedAnswerSeen {
    QString text;
    QString hint;
    QImage window;
};

void seeTypedAnswer(const QString& caption, bool preview, bool comeBack, TypedAnswerSeen& seen) {
    ProjectBuilder builder(2);
    TEditAnswer& typed = builder.add<TEditAnswer>(1, QRect(20, 20, 220, 20));
    typed.setCaption(caption);
    typed.setRowBalls(1, 5);
    typed.setVariant(1, 1, QStringLiteral("ДА"));
    builder.button(1, {QStringLiteral("Next")});
    builder.button(2, {QStringLiteral("Back")});
    PlayerDriver driver(builder, 1, preview);
    QVERIFY(driver.opened);
    PlayerWindow& player = driver.run();
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    if (comeBack) {
        player.clickSection(1);
        QCOMPARE(player.currentPage(), 2);
        player.clickSection(0);
        QCOMPARE(player.currentPage(), 1);
    }
    QLineEdit* box = player.lineEdit(0);
    QVERIFY(box);
    seen = {box->text(), box->placeholderText(), player.grab().toImage()};
}

} // namespace

class PlayerLook : public QObject {
    Q_OBJECT
private slots:
    // The typed answer's caption is sample text the author never sees a
    // field for: the respondent's box starts empty, without a hint, and the
    // caption shows nowhere on the window, first shown or come back to.
    void typedAnswerBoxStartsEmpty_data() {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("comeBack");
        QTest::newRow("a run") << false << false;
        QTest::newRow("a preview") << true << false;
        QTest::newRow("come back to") << false << true;
    }
    void typedAnswerBoxStartsEmpty() {
        QFETCH(bool, preview);
        QFETCH(bool, comeBack);
        TypedAnswerSeen withCaption;
        TypedAnswerSeen withoutCaption;
        seeTypedAnswer(QStringLiteral("ЖЖЖЖЖЖЖЖЖЖ"), preview, comeBack, withCaption);
        seeTypedAnswer(QString(), preview, comeBack, withoutCaption);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(withCaption.text, QString());
        QCOMPARE(withCaption.hint, QString());
        QCOMPARE(withCaption.window, withoutCaption.window);
    }
};

QTEST_MAIN(PlayerLook)
#include "test_playerlook.moc"
