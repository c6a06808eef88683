/*
 * Reduces the test settings to what may be stored. The final page and the question count come
 * either as arguments or from the project.
 */
#include "project/model/testparameterrules.h"

#include "project/model/pagekinds.h"
#include "project/model/project.h"

namespace zl {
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
    // A nonzero finalPage result counts as having a final page.
    return storableTestParameters(project.Parameters, finalPage(project) != 0,
                                  questionCount(project));
}

} // namespace zl
