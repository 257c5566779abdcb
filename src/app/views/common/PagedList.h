#pragma once

// The page bookkeeping of a list that one request message fills page by page (the guild list,
// the guild rankings). Pages are asked in order, one at a time, each once per round (a round is
// a search, a tab selection): the list appends pages as they come, so a page asked past one not
// yet here would put its rows in other rows' places. Answers come in send order, each for the
// oldest request still unanswered; one for an earlier round is dropped. A refusal is an answer
// too: it ends the wait for its page, so that the next page, search or tab is asked again.
//
//   PagedList m_pages{MsgID::GET_UNIONLIST, [this](int page) { ...send page... }};
//   m_pages.restart();                                   // a new round: asks page 1
//   m_list->setDataPagingInfo(10, [this](int) { m_pages.askNext(); });
//   switch (m_pages.answer(msgId, msgFlag)) { ... }      // in OnNetMessage
//   listenGlobalEvent(NetEvent::kRequestRefused, "OnListRefused");   // -> m_pages.refused(args)

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/Value.h"

namespace qorble {

class PagedList {
  public:
    using Ask = std::function<void(int page)>;

    PagedList(std::int64_t msgId, Ask ask);

    // What an answer of the message means for the list.
    enum class Answer {
        None,       // not this list's message, or no request of it is on its way
        Stale,      // for an earlier round: dropped
        Refused,    // the page will not come; the wait for it is over
        FirstPage,  // the round's first page: the list is filled anew
        NextPage,   // a later page: appended
    };

    // A new round from page 1, which is asked at once.
    void restart();
    // The list's loader: asks the round's next page unless one is on its way.
    void askNext();
    // A reply of any message that reached the screen, with its flag.
    Answer answer(const platform::Value& msgId, const platform::Value& msgFlag);
    // The refusal event's arguments {msgId, data}.
    Answer refused(const platform::Args& args);

    // The round has its first page.
    bool filled() const { return filled_; }

  private:
    Answer take(bool accepted);

    std::int64_t msgId_;
    Ask ask_;
    int round_ = 0;
    std::deque<int> pending_;  // the round of each request on its way, in send order
    int nextPage_ = 1;
    bool filled_ = false;
};

}  // namespace qorble
