// Times config.ini of projects with as many question groups as pages, the
// most a project can hold: writing the document, saving it, reading the file
// back and reading the model from it. Every group is a key in each of six
// sections, so the time per group shows whether the cost grows with the
// count or with its square.
// Usage: bench_projectsettings [rounds]   (the best of the rounds counts, default 3)

#include "../besttime.h"
#include "platform/inifile.h"
#include "project/files/projectsettings.h"
#include "project/model/project.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace zl;
using zl::bench::bestOf;

namespace {

// Every page in a group of its own.
Project projectOf(int groups) {
    Project project;
    project.Questions.Count = groups;
    project.Questions.fitPages();
    project.GroupCount = groups;
    project.Groups.resize(groups + 5);
    for (int i = 0; i < groups; ++i) {
        project.Questions.Pages[i + 1] =
            PageRecord{.Index = i + 1, .Name = QStringLiteral("Группа %1").arg(i), .Group = i};
        project.Groups[i] = QuestionGroup{.Color = 0x00C0FFEE,
                                          .Random = true,
                                          .Vis = 1,
                                          .Name = QStringLiteral("Группа %1").arg(i),
                                          .QParent = i + 1,
                                          .Count = 1};
    }
    return project;
}

void benchGroups(int groups, const QString& folder, int rounds) {
    const Project project = projectOf(groups);
    const QString path = folder + QStringLiteral("/config.ini");
    IniFile ini(path);
    const double write = bestOf(rounds, [&] { WriteProjectSettings(project, ini); });
    const double save = bestOf(rounds, [&] {
        if (!ini.save())
            qFatal("config.ini not saved: %s", qPrintable(ini.errorString()));
    });
    IniFile reread;
    const double parse = bestOf(rounds, [&] { reread = IniFile(path); });
    Project read;
    const double model = bestOf(rounds, [&] {
        if (!ReadProjectSettings(read, reread) || read.GroupCount != groups)
            qFatal("config.ini not read back");
    });
    const double total = write + save + parse + model;
    std::printf("%6d | %9.1f %9.1f %9.1f %9.1f | %9.1f ms | %6.2f us/group\n", groups, write, save,
                parse, model, total, total * 1000 / groups);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    QTemporaryDir folder;
    std::printf("groups |     write      save     parse      read |     total    | per group\n");
    for (const int groups : {1000, 5000, 20000, 50000})
        benchGroups(groups, folder.path(), rounds);
    return 0;
}
