#pragma once

#include "shell/webfetch.h"

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace zl {

// "Новости о программе": the news page, fetched by the editor each time the
// window shows and on "Обновить", in a text browser that loads nothing of
// its own (no pictures, no style sheets); its links open in the desktop's
// browser.
class NewsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr qsizetype kPageLimit = 1024 * 1024;

    NewsWindow(const QUrl& newsPage, QWidget* parent = nullptr);

    void setTimeLimit(int milliseconds) { m_fetch.setTimeLimit(milliseconds); }
    QTextBrowser* browser() const { return m_browser; }
    void reload();

signals:
    // The page, or the message why there is none, is on show.
    void pageShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showAnswer(const WebAnswer& answer);
    void openLink(const QUrl& link);

    QUrl m_page;
    WebFetch m_fetch;
    QTextBrowser* m_browser;
};

} // namespace zl
