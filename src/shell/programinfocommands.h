#pragma once

#include <QObject>
#include <QPointer>

namespace zl {

class MainWindow;
class NewsWindow;
class TipsDialog;
class UpdateCheck;

// The "Справка" commands about the program itself: the tip of the day, the
// update check, the news, the home page and the About box. A command whose
// web address is not set, or not one the editor may use, stays disabled.
class ProgramInfoCommands : public QObject {
    Q_OBJECT
public:
    explicit ProgramInfoCommands(MainWindow& form);

    void showTips();
    void checkForUpdate();
    void showNews();
    void openHomePage();
    void showAbout();

    // Made when first shown.
    TipsDialog* tipsDialog() const;
    UpdateCheck& updateCheck() const { return *m_update; }

private:
    MainWindow& m_form;
    UpdateCheck* m_update;
    QPointer<TipsDialog> m_tips;
    QPointer<NewsWindow> m_news;
};

} // namespace zl
