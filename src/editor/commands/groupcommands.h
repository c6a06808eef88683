#pragma once

#include "testlogic/questiongroupsdialog.h"

#include <functional>

namespace zl {

class MainWindow;

// Opens the group dialog for the project of the main window. The dialog
// changes the project's groups and pages as the author works; once it is
// closed, by OK or otherwise, the page files follow, and the current page is
// shown again as its file now holds it. `prepare` lets a caller (a test) set
// the dialog up before it runs.
void editQuestionGroups(MainWindow& form,
                        const std::function<void(QuestionGroupsDialog&)>& prepare = nullptr);

} // namespace zl
