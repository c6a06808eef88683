/*
 * Checks a saved test page by page for faults the player would run into, and returns them as
 * findings. TestChecker reads every page once in its constructor, the header page 0 only when its
 * page file exists, then run passes each page through five checks in a fixed order. Every check
 * appends to the one shared findings list, with the page prefix added by add. Errors are then
 * moved ahead of warnings by a stable sort, so each weight keeps page order. checkTest makes a
 * checker, runs it once and drops it.
 */
#include "testlogic/testcheck.h"

#include "components/labels/textlabel.h"
#include "components/roles/universalbutton.h"
#include "player/attempt/judge.h"
#include "player/attempt/pagefacts.h"
#include "player/attempt/sequence.h"
#include "project/files/pagefolders.h"
#include "project/model/actionmodel.h"
#include "project/model/project.h"

#include <QFileInfo>
#include <algorithm>

namespace zl {
namespace {

using Weight = CheckFinding::Weight;

// simplified() turns line breaks and runs of spaces into single spaces, so a multi-line caption
// stays on one line of the finding.
QString quoted(const QString& text) {
    return QStringLiteral("«") + text.simplified() + QStringLiteral("»");
}

// Page 0 is the header page, which the finding names by its role rather than by a number.
QString pagePrefix(int page) {
    return page == 0 ? QStringLiteral("Колонтитул: ") : QStringLiteral("Страница %1: ").arg(page);
}

// An action list of a page and the words that name its owner in a finding.
struct OwnedList {
    // Points into the page facts or into the page list the caller builds, so it is valid only
    // while those live.
    const ActionList* list;
    // -1 marks lists that belong to the page itself rather than to a component.
    int section;
    QString owner; // "ответа «Лион»", "таймера", …
};

// Answers, timers and buttons come first, in facts order, then the page's right, wrong and own
// lists. The result holds pointers into `facts` and `pageList`, so both must outlive it.
QList<OwnedList> actionListsOf(const PlayerPageFacts& facts, const ActionList& pageList) {
    QList<OwnedList> lists;
    for (const AnswerFact& answer : facts.answers)
        lists.append(
            {&answer.actions, answer.section, QStringLiteral("ответа ") + quoted(answer.caption)});
    for (const ListOwnerFact& timer : facts.timers)
        lists.append({&timer.actions, timer.section, QStringLiteral("таймера")});
    for (const ListOwnerFact& button : facts.buttons)
        lists.append({&button.actions, button.section, QStringLiteral("кнопки")});
    lists.append({&facts.rightList, -1, QStringLiteral("правильного ответа страницы")});
    lists.append({&facts.wrongList, -1, QStringLiteral("неправильного ответа страницы")});
    lists.append({&pageList, -1, QStringLiteral("страницы")});
    return lists;
}

// One page's facts and components, read as the player reads them.
struct CheckedPage {
    int page = 0;
    LoadedPage loaded;
};

class TestChecker {
public:
    TestChecker(const Project& project, const QString& workingDirectory)
        : m_project(project), m_roles(pageRolesOf(project)) {
        const PageFolders folders(workingDirectory);
        const int count = project.Questions.Count;
        // Pages run from 0 to Questions.Count inclusive, so m_pages holds page numbers matching
        // the indexes of Questions.Pages.
        for (int page = 0; page <= count; ++page) {
            if (page == 0 && !QFileInfo(folders.pageFileOf(0)).isFile())
                continue;
            m_pages.push_back({page, loadPage(folders.folderOf(page), page)});
        }
    }

    // Each check appends in page order, and the checks run in the same order on every page.
    QList<CheckFinding> run() {
        for (const CheckedPage& page : m_pages) {
            checkJumps(page);
            checkGrades(page);
            checkScoring(page);
            checkTimers(page);
            checkEmpty(page);
        }
        // The comparator is true only for an error before a warning, so errors move ahead of
        // warnings and the stable sort keeps the page order inside each weight.
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const CheckFinding& a, const CheckFinding& b) {
                             return a.weight == Weight::Error && b.weight == Weight::Warning;
                         });
        return m_findings;
    }

private:
    void add(Weight weight, int page, int section, const QString& text) {
        m_findings.append({weight, page, section, pagePrefix(page) + text});
    }

    // Excludes the header, the start and final pages and description pages; only the remaining
    // pages earn points toward the test maximum.
    bool isQuestionPage(int page) const {
        return page != 0 && page != m_roles.start && page != m_roles.final &&
               !PageRoles::description(m_project, page);
    }

    qint64 maximumOf(const CheckedPage& page) const {
        return pageMaximum(page.loaded.facts, m_project.Questions.Pages[page.page]);
    }

    // The most a respondent can score: every page outside the groups, and
    // of each group the best of the pages it shows.
    qint64 testMaximum() const {
        qint64 total = 0;
        QMap<int, QList<qint64>> byGroup;
        for (const CheckedPage& page : m_pages) {
            if (!isQuestionPage(page.page))
                continue;
            const PageRecord& record = m_project.Questions.Pages[page.page];
            if (record.hasGroup())
                byGroup[record.Group].append(maximumOf(page));
            else
                total += maximumOf(page);
        }
        for (auto group = byGroup.begin(); group != byGroup.end(); ++group) {
            QList<qint64>& maxima = group.value();
            std::sort(maxima.begin(), maxima.end(), std::greater<>());
            // Vis is clamped to at least one page and at most the pages the group holds. Example:
            // maxima 2, 5, 3 sort to 5, 3, 2; Vis 2 adds 8, Vis 0 adds 5, Vis 10 adds all 10.
            const int shown =
                std::clamp(m_project.Groups.value(group.key()).Vis, 1, int(maxima.size()));
            for (int i = 0; i < shown; ++i)
                total += maxima[i];
        }
        return total;
    }

    void checkJumps(const CheckedPage& page) {
        const PlayerPageFacts& facts = page.loaded.facts;
        // The page actions are copied into an ActionList so they can be checked like any other
        // list in actionListsOf.
        ActionList pageList;
        pageList.actions = facts.pageActions.actions;
        pageList.tag = facts.pageActions.tag;
        const int count = m_project.Questions.Count;
        for (const OwnedList& owned : actionListsOf(facts, pageList)) {
            const int target = owned.list->tag;
            // A list is flagged only when it holds a go-to action and its target lies outside
            // 1..Questions.Count. Example: with 10 pages, tag 12 names a missing page 12, and tag
            // 0 a jump with no page.
            if (!holdsGoto(owned.list->actions) || (target >= 1 && target <= count))
                continue;
            const QString where =
                target >= 1
                    ? QStringLiteral("переход к странице %1, которой нет в тесте").arg(target)
                    : QStringLiteral("переход без страницы, к которой он ведёт");
            add(Weight::Error, page.page, owned.section,
                where + QStringLiteral(". Выберите другую страницу в «Действиях» ") + owned.owner +
                    QStringLiteral("."));
        }
    }

    void checkGrades(const CheckedPage& page) {
        // Only the final page is checked, and the header page is never checked even when the final
        // role holds 0.
        if (page.page == 0 || page.page != m_roles.final)
            return;
        // Computed once for the whole final page and shared by every condition on it.
        const qint64 maximum = testMaximum();
        const LoadedPage& loaded = page.loaded;
        for (size_t i = 0; i < loaded.components.size(); ++i) {
            const Component* component = loaded.components[i].get();
            QString owner;
            const ScoreCondition* condition = nullptr;
            if (const auto* label = qobject_cast<const TTextLabel*>(component)) {
                owner = QStringLiteral("надписи ") + quoted(label->caption());
                condition = &label->scoreCondition();
            } else if (const auto* button = qobject_cast<const TUniversalButton*>(component)) {
                owner = QStringLiteral("кнопки ") + quoted(button->caption());
                condition = &button->scoreCondition();
            }
            if (condition)
                checkGrade(page.page, loaded.sections[qsizetype(i)], owner, *condition, maximum);
        }
    }

    void checkGrade(int page, int section, const QString& owner, const ScoreCondition& condition,
                    qint64 maximum) {
        QList<int> bounds{condition.condition1};
        if (condition.typeCondition == ScoreCondition::kBetween)
            bounds.append(condition.condition2);
        // Percent bounds must lie in 0..100, point bounds in 0..the test maximum. Example: maximum
        // 20 and a bound of 25 gives one error naming 25 points against 0..20.
        const qint64 highest = condition.percents ? 100 : maximum;
        for (int bound : bounds) {
            if (bound >= 0 && bound <= highest)
                continue;
            const QString unit =
                condition.percents
                    ? QStringLiteral("%1 %, а процент бывает только от 0 до 100").arg(bound)
                    : QStringLiteral("%1 баллах, а в тесте можно набрать от 0 до %2")
                          .arg(bound)
                          .arg(maximum);
            add(Weight::Error, page, section,
                QStringLiteral("условие ") + owner + QStringLiteral(" называет ") + unit +
                    QStringLiteral(". Исправьте границы в «Условии» ") + owner +
                    QStringLiteral("."));
            // Stops after the first bad bound, so a condition gives at most one finding even when
            // both of its bounds are out of range.
            return;
        }
    }

    void checkScoring(const CheckedPage& page) {
        // Warns only for question pages that take an answer yet can give no point at all.
        if (!isQuestionPage(page.page) || page.loaded.facts.kind == AnswerKind::None ||
            maximumOf(page) > 0)
            return;
        add(Weight::Warning, page.page, -1,
            QStringLiteral("за вопрос нельзя получить ни одного балла. Назначьте баллы "
                           "правильным ответам."));
    }

    void checkTimers(const CheckedPage& page) {
        for (const ListOwnerFact& timer : page.loaded.facts.timers) {
            // A time of zero or less counts as firing at once.
            if (timer.time <= 0)
                add(Weight::Warning, page.page, timer.section,
                    QStringLiteral("таймер на 0 секунд сработает сразу. Задайте время в "
                                   "«Настройке» таймера."));
        }
    }

    void checkEmpty(const CheckedPage& page) {
        // The header page may be empty without a warning.
        if (page.page != 0 && page.loaded.components.empty())
            add(Weight::Warning, page.page, -1,
                QStringLiteral("страница пуста. Добавьте на неё вопрос или удалите её."));
    }

    const Project& m_project;
    const PageRoles m_roles;
    std::vector<CheckedPage> m_pages;
    QList<CheckFinding> m_findings;
};

} // namespace

QList<CheckFinding> checkTest(const Project& project, const QString& workingDirectory) {
    return TestChecker(project, workingDirectory).run();
}

// True when at least one finding is an error; warnings alone give false.
bool hasErrors(const QList<CheckFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const CheckFinding& finding) {
        return finding.weight == CheckFinding::Weight::Error;
    });
}

} // namespace zl
