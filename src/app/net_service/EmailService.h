#pragma once

// Requests of the mail. Kinds: 1 system, 2 battle, 3 social; actions: 1 accept, 2 refuse.

#include "app/net_service/Request.h"

namespace qorble::EmailService {
using namespace req;

inline constexpr Request getEmails{MsgID::GET_EMAILS};
inline constexpr Request emailOperation{MsgID::EMAIL_OPERATION, args("emailId", "opType"),
                                        textOf("emailId"), number("type", "opType")};
// Every mail of the open tab's kind.
inline constexpr Request emailAllOperation{MsgID::EMAIL_ALLOPERATION, args("eType"),
                                           number("type", "eType")};
// The addressee's role id as given; emailId: the mail answered, 0 for none.
inline constexpr Request sendPrivateEmail{
    MsgID::EMAIL_PRIVATEEMAIL, args("friendId", "content", "emailId"), number("friendId"),
    text("content"), number("emailId").orElse(0)};

}  // namespace qorble::EmailService
