/*
 * Defines the four constants that tell the sort and locate dialogs which table name to show and
 * which indexes to offer. Books and subscribers each have a base list, and the browsers of removed
 * records append the same two deregistration indexes to it. The constants are initialised from top
 * to bottom, so the lists must stay above the sums that use them.
 */
#include "main/browsing/Record_browser_indexes.h"

#include "Schema_names.h"

namespace sheld {

namespace {

const QStringList BOOK_INDEXES = {schema::books::BOOK_NUMBER_INDEX,   schema::books::TITLE_INDEX,
                                  schema::books::AUTHOR_INDEX,        schema::books::REGISTERED_ON_INDEX,
                                  schema::books::DEWEY_INDEX,         schema::books::CLASS_INDEX};
const QStringList SUBSCRIBER_INDEXES = {schema::subscribers::SUBSCRIBER_ID_INDEX, schema::subscribers::NAME_INDEX,
                                        schema::subscribers::EXPIRES_ON_INDEX,
                                        schema::subscribers::REGISTERED_ON_INDEX};
// Kept only by the tables of deregistered books and terminated subscriptions.
const QStringList DEREGISTRATION_INDEXES = {schema::terminated_subscriptions::DEREGISTERED_ON_INDEX,
                                            schema::terminated_subscriptions::REASON_INDEX};

}  // namespace

const Record_browser_names BOOKS_BROWSER{QStringLiteral("Books"), QStringLiteral("Books"), BOOK_INDEXES};
// The sum keeps the six book indexes first and adds two, so eight are listed. The added names come
// from the terminated subscriptions schema, so both tables must name these indexes alike.
const Record_browser_names DEREGISTERED_BOOKS_BROWSER{QStringLiteral("Deregistered Books"),
                                                      QStringLiteral("Deregistered books"),
                                                      BOOK_INDEXES + DEREGISTRATION_INDEXES};
const Record_browser_names SUBSCRIBERS_BROWSER{QStringLiteral("Subscribers"), QStringLiteral("Subscribers"),
                                               SUBSCRIBER_INDEXES};
const Record_browser_names TERMINATED_SUBSCRIPTIONS_BROWSER{QStringLiteral("Terminated subscriptions"),
                                                            QStringLiteral("Terminated subscribers"),
                                                            SUBSCRIBER_INDEXES + DEREGISTRATION_INDEXES};

}  // namespace sheld
