/*
 * Queries one subscriber's loans or requests and, when there are rows, shows them in a modal list
 * window. The two public functions supply the statement, mode and captions, and Open_list does the
 * rest, leaving the rows in the shared rsQuery_result. False means either that the query failed or
 * that it found nothing.
 */
#include "main/loans_list/Open_loans_or_requests_list.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/loans_list/frmBooks_borrowed_or_requested.h"

#include "platform/ui/caption_width.h"
#include "platform/ui/error_trap.h"
#include "platform/vb/string_functions.h"

#include <QLabel>

namespace sheld {

namespace {

struct List_opening {
    QString statement;
    QString subscriber_id;  // the parameter's value
    QString mode;
    QString caption;
    QString right_heading;
};

bool Open_list(QWidget* parent, const List_opening& opening)
{
    bool has_rows = false;
    if (!ui::Trap([&] {
            // Stored before the query runs, so it holds this statement even when the query then
            // fails.
            strLast_SQL = opening.statement;
            qdQuery_obj.SetSQL(opening.statement);
            qdQuery_obj.Parameters(schema::parameters::SUBSCRIBER_IDNUM).SetValue(opening.subscriber_id);
            rsQuery_result = qdQuery_obj.OpenRecordset();
            // By DAO's rules the count of a newly opened query result covers the rows reached so
            // far: enough to tell empty from not empty, but complete only after MoveLast, which
            // would fail on an empty result.
            has_rows = rsQuery_result.RecordCount() > 0;
            if (has_rows)
                rsQuery_result.MoveLast();
        }))
        return false;
    if (!has_rows)
        return false;

    // Shown with no transaction open, as the list waits for the user.
    frmBooks_borrowed_or_requested list(parent);
    // The tag, caption and headings have to be set before exec(), which returns only when the list
    // closes.
    list.SetTag(opening.mode);
    list.setWindowTitle(opening.caption);
    // The width is worked out from the window, so its caption has to be set first.
    list.setMinimumWidth(ui::Width_for_caption(&list));
    list.Label1->setText(QStringLiteral("Book number"));
    list.Label2->setText(opening.right_heading);
    list.exec();
    return true;
}

}  // namespace

bool Show_books_borrowed(QWidget* parent, const QString& subscriber_id, const QString& name)
{
    // The trimmed ID goes to the query as a parameter value, so a quote in it cannot break the
    // statement. The caption shows the ID as it was given.
    return Open_list(parent, {QStringLiteral("PARAMETERS [Subscriber IDnum] Text; "
                                             "SELECT * FROM [Books borrowed table] "
                                             "WHERE [Subscriber ID] = [Subscriber IDnum];"),
                              vb::Trim(subscriber_id), MODE_BORROWED,
                              QStringLiteral("Books Borrowed : ID ") + subscriber_id + QStringLiteral(" - ") + name,
                              QStringLiteral("Due on")});
}

bool Show_books_requested(QWidget* parent, const QString& subscriber_id)
{
    // The parameter's name differs from the field's, so the condition compares the field with the
    // value passed in and not with itself.
    return Open_list(parent, {QStringLiteral("PARAMETERS [Subscriber IDnum] Text; "
                                             "SELECT * FROM [Books requested table] "
                                             "WHERE [Subscriber ID] = [Subscriber IDnum];"),
                              subscriber_id, MODE_REQUESTED, QStringLiteral("Books Requested : ID ") + subscriber_id,
                              QStringLiteral("Expires")});
}

}  // namespace sheld
