// Statements typed by users (report writer, SQL console): the Jet forms are translated as for any statement,
// but only one SELECT that reads runs, and its rows cannot be changed through the recordset.
#include "platform/dao/database.h"

#include "platform/dao/dynaset.h"
#include "platform/dao/error.h"
#include "platform/dao/statement_execution.h"
#include "platform/dao/user_statement_guard.h"

namespace dao {

Recordset Database::OpenUserStatement(const QString& jetSql) {
    if (!impl_) Raise(catalogue::ObjectInvalid);
    impl_->CheckOpen();
    jet::RefuseActionStatement(jetSql);
    QString missingTable;
    const jet::Translation text = Translate(*impl_, jetSql, &missingTable);
    if (text.kind != jet::Translation::Kind::Select)
        Raise(text.kind == jet::Translation::Kind::SelectInto ? catalogue::OnlyReadingNoInto : catalogue::OnlyReading);
    if (!missingTable.isEmpty()) Raise(catalogue::TableNotFound, missingTable);
    // The translator passes on names it does not know (functions among them): SQLite's verdict on the
    // translated text is what counts.
    impl_->workspace->AssertOwnerThread();
    jet::CheckUserStatement(impl_->workspace->db, text.sql);
    auto rows = std::make_shared<Dynaset>(impl_, QString(), text, ParameterValues{}, Dynaset::ComputedDates::AsDates,
                                          Dynaset::Counting::AtOpen);
    rows->updatable = false;
    return Recordset(rows);
}

}  // namespace dao
