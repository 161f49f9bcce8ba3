#pragma once
// The rows of a result without row ids (aggregates, DISTINCT, UNION, joins): read forward only as far as the
// dynaset is moved, each further stretch by running the statement again and passing over the rows already
// read, so no statement stays open between calls. Such rows cannot be read again by row id, so the rows read
// are kept, for moving back over them: memory grows with how far the result was moved, never at open.
#include "platform/dao/dynaset_rows.h"
#include "platform/dao/statement_execution.h"

namespace dao {

class ForwardRows : public DynasetRows {
public:
    // `statement` is the dynaset's statement, freshly prepared: its first rows are read here, and a field without
    // a declared type (an expression) takes the type of its first value among them.
    ForwardRows(WorkspaceImpl* workspace, jet::Translation text, ParameterValues values, Statement& statement,
                QList<std::shared_ptr<FieldData>> fields);

    bool Has(qsizetype position) override;
    qsizetype Size() override;
    qsizetype Count() override;
    std::optional<RowData> Read(qsizetype position, int) override { return rows_[position]; }
    // Row numbers from 1 serve as row ids (bookmarks).
    qsizetype PositionOf(qint64 rowid) override { return rowid >= 1 && Has(qsizetype(rowid - 1)) ? qsizetype(rowid - 1) : -1; }
    void Append(qint64) override {}   // read-only

private:
    void ReadFrom(Statement& statement, qsizetype count);   // appends up to `count` rows
    void ReadFurther(qsizetype position);   // reads at least as far as `position`, and a stretch beyond

    WorkspaceImpl* workspace_;
    jet::Translation text_;
    ParameterValues values_;
    QList<std::shared_ptr<FieldData>> fields_;
    QList<int> readTypes_;   // the declared types; 0 reads a value by its storage class
    QList<RowData> rows_;
    bool complete_ = false;
    std::optional<qsizetype> counted_;
};

}  // namespace dao
