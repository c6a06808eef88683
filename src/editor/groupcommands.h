#pragma once

#include "testlogic/groupform.h"

namespace zl {

class TForm1;

// Opens the group dialog for the project of the main window. On OK the
// groups and pages it left go into the project and into the page files,
// and the current page is shown again as its files now hold it. `prepare`
// lets a caller (a test) set the dialog up before it runs.
void editQuestionGroups(TForm1& form, const std::function<void(TFormGroup&)>& prepare = nullptr);

} // namespace zl
