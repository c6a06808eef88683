#include "output/testpreview.h"

#include "output/outputhost.h"
#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/inifile.h"
#include "platform/packagelayout.h"
#include "project/model/project.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

namespace zl {
namespace {

const QString kGeneral = QStringLiteral("General");
const QString kHandOverName = QStringLiteral("Test.ini");

} // namespace

void writeHandOver(IniFile& ini, const HandOver& handOver) {
    ini.writeString(kGeneral, QStringLiteral("NowPath"), handOver.nowPath);
    ini.writeInteger(kGeneral, QStringLiteral("NowQ"), handOver.nowQ);
    ini.writeInteger(kGeneral, QStringLiteral("MyPanelWidth"), handOver.panelWidth);
    ini.writeInteger(kGeneral, QStringLiteral("MyPanelColor"), handOver.panelColor);
    ini.writeInteger(kGeneral, QStringLiteral("MyPanelHeight"), handOver.panelHeight);
    ini.writeInteger(kGeneral, QStringLiteral("ColontHeight"), handOver.headerHeight);
}

int previewStartPage(const Project& project) {
    return project.CurrentPage == 0 ? project.PageBeforeBand : project.CurrentPage;
}

QString playerMissingMessage() {
    return QStringLiteral("Установите программу \"Vuruvuzo\" из комплекта \"Зеланто 2.0\"!");
}

TestPreview::TestPreview(OutputHost& host)
    : QObject(&host.window()), m_host(host),
      m_playerFolder(QCoreApplication::applicationDirPath()) {
    QAction* test = host.previewAction();
    test->setEnabled(true);
    connect(test, &QAction::triggered, this, &TestPreview::Test);

    QWidget* tabs = host.pageTabs();
    auto* tabItem = new QAction(QStringLiteral("Тестировать"), tabs);
    tabItem->setObjectName(QStringLiteral("TabTest"));
    connect(tabItem, &QAction::triggered, this, &TestPreview::Test);
    tabs->addAction(tabItem);
}

TestPreview::~TestPreview() = default;

QString TestPreview::playerPath() const {
    return QDir(m_playerFolder).filePath(QString::fromLatin1(package::kPlayerProgram));
}

QString TestPreview::sharedHandOverPath() const {
    return QDir(m_host.exchangeDirectory()).filePath(kHandOverName);
}

QString TestPreview::ownHandOverPath() const {
    const QString working = QFileInfo(m_host.workingDirectory()).fileName();
    return QDir(m_host.exchangeDirectory()).filePath(QStringLiteral("Test-%1.ini").arg(working));
}

void TestPreview::Test() {
    if (isRunning())
        return;
    // The editor is locked only while the player runs: a box shown by a
    // disabled window would be disabled too, and nobody could answer it.
    if (bringWorkingDirectoryUpToDate() && writeHandOverFiles()) {
        m_host.preparePageForPreview();
        startPlayer();
    }
    if (!isRunning())
        emit finished();
}

bool TestPreview::bringWorkingDirectoryUpToDate() {
    return m_host.saveCurrentPage() && m_host.writeProjectSettingsFile();
}

bool TestPreview::writeHandOverFiles() {
    // The exchange folder goes with the first editor that closes; another
    // one still open makes it again.
    const FolderResult exchange = exchangeFolder(m_host.temporaryFolder());
    if (!exchange.ok()) {
        DialogService::instance().error(&m_host.window(), exchange.error);
        return false;
    }
    const Project& project = m_host.project();
    HandOver handOver;
    handOver.nowPath = QDir::cleanPath(m_host.workingDirectory());
    handOver.nowQ = previewStartPage(project);
    handOver.panelWidth = project.Geometry.Width;
    handOver.panelColor = project.Geometry.Color;
    handOver.panelHeight = project.Geometry.Height;
    handOver.headerHeight = project.Geometry.HeaderHeight;
    for (const QString& path : {sharedHandOverPath(), ownHandOverPath()}) {
        // Keys are replaced one by one, so the file is written whole and
        // renamed into place: the player never reads half of it.
        IniFile ini(path);
        writeHandOver(ini, handOver);
        if (!ini.save()) {
            DialogService::instance().error(
                &m_host.window(),
                QStringLiteral("Не удалось записать файл %1: %2").arg(path, ini.errorString()));
            return false;
        }
    }
    return true;
}

void TestPreview::startPlayer() {
    const QFileInfo player(playerPath());
    if (!player.isFile() || !player.isExecutable()) {
        DialogService::instance().error(&m_host.window(), playerMissingMessage());
        return;
    }
    m_player = new QProcess(this);
    m_player->setProgram(player.absoluteFilePath());
    m_player->setArguments({QStringLiteral("Test"), ownHandOverPath()});
    m_player->setStandardInputFile(QProcess::nullDevice());
    // What the player says on its outputs reaches the terminal the editor
    // was started from; nobody has to read it here.
    m_player->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_player, &QProcess::finished, this, &TestPreview::playerEnded);
    m_player->start();
    if (m_player->waitForStarted()) {
        setEditorLocked(true);
        return;
    }
    const QString reason = m_player->errorString();
    delete m_player;
    m_player = nullptr;
    DialogService::instance().error(&m_host.window(),
                                    QStringLiteral("Не удалось запустить программу %1: %2")
                                        .arg(player.absoluteFilePath(), reason));
}

void TestPreview::playerEnded() {
    m_player->deleteLater();
    m_player = nullptr;
    setEditorLocked(false);
    m_host.window().raise();
    m_host.window().activateWindow();
    emit finished();
}

void TestPreview::setEditorLocked(bool locked) {
    m_host.previewAction()->setEnabled(!locked);
    // The disabled window keeps painting; its child windows (the inspector)
    // and every shortcut of its actions are disabled with it.
    QWidget& window = m_host.window();
    window.setEnabled(!locked);
    if (locked)
        window.installEventFilter(this);
    else
        window.removeEventFilter(this);
}

bool TestPreview::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the window alone; it asks the host nothing, since the
    // host may be gone while the window is torn down. Closing would delete
    // the working directory the player runs from.
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zl
