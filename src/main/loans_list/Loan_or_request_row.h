// One loan or request of a subscriber, and where each of the two kinds is kept: the loans and requests list and
// its date adjustment dialog find their row through it.
#pragma once

#include "platform/dao/recordset.h"

#include <QString>
#include <cstdint>

namespace sheld {

enum class Loans_or_requests { Loans, Requests };

// The list's mode text: exactly "Borrowed" selects the loans, any other text the requests.
inline const QString MODE_BORROWED = QStringLiteral("Borrowed");
inline const QString MODE_REQUESTED = QStringLiteral("Requested");
Loans_or_requests Kind_of_mode(const QString& mode);

// rsBooks_borrowed or rsBooks_requested.
dao::Recordset& Table_of(Loans_or_requests kind);
// The day the loan or request began: "Date borrowed" or "Date requested".
QString Start_date_field(Loans_or_requests kind);
// The day it ends: "Date due" or "expiry date".
QString End_date_field(Loans_or_requests kind);

// A book may be requested by several subscribers, so a row is told by its book and its subscriber together.
struct Loan_or_request_key {
    Loans_or_requests kind = Loans_or_requests::Loans;
    std::int32_t book_number = 0;
    QString subscriber_id;
};

// Makes the key's row the current row of its table (on its "Book number index"); false when no such row is
// left. Subscriber IDs match without regard to case.
bool Seek_loan_or_request(const Loan_or_request_key& key);

}  // namespace sheld
