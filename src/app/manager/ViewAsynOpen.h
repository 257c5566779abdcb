#pragma once

// Request-first opening (module `ViewAsynOpen`): the views that have nothing to show before
// the server has answered carry the request function that asks for their data. Opening such a
// view sends the request instead, and the view manager builds the view when the reply of that
// message id arrives (the view then gets the reply in OnNetMessage right after setData).
//
//   ViewAsynOpen::regAsynByFunc(ViewConst::WORKINSIDE_VIEW(), WorkService::getWorkInfo.function(),
//                               Value(slot));
//   ViewAsynOpen::unRegAsyn(ViewConst::WORKINSIDE_VIEW());   // opens at once again
//
// init makes the 26 registrations of the client once per start (after the request services,
// before the page states).

#include "app/const/ViewConst.h"
#include "platform/Value.h"

namespace qorble::ViewAsynOpen {

// The entry's request function and its default arguments (nothing, one value or a list).
void regAsynByFunc(const ViewEntryPtr& entry, platform::Function netFunc,
                   const platform::Value& netFuncParams = {});
// Clears both: the entry opens at once.
void unRegAsyn(const ViewEntryPtr& entry);
// The registrations made at start.
void init();

}  // namespace qorble::ViewAsynOpen
