// One match of a search result as its page shows it: the row of its book or subscriber, read from the main
// database when the page is shown, so that a result need keep no more than the keys of its rows. A book's match
// carries, beside the catalogue's fields, "Out to", "Date borrowed" and "Date due" of its loan and "Requested by",
// "Date requested" and "Expiry Date" of its request (no value where there is none), as a search's book rows do.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace dao {
class Recordset;
}

namespace sheld {

inline const QString OUT_TO = QStringLiteral("Out to");
inline const QString REQUESTED_BY = QStringLiteral("Requested by");

class Search_match {
public:
    // None when no book or subscriber has the key any more (deleted since the search).
    static std::optional<Search_match> Of_book(std::int32_t book_number);
    static std::optional<Search_match> Of_subscriber(const QString& subscriber_id);

    // The value of a field (named in any case); ItemNotFound for a field the match lacks.
    QVariant Value(const QString& field) const;

private:
    void Take_fields(const dao::Recordset& row);
    void Set(const QString& field, const QVariant& value);

    QHash<QString, QVariant> fields_;   // by upper-cased name
};

}  // namespace sheld
