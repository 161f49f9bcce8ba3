// Test fixture of the circulation desk and its neighbours: a new installation with the main program's shared
// state open as its start-up opens it, user 1 logged in with every right, the display formats loaded, message
// boxes scripted, the end of the program turned into os::ProgramEnded and each trapped step one transaction over
// both databases, for as long as the fixture lives. Helpers add books, subscribers, loans and requests and read
// the loans, requests and Main log back.
#pragma once

#include "Sample_rows.h"
#include "Test_installation.h"

#include "platform/ui/message_box.h"
#include "platform/vb/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

namespace sheld::testing {

struct Main_log_row {
    QDateTime date;
    QString subscriber_id;
    std::int16_t type = 0;
    std::int32_t book_number = 0;
    vb::Currency amount;
    std::optional<QDateTime> extra_date;   // none when the field is empty
};

// A row of Books borrowed table (date = Date borrowed, until = Date due) or of Books requested table (date = Date
// requested, until = expiry date).
struct Loan_or_request_row {
    QString subscriber_id;
    std::int32_t book_number = 0;
    QDateTime date;
    QDateTime until;

    friend bool operator==(const Loan_or_request_row&, const Loan_or_request_row&) = default;
};

class Circulation_fixture {
public:
    Circulation_fixture();
    ~Circulation_fixture();
    Circulation_fixture(const Circulation_fixture&) = delete;
    Circulation_fixture& operator=(const Circulation_fixture&) = delete;

    const Installation& Files() const { return installation_; }
    ui::testing::ScriptedBoxes& Boxes() { return *boxes_; }

    // Changes (or adds) a row of the settings store.
    void Set_setting(const QString& key, const QString& value);

    // A registered book; optional texts are "(none)", registered today. The loan period is "MMDD".
    void Add_book(std::int32_t number, const QString& title = QStringLiteral("Tides"),
                  const QString& author = QStringLiteral("Phiri"), std::int16_t fee = 0, bool loanable = true,
                  const QString& loan_period = QStringLiteral("0000"));
    // A deregistered book, deregistered today.
    void Add_deregistered_book(std::int32_t number, const QString& title = QStringLiteral("Tides"),
                               const QString& author = QStringLiteral("Phiri"));
    // A current subscription; optional texts are "(none)", registered today.
    void Add_subscriber(const QString& id, const QString& title = QStringLiteral("Mr"),
                        const QString& initials = QStringLiteral("K"), const QString& surname = QStringLiteral("Banda"),
                        const QDateTime& expiry = Days_from_today(365), std::int16_t borrowing_limit = 5,
                        std::int16_t fee = 0, const QString& loan_period = QStringLiteral("0000"));
    void Add_loan(std::int32_t book, const QString& id, const QDateTime& date_borrowed, const QDateTime& date_due);
    void Add_request(std::int32_t book, const QString& id, const QDateTime& date_requested,
                     const QDateTime& expiry_date);

    // Every row, read afresh from the file: loans and requests in book number order, the Main log in the order
    // written.
    QList<Loan_or_request_row> Loans() const;
    QList<Loan_or_request_row> Requests() const;
    QList<Main_log_row> Main_log_rows() const;

private:
    QTemporaryDir folder_;
    Installation installation_;
    std::optional<ui::testing::ScriptedBoxes> boxes_;
};

}  // namespace sheld::testing
