// A write that a database file refuses for as long as the object lives, to see what a desk's commit leaves
// behind when it fails half-way: a trigger, made through a connection of its own, aborts every insert into (or
// delete from) the table.
#pragma once

#include <QString>

namespace sheld::testing {

class Refused_write {
public:
    enum Operation { Insert, Delete };
    Refused_write(const QString& database_file, const QString& table, Operation operation);
    ~Refused_write();
    Refused_write(const Refused_write&) = delete;
    Refused_write& operator=(const Refused_write&) = delete;

private:
    QString database_file_;
};

}  // namespace sheld::testing
