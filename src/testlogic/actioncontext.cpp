/*
 * Derives the sounds folder from the working directory alone.
 */
#include "testlogic/actioncontext.h"

#include "project/files/soundimport.h"

namespace zl {

QString ActionContext::soundsFolder() const {
    return zl::soundsFolder(workingDirectory);
}

} // namespace zl
