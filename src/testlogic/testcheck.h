#pragma once

#include <QList>
#include <QString>

namespace zl {

class Project;

// What the check of a test found: a fault that stops the test from working
// as the author meant it (an error) or one that most likely does (a
// warning), on a page and, where one is to blame, a component.
struct CheckFinding {
    enum class Weight { Error, Warning };
    Weight weight = Weight::Error;
    int page = 0;
    int section = -1; // the component's section in the page file, -1 for the page itself
    QString text;     // what is wrong and how to mend it, in the author's words

    bool operator==(const CheckFinding&) const = default;
};

// Checks the whole test as its page folders under `workingDirectory` and the
// project's tables hold it, with the player's own reading of the pages.
// Errors come first, then warnings, each in page order.
QList<CheckFinding> checkTest(const Project& project, const QString& workingDirectory);

bool hasErrors(const QList<CheckFinding>& findings);

} // namespace zl
