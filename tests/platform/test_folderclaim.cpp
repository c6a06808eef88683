/*
 * Exercises folder claims. claimFolder takes a lock inside a folder that names the claiming
 * process. removeAbandonedFolders deletes matching subfolders of a parent, and the table expects a
 * removal only when the lock names a process that has ended. A forked child claims and exits
 * without releasing, which leaves a stale lock the way a killed process would. Table rows vary who
 * holds the claim and how the name fits the pattern, and a final case puts a symbolic link where a
 * folder would be.
 */
#include "platform/folderclaim.h"

#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Claims the folder from a process that then ends without giving the claim
// up, as a killed one does.
bool claimFromAnEndedProcess(const QString& folder) {
    // A failed fork gives a negative pid and so false. The parent counts the claim as made only
    // when the child exited normally with status 0.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(zl::claimFolder(folder) ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Ways a folder is held before the sweep: by an ended child, by this test process, not at all, or
// by a lock whose contents no longer name a process.
enum class Claim { EndedProcess, ThisProcess, None, Unreadable };

} // namespace

class TestFolderClaim : public QObject {
    Q_OBJECT

private slots:
    void claimNamesThisProcess();
    void onlyClearlyAbandonedFoldersGo_data();
    void onlyClearlyAbandonedFoldersGo();
    void aLinkIsNeverFollowed();
};

void TestFolderClaim::claimNamesThisProcess() {
    QTemporaryDir parent;
    std::unique_ptr<QLockFile> claim = zl::claimFolder(parent.path());
    QVERIFY(claim);
    qint64 pid = 0;
    // getLockInfo reads the pid back out of the lock file, which shows the claim records the
    // current process.
    QVERIFY(claim->getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, qint64(::getpid()));
    // A second claim on the same folder is refused while the first holds.
    QVERIFY(!zl::claimFolder(parent.path()));
}

void TestFolderClaim::onlyClearlyAbandonedFoldersGo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("claim");
    QTest::addColumn<bool>("removed");
    QTest::newRow("its process ended") << "~1234567" << int(Claim::EndedProcess) << true;
    QTest::newRow("its process runs") << "~1234567" << int(Claim::ThisProcess) << false;
    QTest::newRow("never claimed") << "~1234567" << int(Claim::None) << false;
    QTest::newRow("a lock file that names no process")
        << "~1234567" << int(Claim::Unreadable) << false;
    // This row and the next expect the pattern to count only whole-name matches: ~123456 has six
    // digits and ~12345678 eight, so both stay despite a stale lock.
    QTest::newRow("another name") << "~123456" << int(Claim::EndedProcess) << false;
    QTest::newRow("a longer name") << "~12345678" << int(Claim::EndedProcess) << false;
}

void TestFolderClaim::onlyClearlyAbandonedFoldersGo() {
    QFETCH(QString, name);
    QFETCH(int, claim);
    QFETCH(bool, removed);
    QTemporaryDir parent;
    const QString folder = parent.filePath(name);
    QVERIFY(QDir().mkpath(folder + "/question/1"));
    QVERIFY(writeFile(folder + "/question/1/struct.ini", "[Main]\r\n"));
    std::unique_ptr<QLockFile> held;
    switch (Claim(claim)) {
    case Claim::EndedProcess:
        QVERIFY(claimFromAnEndedProcess(folder));
        break;
    case Claim::ThisProcess:
        held = zl::claimFolder(folder);
        QVERIFY(held);
        break;
    case Claim::None:
        break;
    case Claim::Unreadable:
        QVERIFY(claimFromAnEndedProcess(folder));
        // Every lock file in the folder, hidden ones included, is overwritten with text that holds
        // no pid.
        for (const QString& lock : QDir(folder).entryList({"*.lock"}, QDir::Files | QDir::Hidden))
            QVERIFY(writeFile(QDir(folder).filePath(lock), "not a process\n"));
        break;
    }
    const int count =
        zl::removeAbandonedFolders(parent.path(), QRegularExpression(QStringLiteral("~[0-9]{7}")));
    // The parent holds exactly one folder, so a removal counts 1 and anything else counts 0.
    QCOMPARE(count, removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(folder), !removed);
}

// A link of the right name to a folder claimed by an ended process is left
// alone, and so is what it points to.
void TestFolderClaim::aLinkIsNeverFollowed() {
    QTemporaryDir parent;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("~7654321");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(claimFromAnEndedProcess(target));
    // The link carries a matching name and its target has a stale lock, so only link-following
    // could lead to a deletion.
    QVERIFY(QFile::link(target, parent.filePath("~7654321")));
    QCOMPARE(
        zl::removeAbandonedFolders(parent.path(), QRegularExpression(QStringLiteral("~[0-9]{7}"))),
        0);
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(QFileInfo(parent.filePath("~7654321")).isSymLink());
}

QTEST_GUILESS_MAIN(TestFolderClaim)
#include "test_folderclaim.moc"
