/*
 * Builds the answer-key text that goes beside each answer, and lists the project's pages for
 * export, each with its number, its folder and its tab caption.
 */
#include "output/exportoptions.h"

#include "project/files/pagefolders.h"
#include "project/model/project.h"

#include <QStringList>

namespace zl {

// Parts are joined by single spaces in the order points, place, check mark; for example, points
// and order on a numbered page give "3 б. №2", and a selective page's answer worth 0 points never
// gets the mark.
QString answerKeyText(const ExportOptions& options, AnswerKind kind, const AnswerFact& answer) {
    QStringList parts;
    if (options.answerPoints)
        parts.append(QStringLiteral("%1 б.").arg(answer.balls));
    if (options.answerOrder && kind == AnswerKind::Numbered)
        parts.append(QStringLiteral("№%1").arg(answer.sequence));
    if (options.answerSelection && kind == AnswerKind::Checked && answer.balls > 0)
        parts.append(QString(QChar(0x2714)));
    return parts.join(QLatin1Char(' '));
}

QList<ExportPage> exportPagesOf(const Project& project, const QString& workingDirectory) {
    const PageFolders folders(workingDirectory);
    QList<ExportPage> pages;
    // Pages run from 1 to the question count, so a project without questions gives an empty list.
    for (int page = 1; page <= project.Questions.Count; ++page)
        pages.append({page, folders.folderOf(page), project.tabCaption(page)});
    return pages;
}

} // namespace zl
