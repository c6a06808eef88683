/*
 * Connects the main window's program-information actions to the tips dialog, the update check, the
 * news window, the home page and the about box. Each web action is enabled only when webEndpoint
 * yields a URL for its setting, and each handler checks that again before use. The tips dialog and
 * the news window are made on first use, parented to the form, and shown again later. The about
 * box is modal and built anew each time.
 */
#include "shell/programinfocommands.h"

#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "platform/gui/dialogservice.h"
#include "shell/aboutdialog.h"
#include "shell/newswindow.h"
#include "shell/tipsdialog.h"
#include "shell/tipsfile.h"
#include "shell/updatecheck.h"
#include "shell/webendpoints.h"

#include <QAction>
#include <QDesktopServices>

namespace zl {

ProgramInfoCommands::ProgramInfoCommands(MainWindow& form)
    : QObject(&form), m_form(form), m_update(new UpdateCheck(&form)) {
    MainActions& a = form.actions();
    const ProgramSettings::Web& web = form.settings().web;
    a.tipOfDay->setEnabled(true);
    a.about->setEnabled(true);
    // The enabled states are decided once, from the settings as they stand at construction.
    a.checkUpdate->setEnabled(webEndpoint(web.versionFile).has_value());
    a.news->setEnabled(webEndpoint(web.newsPage).has_value());
    a.homePage->setEnabled(webEndpoint(web.homePage).has_value());
    connect(a.tipOfDay, &QAction::triggered, this, &ProgramInfoCommands::showTips);
    connect(a.checkUpdate, &QAction::triggered, this, &ProgramInfoCommands::checkForUpdate);
    connect(a.news, &QAction::triggered, this, &ProgramInfoCommands::showNews);
    connect(a.homePage, &QAction::triggered, this, &ProgramInfoCommands::openHomePage);
    connect(a.about, &QAction::triggered, this, &ProgramInfoCommands::showAbout);
}

TipsDialog* ProgramInfoCommands::tipsDialog() const {
    return m_tips;
}

void ProgramInfoCommands::showTips() {
    // Made only on first use; later calls show and raise the same dialog.
    if (!m_tips) {
        m_tips = new TipsDialog(tipsFilePath(m_form.folders().config, m_form.folders().program),
                                m_form.settings().general.tips, &m_form);
    }
    m_tips->show();
    m_tips->raise();
}

void ProgramInfoCommands::checkForUpdate() {
    const ProgramSettings::Web& web = m_form.settings().web;
    if (const std::optional<QUrl> versionFile = webEndpoint(web.versionFile))
        m_update->start(*versionFile, web.supportMail);
}

void ProgramInfoCommands::showNews() {
    const std::optional<QUrl> page = webEndpoint(m_form.settings().web.newsPage);
    if (!page)
        return;
    // The news window keeps the URL it was made with, so a later change to the news setting does
    // not reach a window that already exists.
    if (!m_news)
        m_news = new NewsWindow(*page, &m_form);
    m_news->show();
    m_news->raise();
}

void ProgramInfoCommands::openHomePage() {
    const std::optional<QUrl> home = webEndpoint(m_form.settings().web.homePage);
    // An error is shown only when a URL exists but the desktop fails to open it.
    if (home && !QDesktopServices::openUrl(*home)) {
        DialogService::instance().error(&m_form,
                                        QStringLiteral("Не удалось открыть страницу программы: %1")
                                            .arg(home->toDisplayString()));
    }
}

void ProgramInfoCommands::showAbout() {
    AboutDialog about(&m_form);
    about.exec();
}

} // namespace zl
