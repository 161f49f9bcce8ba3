#include "platform/dao/table_cursor.h"

#include "platform/dao/error.h"
#include "platform/dao/sql_identifier.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace dao {

namespace {

constexpr int kLargestWindow = 512;

// The row id next to `rowid` against the direction of travel, so that the rows beyond it in the same key include
// the row itself (row ids are whole numbers); none at the end of their range.
std::optional<qint64> RowidJustBefore(qint64 rowid, bool forward) {
    if (rowid == (forward ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max())) return {};
    return forward ? rowid - 1 : rowid + 1;
}

}  // namespace

TableCursor::TableCursor(std::shared_ptr<DatabaseImpl> db, TableInfo table) : table_(std::move(table)) {
    database = std::move(db);
    name = table_.name;
    fields = table_.columns;
    QStringList columns;
    for (const auto& field : fields) columns << field->name;
    writer.emplace(database->workspace, table_.qualified, columns);
    updatable = !database->readOnly;
    fieldsRead_ = QList<bool>(fields.size(), false);
    SetIndex({});
    const QList<RowData> first = FetchEnd(true, 1);
    if (first.isEmpty()) {
        bof = eof = true;
    } else {
        LandOn(first.front());
    }
}

QByteArray TableCursor::ComponentTerm(int component) const {
    return component < keyColumns_.size() ? QuoteIdentifier(fields[keyColumns_[component]]->name) : QByteArray("rowid");
}

void TableCursor::SetIndex(const QString& indexName) {
    CheckOpen();
    // The index in use named as the table spells it, as a program that seeks row after row names it: nothing to do.
    if (index_ >= 0 && indexName == table_.indexes[index_].name) return;
    int index = -1;
    if (!indexName.isEmpty()) {
        index = table_.IndexOf(indexName);
        if (index < 0) Raise(catalogue::ItemNotFound);
    }
    // The order in use already: the current row keeps its place and its key.
    if (index == index_ && !selectList_.isEmpty()) return;
    index_ = index;
    keyColumns_.clear();
    if (index_ >= 0)
        for (const QString& column : table_.indexes[index_].columns) keyColumns_ << table_.ColumnOf(column);
    selectList_ = writer->SelectList();
    orderAscending_.clear();
    orderDescending_.clear();
    for (int c = 0; c <= keyColumns_.size(); ++c) {
        const QByteArray term = ComponentTerm(c);
        if (c < keyColumns_.size()) selectList_ += ", " + term;
        orderAscending_ += (c ? ", " : "") + term;
        orderDescending_ += (c ? ", " : "") + term + " DESC";
    }
    // A segment's shape: its equal components (up to every key column), its range and its direction.
    for (std::vector<CachedQuery>& queries : queries_) queries.assign(std::size_t(keyColumns_.size() + 1) * 16, {});
    windowPlaces_.clear();
    seekPlaces_.clear();
    rowidQuery_ = "SELECT " + selectList_ + " FROM " + table_.qualified + " WHERE rowid = ?";
    window_.clear();
    windowAt_ = -1;
    // The current row stays current; its key in the new order is read again.
    if (hasRow) {
        bool found = false;
        RowData row = ReadByRowid(current.rowid, &found);
        if (found) {
            current = row;
            currentPlaces_.clear();
        }
    } else if (deleted) {
        deleted = false;   // a deleted row has no place in the new order
    }
}

QString TableCursor::Index() const { return index_ < 0 ? QString() : table_.indexes[index_].name; }

const QList<int>& TableCursor::PlacesOf(Reading reading) const {
    static const QList<int> everyField;
    switch (reading) {
    case Reading::WindowFields: return windowPlaces_;
    case Reading::SeekFields: return seekPlaces_;
    case Reading::EveryField: break;
    }
    return everyField;
}

TableCursor::Reading TableCursor::ReadingOf(Reading partial) const {
    return PlacesOf(partial).isEmpty() ? Reading::EveryField : partial;
}

CachedQuery& TableCursor::Query(Segment segment, Reading reading) {
    const int shape = (segment.equalCount * 8 + int(segment.range)) * 2 + int(segment.descending);
    CachedQuery& query = queries_[std::size_t(reading)][std::size_t(shape)];
    if (!query.sql.isEmpty()) return query;
    QByteArray& sql = query.sql;
    QByteArray selectList = selectList_;
    const QList<int>& places = PlacesOf(reading);
    if (!places.isEmpty()) {
        selectList = "rowid";
        for (int field = 0; field < fields.size(); ++field)
            if (places[field] >= 0) selectList += ", " + QuoteIdentifier(fields[field]->name);
        for (int c = 0; c < keyColumns_.size(); ++c) selectList += ", " + ComponentTerm(c);
    }
    sql = "SELECT " + selectList + " FROM " + table_.qualified;
    QByteArray where;
    for (int c = 0; c < segment.equalCount; ++c) where += (c ? " AND " : "") + ComponentTerm(c) + " IS ?";
    const QByteArray rangeTerm = ComponentTerm(segment.equalCount);
    const char* join = segment.equalCount ? " AND " : "";
    switch (segment.range) {
    case Range::None: break;
    case Range::Greater: where += join + rangeTerm + " > ?"; break;
    case Range::Less: where += join + rangeTerm + " < ?"; break;
    case Range::IsNull: where += join + rangeTerm + " IS NULL"; break;
    case Range::NotNull: where += join + rangeTerm + " IS NOT NULL"; break;
    case Range::AtOrAfter: {
        QByteArray terms, values;
        for (int c = 0; c <= keyColumns_.size(); ++c) {
            terms += (c ? ", " : "") + ComponentTerm(c);
            values += c ? ", ?" : "?";
        }
        where += "(" + terms + ") >= (" + values + ")";
        break;
    }
    }
    if (!where.isEmpty()) sql += " WHERE " + where;
    sql += " ORDER BY " + (segment.descending ? orderDescending_ : orderAscending_) + " LIMIT ?";
    return query;
}

namespace {

// A key component as stored, bound by the next move's query. Where the field's value already is the stored
// one (text read as text, a whole number within int), it is shared instead of read a second time.
QVariant StoredKeyComponent(sqlite3_stmt* statement, int column, const QVariant& fieldValue, int fieldType) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_TEXT:
        if (fieldType == dbText) return fieldValue;
        break;
    case SQLITE_INTEGER:
        if ((fieldType == dbLong || fieldType == dbInteger) && fieldValue.typeId() == QMetaType::Int &&
            sqlite3_column_int64(statement, column) == fieldValue.toInt())
            return fieldValue;
        break;
    default: break;
    }
    return ReadValue(statement, column, 0);
}

}  // namespace

RowData TableCursor::ReadPositionedRow(sqlite3_stmt* statement, const QList<int>& places) const {
    // The row id aside, the fields read, then the key components: the statement's columns in their order.
    RowData row;
    row.rowid = sqlite3_column_int64(statement, 0);
    row.values.reserve(sqlite3_column_count(statement) - 1);
    int column = 1;
    for (int field = 0; field < fields.size(); ++field)
        if (places.isEmpty() || places[field] >= 0) row.values.emplaceBack(ReadValue(statement, column++, fields[field]->type));
    for (int c = 0; c < keyColumns_.size(); ++c, ++column) {
        const int field = keyColumns_[c];
        const QVariant& value = row.values.at(places.isEmpty() ? field : places[field]);
        row.values.emplaceBack(StoredKeyComponent(statement, column, value, fields[field]->type));
    }
    return row;
}

QList<RowData> TableCursor::Fetch(std::span<const QVariant> key, Segment segment, int limit, Reading reading) {
    Statement query = database->workspace->Prepare(Query(segment, reading));
    int position = 1;
    for (int c = 0; c < segment.equalCount; ++c) query.Bind(position++, key[std::size_t(c)]);
    if (segment.range == Range::Greater || segment.range == Range::Less) query.Bind(position++, key[std::size_t(segment.equalCount)]);
    if (segment.range == Range::AtOrAfter)
        for (const QVariant& component : key) query.Bind(position++, component);
    query.BindNumber(position, limit);
    QList<RowData> rows;
    if (limit > 1) rows.reserve(limit);   // a seek's one row needs no room made beforehand, when it finds none
    // The limit reached, the statement has no row left: it is reset without another step.
    const QList<int>& places = PlacesOf(reading);
    while (rows.size() < limit && query.Step()) rows << ReadPositionedRow(query.get(), places);
    return rows;
}

// Rows beyond a key in index order: those equal on all the key's components but the last and beyond it
// on the last, then those equal on one component fewer, and so on. Each piece is one index range, and
// Null sorts before every value as in the engine being replaced.
QList<RowData> TableCursor::FetchBeyond(std::span<const QVariant> key, int count, bool forward, int limit,
                                         Reading reading) {
    QList<RowData> rows;
    for (int c = count - 1; c >= 0 && rows.size() < limit; --c) {
        const bool isNull = key[std::size_t(c)].isNull();
        if (forward) {
            rows += Fetch(key, {c, isNull ? Range::NotNull : Range::Greater, false}, limit - int(rows.size()),
                          reading);
        } else if (!isNull) {
            rows += Fetch(key, {c, Range::Less, true}, limit - int(rows.size()), reading);
            if (c < keyColumns_.size() && rows.size() < limit)
                rows += Fetch(key, {c, Range::IsNull, true}, limit - int(rows.size()), reading);
        }
    }
    return rows;
}

QList<RowData> TableCursor::FetchFromRowLeft(bool forward, qint64 beforeLeft, int limit, Reading reading,
                                              bool* leftKept) {
    QVariantList position = PositionKey();
    const int keyCount = int(keyColumns_.size());
    // Forward from a key without Nulls, the rows at or after the row left in index order are one row-value range
    // (Null sorts first, so a row whose Null decides the comparison lies before it): one seek instead of two. The
    // row left is first there only where it still stands; one that another station moved on to the next key
    // looks the same, and is told apart by its key as stored.
    const bool keyHasNull =
        std::any_of(position.cbegin(), position.cend() - 1, [](const QVariant& component) { return component.isNull(); });
    if (forward && !keyHasNull) {
        QList<RowData> rows = Fetch({position.constData(), std::size_t(position.size())}, {0, Range::AtOrAfter, false},
                                    limit, reading);
        const auto sameKey = [&](const RowData& row) {
            for (int c = 0; c < keyCount; ++c)
                if (row.values.at(row.values.size() - keyCount + c) != position.at(c)) return false;
            return true;
        };
        *leftKept = !rows.isEmpty() && rows.front().rowid == current.rowid;
        if (!*leftKept || sameKey(rows.front())) return rows;
    }
    // The row left, where it still stands in the same key, and those after it in that key; then the rows beyond
    // the key.
    position.last() = beforeLeft;
    const std::span<const QVariant> key(position.constData(), std::size_t(position.size()));
    QList<RowData> rows = Fetch(key, {keyCount, forward ? Range::Greater : Range::Less, !forward}, limit, reading);
    *leftKept = !rows.isEmpty() && rows.front().rowid == current.rowid;
    if (rows.size() < limit) rows += FetchBeyond(key, keyCount, forward, limit - int(rows.size()), reading);
    return rows;
}

QList<RowData> TableCursor::FetchEnd(bool first, int limit) { return Fetch({}, {0, Range::None, !first}, limit); }

QVariantList TableCursor::PositionKey() const {
    QVariantList key = current.values.mid(current.values.size() - keyColumns_.size());
    key << current.rowid;
    return key;
}

RowData TableCursor::ReadByRowid(qint64 rowid, bool* found) {
    Statement query = database->workspace->Prepare(rowidQuery_);
    query.Bind(1, rowid);
    *found = query.Step();
    if (!*found) return {};
    return ReadPositionedRow(query.get());
}

void TableCursor::LandOn(const RowData& row, QList<int> places) {
    SetPosition(row);
    currentPlaces_ = std::move(places);
    noMatch = false;
}

void TableCursor::ChooseFields(Reading reading) {
    QList<int>& chosenPlaces = reading == Reading::SeekFields ? seekPlaces_ : windowPlaces_;
    const auto chosen = [this](int field) { return fieldsRead_.at(field) || keyColumns_.contains(field); };
    // Most often the same fields as last time: told without making anything (no places: every field).
    bool same = true;
    for (int field = 0; field < fields.size() && same; ++field)
        same = chosen(field) == (chosenPlaces.isEmpty() || chosenPlaces.at(field) >= 0);
    if (same) return;
    QList<int> places;
    bool everyField = true;
    for (int field = 0; field < fields.size(); ++field) everyField = everyField && chosen(field);
    if (!everyField) {
        int next = 0;
        for (int field = 0; field < fields.size(); ++field) places << (chosen(field) ? next++ : -1);
    }
    chosenPlaces = std::move(places);
    std::vector<CachedQuery>& queries = queries_[std::size_t(reading)];
    queries.assign(queries.size(), {});
}

int TableCursor::PlaceOf(int column) {
    fieldsRead_[column] = true;
    if (currentPlaces_.isEmpty()) return column;
    if (currentPlaces_[column] >= 0) return currentPlaces_[column];
    ReadRestOfCurrentRow();
    // The walk reads this field from here on: the rows of the window beyond this one are read again with it.
    if (windowAt_ >= 0) {
        window_.resize(windowAt_ + 1);
        windowComplete_ = false;
    }
    return column;
}

void TableCursor::ReadRestOfCurrentRow() {
    bool found = false;
    RowData row = ReadByRowid(current.rowid, &found);
    if (!found) ThrowRecordDeleted();
    // The key components stay those the row was reached by, for the next step from it.
    row.values.resize(fields.size());
    row.values += PositionKey().mid(0, keyColumns_.size());
    current.values = std::move(row.values);
    currentPlaces_.clear();
}

RowData TableCursor::CurrentInWindowLayout() {
    if (currentPlaces_ == windowPlaces_) return current;
    if (!currentPlaces_.isEmpty()) ReadRestOfCurrentRow();
    if (windowPlaces_.isEmpty()) return current;
    RowData row{current.rowid, {}};
    for (int field = 0; field < fields.size(); ++field)
        if (windowPlaces_[field] >= 0) row.values << current.values.at(field);
    row.values += current.values.mid(fields.size());
    return row;
}

int TableCursor::WindowLimit() {
    if (!database->workspace->InTransaction()) return 1;   // rows read now may change before the next move
    const int size = nextWindowSize_;
    nextWindowSize_ = qMin(nextWindowSize_ * 4, kLargestWindow);
    return size;
}

void TableCursor::StartWindow(QList<RowData> rows, bool forward, int limit) {
    windowComplete_ = rows.size() < limit;
    window_ = std::move(rows);
    windowAt_ = 0;
    windowForward_ = forward;
    windowStamp_ = database->workspace->DataStamp();
    fieldsRead_.fill(false);
}

bool TableCursor::WindowUsable(bool forward) const {
    return windowAt_ >= 0 && windowForward_ == forward && hasRow && database->workspace->InTransaction() &&
           windowStamp_ == database->workspace->DataStamp() && window_[windowAt_].rowid == current.rowid;
}

void TableCursor::Step(bool forward) {
    CheckOpen();
    if (forward ? eof : bof) ThrowNoCurrentRecord();
    // The window's rows are consecutive in index order, so a step back against its direction lands on the
    // row before in the window: a browser's look one row back and forth reads nothing.
    if (windowAt_ > 0 && WindowUsable(!forward)) {
        --windowAt_;
        LandOn(window_[windowAt_], windowPlaces_);
        return;
    }
    const bool extending = WindowUsable(forward);
    if (extending) {
        if (windowAt_ + 1 < window_.size()) {
            ++windowAt_;
            LandOn(window_[windowAt_], windowPlaces_);
            return;
        }
        if (windowComplete_) {
            SetEnd(forward);
            return;
        }
    } else {
        nextWindowSize_ = kFirstWindow;
    }
    const bool fromEnd = !hasRow && !deleted;   // at BOF stepping forward, or at EOF stepping back
    if (fromEnd && !(forward ? bof : eof)) ThrowNoCurrentRecord();   // after a failed seek
    const int limit = WindowLimit();
    // A walk going on reads the fields in use; a window after a jump or a turn reads every field.
    if (extending) {
        ChooseFields(Reading::WindowFields);
    } else {
        windowPlaces_.clear();
    }
    const Reading reading = ReadingOf(Reading::WindowFields);
    // A window after a jump inside a transaction reads the row left again with the rows beyond it, as it now
    // stands, so that the look back that a browser takes after each step (each step a transaction of its own)
    // reads nothing more.
    const std::optional<qint64> beforeLeft = RowidJustBefore(current.rowid, forward);
    const bool rereadLeft =
        !extending && hasRow && !fromEnd && beforeLeft && database->workspace->InTransaction();
    const int asked = limit + (rereadLeft ? 1 : 0);
    QList<RowData> rows;
    bool leftKept = false;
    if (fromEnd) {
        rows = FetchEnd(forward, limit);
    } else if (rereadLeft) {
        rows = FetchFromRowLeft(forward, *beforeLeft, asked, reading, &leftKept);
    } else {
        const QVariantList position = PositionKey();
        rows = FetchBeyond({position.constData(), std::size_t(position.size())}, int(keyColumns_.size()) + 1, forward,
                           limit, reading);
    }
    if (rows.size() == (leftKept ? 1 : 0)) {
        const bool empty = fromEnd;
        SetEnd(forward);
        if (empty) bof = eof = true;
        windowAt_ = -1;
        return;
    }
    const int landing = extending || leftKept ? 1 : 0;
    if (extending) {
        rows.prepend(CurrentInWindowLayout());   // the row left stays in the new window, one step back
    }
    const RowData landed = rows.at(landing);
    StartWindow(std::move(rows), forward, asked + (extending ? 1 : 0));
    windowAt_ = landing;
    LandOn(landed, windowPlaces_);
}

void TableCursor::MoveNext() { Step(true); }
void TableCursor::MovePrevious() { Step(false); }

void TableCursor::MoveFirst() {
    CheckOpen();
    nextWindowSize_ = kFirstWindow;
    const int limit = WindowLimit();
    QList<RowData> rows = FetchEnd(true, limit);
    if (rows.isEmpty()) {
        SetEnd(true);
        bof = true;
        ThrowNoCurrentRecord();
    }
    const RowData first = rows.front();
    windowPlaces_.clear();
    StartWindow(std::move(rows), true, limit);
    LandOn(first);
}

void TableCursor::MoveLast() {
    CheckOpen();
    nextWindowSize_ = kFirstWindow;
    const int limit = WindowLimit();
    QList<RowData> rows = FetchEnd(false, limit);
    if (rows.isEmpty()) {
        SetEnd(true);
        bof = true;
        ThrowNoCurrentRecord();
    }
    const RowData last = rows.front();
    windowPlaces_.clear();
    StartWindow(std::move(rows), false, limit);
    LandOn(last);
}

void TableCursor::Move(int rows) {
    if (rows == 0) {
        RequireRow();
        GoToRowid(current.rowid);
        return;
    }
    if (!hasRow && !deleted) ThrowNoCurrentRecord();
    for (int i = 0; i < std::abs(rows) && !(rows > 0 ? eof : bof); ++i) Step(rows > 0);
}

long TableCursor::RecordCount() {
    CheckOpen();
    Statement count = database->workspace->Prepare("SELECT count(*) FROM " + table_.qualified);
    count.Step();
    return long(sqlite3_column_int64(count.get(), 0));
}

bool TableCursor::HasAtLeast(long rows) {
    CheckOpen();
    if (rows <= 0) return true;
    // Inside a transaction nothing but the program's own writes changes the table, so what the transaction read
    // of it holds while no row changed: the rows counted before, and those of the window.
    WorkspaceImpl& workspace = *database->workspace;
    const bool inTransaction = workspace.InTransaction();
    if (inTransaction && countStamp_ == workspace.DataStamp()) {
        if (rows <= knownRows_) return true;
        if (countedAll_) return false;
    }
    if (inTransaction && windowAt_ >= 0 && windowStamp_ == workspace.DataStamp() && window_.size() >= rows)
        return true;
    if (firstRows_.sql.isEmpty()) firstRows_.sql = "SELECT 1 FROM " + table_.qualified + " LIMIT ?";
    // A browser that asks whether the table holds a record asks next whether it holds a second one, to go to it:
    // inside a transaction, where the answer is kept, both are told at once.
    const long counted = inTransaction ? std::max(rows, 2L) : rows;
    Statement first = workspace.Prepare(firstRows_);
    first.BindNumber(1, counted);
    long found = 0;
    while (found < counted && first.Step()) ++found;
    if (inTransaction) {
        countStamp_ = workspace.DataStamp();
        knownRows_ = found;
        countedAll_ = found < counted;
    }
    return found >= rows;
}

void TableCursor::GoToRowid(qint64 rowid) {
    CheckOpen();
    bool found = false;
    RowData row = ReadByRowid(rowid, &found);
    if (!found) Raise(catalogue::InvalidBookmark);
    windowAt_ = -1;
    LandOn(row);
}

void TableCursor::RowChanged(const RowData& row) {
    bool found = false;
    RowData reread = ReadByRowid(row.rowid, &found);
    if (found) LandOn(reread);
}

void TableCursor::Seek(const QString& comparison, std::span<const QVariant> key) {
    CheckOpen();
    if (index_ < 0) Raise(catalogue::NoCurrentIndex);
    if (key.empty() || key.size() > std::size_t(keyColumns_.size()))
        Raise(catalogue::ItemNotFound);
    QVarLengthArray<QVariant, 4> stored;
    for (std::size_t c = 0; c < key.size(); ++c) stored.append(ToStorage(*fields[keyColumns_[int(c)]], key[c], false));
    const int count = int(stored.size());
    const std::span<const QVariant> storedKey(stored.constData(), stored.size());
    const QString op = comparison.trimmed();
    // Inside a transaction the row found holds the index's fields and those read after the seek before; the rest
    // are read if the program asks.
    Reading reading = Reading::EveryField;
    if (database->workspace->InTransaction()) {
        ChooseFields(Reading::SeekFields);
        reading = ReadingOf(Reading::SeekFields);
    }
    fieldsRead_.fill(false);
    QList<RowData> rows;
    if (op == QLatin1String("=")) {
        rows = Fetch(storedKey, {count, Range::None, false}, 1, reading);
    } else if (op == QLatin1String(">=") || op == QLatin1String("<=")) {
        const bool forward = op == QLatin1String(">=");
        rows = Fetch(storedKey, {count, Range::None, !forward}, 1, reading);
        if (rows.isEmpty()) rows = FetchBeyond(storedKey, count, forward, 1, reading);
    } else if (op == QLatin1String(">") || op == QLatin1String("<")) {
        rows = FetchBeyond(storedKey, count, op == QLatin1String(">"), 1, reading);
    } else {
        Raise(catalogue::InvalidSeekComparison, comparison);
    }
    windowAt_ = -1;
    if (rows.isEmpty()) {
        LeaveRow();
        hasRow = false;
        noMatch = true;
        bof = eof = false;
        return;
    }
    LandOn(rows.front(), PlacesOf(reading));
}

}  // namespace dao
