#pragma once

namespace zl {

class MainWindow;

// The question asked of each project left by a crash.
inline constexpr char16_t kRecoveryQuestion[] =
    u"Редактор был закрыт аварийно. Восстановить несохранённый проект?";

// Offers the projects that editors which no longer run left in the user's
// temporary folder, the most recent first, one question each. The first the
// author takes becomes the open project, under the file name its editor
// had, showing the page written last and counted as changed; the later
// ones wait for the next start. Each one refused is deleted. Returns
// whether a project was taken.
bool offerCrashedProjects(MainWindow& form);

} // namespace zl
