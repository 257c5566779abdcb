/*
 * Matches answers to requests through pending_, which holds the round of each request in send
 * order: askNext pushes at the back, take pops the front.
 */
#include "app/views/common/PagedList.h"

#include <utility>

namespace qorble {

using platform::Value;

PagedList::PagedList(std::int64_t msgId, Ask ask) : msgId_(msgId), ask_(std::move(ask)) {}

void PagedList::restart() {
    ++round_;
    nextPage_ = 1;
    filled_ = false;
    askNext();
}

void PagedList::askNext() {
    // Looks at the newest entry only: after restart the back belongs to an older round, so page 1
    // is asked though older answers are due.
    if (!pending_.empty() && pending_.back() == round_) return;
    pending_.push_back(round_);
    if (ask_) ask_(nextPage_++);
}

PagedList::Answer PagedList::answer(const Value& msgId, const Value& msgFlag) {
    if (msgId.toNumber() != static_cast<double>(msgId_)) return Answer::None;
    return take(msgFlag.toNumber() == 1.0);
}

PagedList::Answer PagedList::refused(const platform::Args& args) {
    if (args.empty() || args[0].toNumber() != static_cast<double>(msgId_)) return Answer::None;
    return take(false);
}

PagedList::Answer PagedList::take(bool accepted) {
    if (pending_.empty()) return Answer::None;
    const int round = pending_.front();
    pending_.pop_front();
    if (round != round_) return Answer::Stale;
    if (!accepted) {
        // askNext had already moved nextPage_ on.
        --nextPage_;  // the same page is asked again next time
        return Answer::Refused;
    }
    return std::exchange(filled_, true) ? Answer::NextPage : Answer::FirstPage;
}

}  // namespace qorble
