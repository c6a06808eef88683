/*
 * Counts the test's questions and checks for a final page, then uses both to reduce the settings
 * to what may be stored. A page is a question unless it is the start page, the final page or a
 * description. Grouped pages count once per group.
 */
#include "project/testparameterrules.h"

#include "project/project.h"

#include <QSet>

namespace zl {
namespace {

constexpr int kStartAnchor = 1;
constexpr int kFinalAnchor = -1;

bool isQuestion(const TPartOfMyQuestion& page) {
    // Anchor 1 and -1 mark the start and final pages.
    return page.Anchor != kStartAnchor && page.Anchor != kFinalAnchor && !page.Explanation;
}

} // namespace

bool hasFinalPage(const Project& project) {
    const TMyQuestion& questions = project.Questions;
    // Last names the final page; any value outside 1 to Count means there is none.
    return questions.Last >= 1 && questions.Last <= questions.Count;
}

// A group is counted where its first question stands, as the test maximum
// counts it, so that a limit means the same number in both.
int questionCount(const Project& project) {
    const TMyQuestion& questions = project.Questions;
    QSet<int> groupsCounted;
    int count = 0;
    for (int p = 1; p <= questions.Count; ++p) {
        const TPartOfMyQuestion& page = questions.Pages[p];
        if (!isQuestion(page))
            continue;
        if (!page.hasGroup()) {
            ++count;
            continue;
        }
        // Page 1 as start, page 2 ungrouped, pages 3 and 4 in group 0 and page 5 as final give a
        // count of 2.
        if (!groupsCounted.contains(page.Group)) {
            groupsCounted.insert(page.Group);
            ++count;
        }
    }
    return count;
}

TestParameters storableTestParameters(TestParameters parameters, bool finalPage, int questions) {
    if (!finalPage)
        parameters.TestTimeCheck = false;
    if (questions < 1)
        parameters.LimitQCheck = false;
    if (parameters.LimitQCheck)
        parameters.LimitQ = qMax(1, parameters.LimitQ);
    return parameters;
}

TestParameters storableTestParameters(const Project& project) {
    return storableTestParameters(project.Parameters, hasFinalPage(project),
                                  questionCount(project));
}

} // namespace zl
