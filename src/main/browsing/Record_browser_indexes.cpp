#include "main/browsing/Record_browser_indexes.h"

namespace sheld {

namespace {

const QStringList BOOK_INDEXES = {QStringLiteral("Book number index"), QStringLiteral("Title index"),
                                  QStringLiteral("Author index"),      QStringLiteral("Registered on index"),
                                  QStringLiteral("Dewey index"),       QStringLiteral("Class index")};
const QStringList SUBSCRIBER_INDEXES = {QStringLiteral("SubscriberID index"), QStringLiteral("Name index"),
                                        QStringLiteral("Expires on index"), QStringLiteral("Registered on index")};
// Kept only by the tables of deregistered books and terminated subscriptions.
const QStringList DEREGISTRATION_INDEXES = {QStringLiteral("Deregistered on index"), QStringLiteral("Reason index")};

}  // namespace

const Record_browser_names BOOKS_BROWSER{QStringLiteral("Books"), QStringLiteral("Books"), BOOK_INDEXES};
const Record_browser_names DEREGISTERED_BOOKS_BROWSER{QStringLiteral("Deregistered Books"),
                                                      QStringLiteral("Deregistered books"),
                                                      BOOK_INDEXES + DEREGISTRATION_INDEXES};
const Record_browser_names SUBSCRIBERS_BROWSER{QStringLiteral("Subscribers"), QStringLiteral("Subscribers"),
                                               SUBSCRIBER_INDEXES};
const Record_browser_names TERMINATED_SUBSCRIPTIONS_BROWSER{QStringLiteral("Terminated subscriptions"),
                                                            QStringLiteral("Terminated subscribers"),
                                                            SUBSCRIBER_INDEXES + DEREGISTRATION_INDEXES};

}  // namespace sheld
