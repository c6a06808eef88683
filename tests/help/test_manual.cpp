#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QtTest>

namespace {

// The Help folder of the program directory, as the build writes it.
QDir helpFolder() {
    return QDir(QStringLiteral(ZL_PROGRAM_DIR "/Help"));
}

QStringList manualPages() {
    return helpFolder().entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QString pageText(const QString& page) {
    QFile file(helpFolder().filePath(page));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Every address a page refers to: pictures, style sheets and links.
QStringList referencesOf(const QString& text) {
    static const QRegularExpression attribute(QStringLiteral(R"re(\b(?:src|href)="([^"]*)")re"));
    QStringList references;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(text))
        references << match.captured(1);
    return references;
}

QSet<QString> idsOf(const QString& text) {
    static const QRegularExpression attribute(QStringLiteral(R"re(\bid="([^"]*)")re"));
    QSet<QString> ids;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(text))
        ids.insert(match.captured(1));
    return ids;
}

// Why a reference of `page` leads nowhere; empty when it leads to a file of
// the manual and, after a "#", to a place on that page.
QString brokenReason(const QString& page, const QString& reference) {
    const QUrl url(reference);
    if (!url.scheme().isEmpty() || reference.startsWith(QLatin1String("//")))
        return QStringLiteral("leaves the manual");
    const QString target = url.path().isEmpty() ? page : url.path();
    if (!QFileInfo(helpFolder().filePath(target)).isFile())
        return QStringLiteral("names a missing file");
    if (url.hasFragment() && !idsOf(pageText(target)).contains(url.fragment()))
        return QStringLiteral("names a missing place");
    return QString();
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT

private slots:
    void theManualOpensAtItsFirstPage() {
        QVERIFY2(manualPages().contains(QStringLiteral("index.html")),
                 qPrintable(helpFolder().path()));
    }

    void pagesAreUtf8AndSayIt() {
        for (const QString& page : manualPages()) {
            QFile file(helpFolder().filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QStringDecoder decoder(QStringDecoder::Utf8);
            const QString text = decoder(file.readAll());
            QVERIFY2(!decoder.hasError(), qPrintable(page));
            QVERIFY2(text.contains(QLatin1String("<meta charset=\"utf-8\">")), qPrintable(page));
        }
    }

    // A picture renamed in the program, or a page or a heading renamed in
    // the manual, cannot leave a broken picture or link behind.
    void everyReferenceLeadsToAFileAndPlaceOfTheManual() {
        QStringList broken;
        for (const QString& page : manualPages()) {
            for (const QString& reference : referencesOf(pageText(page))) {
                const QString reason = brokenReason(page, reference);
                if (!reason.isEmpty())
                    broken << page + QStringLiteral(": ") + reference + QStringLiteral(" ") +
                                  reason;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    // A picture the build takes but no page shows is one the manual forgot.
    void everyPictureTakenIsShown() {
        QSet<QString> shown;
        for (const QString& page : manualPages()) {
            for (const QString& reference : referencesOf(pageText(page)))
                shown.insert(QDir::cleanPath(QUrl(reference).path()));
        }
        QStringList unshown;
        const QDir images(helpFolder().filePath(QStringLiteral("images")));
        for (const QString& picture : images.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            if (!shown.contains(QStringLiteral("images/") + picture))
                unshown << picture;
        }
        QVERIFY2(!images.isEmpty(), qPrintable(images.path()));
        QVERIFY2(unshown.isEmpty(), qPrintable(unshown.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestManual)
#include "test_manual.moc"
