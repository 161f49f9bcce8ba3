#pragma once
// Stored queries: kept in a catalogue table of their database file.
#include "platform/dao/recordset.h"

namespace dao {

struct QueryDefData;
struct DatabaseImpl;

class Parameter {
public:
    Parameter(std::shared_ptr<QueryDefData> query, QString name) : query_(std::move(query)), name_(std::move(name)) {}
    QString Name() const { return name_; }
    QVariant Value() const;
    void SetValue(const QVariant& value);

private:
    std::shared_ptr<QueryDefData> query_;
    QString name_;
};

class QueryDef {
public:
    QueryDef();
    QString Name() const;
    QString SQL() const;
    void SetSQL(const QString& sql);   // stored in the file at once
    Parameter Parameters(const QString& name);  // any case; ItemNotFound when the text declares no such parameter
    Recordset OpenRecordset(RecordsetType type = dbOpenDynaset);
    void Execute();
    void Close() {}

    explicit QueryDef(std::shared_ptr<QueryDefData> data) : data_(std::move(data)) {}

private:
    std::shared_ptr<QueryDefData> data_;
};

}  // namespace dao
