#include "platform/dao/forward_rows.h"

namespace dao {

namespace {
// Each stretch is as long as all the rows before it, so reading a result of n rows runs its statement
// about log2(n / 100) times.
constexpr qsizetype kFirstRows = 100;
}

ForwardRows::ForwardRows(WorkspaceImpl* workspace, jet::Translation text, ParameterValues values, Statement& statement,
                         QList<std::shared_ptr<FieldData>> fields)
    : workspace_(workspace), text_(std::move(text)), values_(std::move(values)), fields_(std::move(fields)) {
    for (const auto& field : std::as_const(fields_)) readTypes_ << field->type;
    ReadFrom(statement, kFirstRows);
    for (qsizetype c = 0; c < fields_.size(); ++c) {
        FieldData& field = *fields_[c];
        if (field.type != 0) continue;
        field.type = dbText;
        for (const RowData& row : std::as_const(rows_)) {
            if (row.values[c].isNull()) continue;
            field.type = TypeOfStorage(row.values[c]);
            break;
        }
        field.size = field.type == dbText ? 255 : field.type == dbLong ? 4 : 8;
    }
}

void ForwardRows::ReadFrom(Statement& statement, qsizetype count) {
    for (qsizetype read = 0; read < count; ++read) {
        if (!statement.Step()) {
            complete_ = true;
            return;
        }
        RowData row;
        row.rowid = rows_.size() + 1;
        row.values.reserve(readTypes_.size());
        for (qsizetype c = 0; c < readTypes_.size(); ++c) row.values << ReadValue(statement.get(), int(c), readTypes_[c]);
        rows_ << std::move(row);
    }
}

void ForwardRows::ReadFurther(qsizetype position) {
    Statement statement = PrepareStatement(workspace_, text_.sql, text_, values_);
    for (qsizetype passed = 0; passed < rows_.size(); ++passed) {
        if (!statement.Step()) {   // the result shrank since: what was read stays
            complete_ = true;
            return;
        }
    }
    ReadFrom(statement, std::max({position + 1 - rows_.size(), rows_.size(), kFirstRows}));
}

bool ForwardRows::Has(qsizetype position) {
    if (position < 0) return false;
    if (position >= rows_.size() && !complete_) ReadFurther(position);
    return position < rows_.size();
}

qsizetype ForwardRows::Size() {
    while (!complete_) ReadFurther(rows_.size());
    return rows_.size();
}

qsizetype ForwardRows::Count() {
    if (complete_) return rows_.size();
    if (!counted_) {
        Statement statement = PrepareStatement(workspace_, text_.sql, text_, values_);
        qsizetype count = 0;
        while (statement.Step()) ++count;
        counted_ = count;
    }
    return *counted_;
}

}  // namespace dao
