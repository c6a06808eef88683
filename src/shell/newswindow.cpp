#include "shell/newswindow.h"

#include "shell/updatecheck.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zl {
namespace {

// A text browser that fetches nothing: the page arrives whole from the
// editor, and pictures or style sheets it names are not loaded, from the
// web or from this computer's files. An empty value, not none: for none the
// document would read a local file itself.
class PageOnlyBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl&) override {
        return type == QTextDocument::ImageResource ? QVariant(QImage()) : QVariant(QString());
    }
};

// In the page's own encoding when the system knows it, else as UTF-8.
QString pageText(const QByteArray& html) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder.decode(html);
}

} // namespace

NewsWindow::NewsWindow(const QUrl& newsPage, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_page(newsPage) {
    setObjectName(QStringLiteral("FormNews"));
    setWindowTitle(QStringLiteral("Новости о программе"));
    setMinimumSize(300, 200);
    resize(560, 420);

    m_browser = new PageOnlyBrowser;
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &NewsWindow::openLink);

    auto* buttons = new QDialogButtonBox;
    QPushButton* refresh =
        buttons->addButton(QStringLiteral("Обновить"), QDialogButtonBox::ActionRole);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(refresh, &QPushButton::clicked, this, &NewsWindow::reload);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
}

void NewsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

void NewsWindow::reload() {
    m_browser->setPlainText(QStringLiteral("Загрузка новостей..."));
    m_fetch.get(m_page, kPageLimit, [this](const WebAnswer& answer) { showAnswer(answer); });
}

void NewsWindow::showAnswer(const WebAnswer& answer) {
    if (answer.complete && answer.httpStatus == 200)
        m_browser->setHtml(pageText(answer.body));
    else
        m_browser->setPlainText(kCannotConnect +
                                QStringLiteral("\n\nНовости не загружены. Нажмите «Обновить», "
                                               "чтобы попробовать ещё раз."));
    emit pageShown();
}

// Links of the page are the web's: a link to a file of this computer or to
// another program's scheme is not followed.
void NewsWindow::openLink(const QUrl& link) {
    const QUrl target = m_page.resolved(link);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
        scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(target);
}

} // namespace zl
