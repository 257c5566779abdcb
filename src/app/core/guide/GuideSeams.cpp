/*
 * Forwards two questions to functions held per runtime and answers false while the function asked
 * for is still empty.
 */
#include "app/core/guide/GuideSeams.h"

#include "app/Runtime.h"

namespace qorble::guide {

GuideSeams& seams() { return Runtime::current().slot<GuideSeams>(); }

bool startGuideByGoto(const platform::Value& gotoId) {
    auto& start = seams().startGuideByGoto;
    return start && start(gotoId);
}

bool isGuideOver() {
    auto& over = seams().isGuideOver;
    return over && over();
}

}  // namespace qorble::guide
