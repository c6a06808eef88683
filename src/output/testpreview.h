#pragma once

#include <QObject>
#include <QString>

class QProcess;

namespace zl {

class IniFile;
class OutputHost;
class Project;

// What the player is told about the project it previews: section `General`
// of the hand-over file.
struct HandOver {
    QString nowPath; // the working directory, without a trailing slash
    int nowQ = 1;    // the page to start with
    int panelWidth = 0;
    int panelColor = 0;
    int panelHeight = 0;
    int headerHeight = 0;
};

void writeHandOver(IniFile& ini, const HandOver& handOver);

// The page a preview starts with: the current page, or while the band is
// edited the page that was current before.
int previewStartPage(const Project& project);

// The message when the player is not installed.
QString playerMissingMessage();

// "Предварительный просмотр" (F9, the navigator button, the tab menu's
// "Тестировать"): brings the working directory up to date, hands it to the
// player `Simulator` and keeps the editor disabled, though painting, until
// the player ends.
class TestPreview : public QObject {
    Q_OBJECT
public:
    explicit TestPreview(OutputHost& host);
    ~TestPreview() override;

    // The folder the player is looked for in; the editor's own by default.
    void setPlayerFolder(const QString& folder) { m_playerFolder = folder; }
    QString playerPath() const;
    // The hand-over file of this editor, given to the player as its second
    // argument, so that two editors previewing at once never swap projects.
    QString ownHandOverPath() const;
    // The exchange folder's hand-over file, read by a player started without
    // a second argument.
    QString sharedHandOverPath() const;

    bool isRunning() const { return m_player != nullptr; }

    // The action `Test`.
    void Test();

signals:
    // The player has ended (or could not start) and the editor is usable again.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool bringWorkingDirectoryUpToDate();
    bool writeHandOverFiles();
    void startPlayer();
    void setEditorLocked(bool locked);
    void playerEnded();

    OutputHost& m_host;
    QString m_playerFolder;
    QProcess* m_player = nullptr; // while the player runs
};

} // namespace zl
