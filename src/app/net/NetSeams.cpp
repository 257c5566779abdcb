/*
 * Hands out the current runtime's own set of tutorial hooks.
 */
#include "app/net/NetSeams.h"

#include "app/Runtime.h"

namespace qorble::net {

NetSeams& seams() { return Runtime::current().slot<NetSeams>(); }

}  // namespace qorble::net
