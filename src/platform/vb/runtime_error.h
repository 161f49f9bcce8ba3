#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vb {

// The runtime's error numbers that our code raises or tests for.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidUseOfNull = 94;
}  // namespace err

// The runtime's Err object as an exception: every error an error trap shows carries a number and a
// description (the database engine's errors derive from it).
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString description);

    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

// The runtime's standard descriptions, so that every raise of the same error reads the same.
RuntimeError OverflowError();
// What a failure to allocate shows: never the C++ library's own name for it.
RuntimeError OutOfMemoryError();
RuntimeError TypeMismatchError();
RuntimeError InvalidProcedureCallError();
RuntimeError InvalidUseOfNullError();

}  // namespace vb
