#pragma once
// Reads the values of a result's rows column by column (as ReadValue does), sharing a text equal to the one read
// just before it in its column: a join repeats one table's values on row after row (each book beside every
// subscriber), and a shared text costs no new string to make, hold and free.
#include <QByteArray>
#include <QList>
#include <QVariant>

#include <vector>

struct sqlite3_stmt;

namespace dao {

class SharedTextReader {
public:
    // `types` as ReadValue takes them, one for each column.
    explicit SharedTextReader(const QList<int>& types) : types_(types), last_(std::size_t(types.size())) {}

    QVariant Read(sqlite3_stmt* statement, int column);

private:
    struct LastText {
        QByteArray utf8;
        QVariant value;
    };
    const QList<int>& types_;
    std::vector<LastText> last_;
};

}  // namespace dao
