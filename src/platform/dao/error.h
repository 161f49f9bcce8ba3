/*
 * Pairs error numbers with their wording and turns such a pair into an exception. A caller picks a
 * catalogue entry and hands it to Raise with up to two details; Raise has Description put them
 * into the text, builds an Error from the entry's number and that text, and throws it. Error's
 * constructor is private and Raise is its friend, so an Error starts only there. The entries are
 * compile-time constants, so nothing here changes at run time.
 */
#pragma once
// The engine's errors: every number this layer raises with its description, and the one function that raises
// them. An error is an exception carrying the number and the description (the runtime's Err object), so an error
// trap shows it like any other.
#include "platform/vb/runtime_error.h"

namespace dao {

// The numbers, by the names callers test them with.
enum ErrorNumber {
    // Each value is written out, so a number can be put in anywhere without shifting the others.
    // Several catalogue entries may share one: a trap for 3000 meets SQLite's message as well as
    // the two fixed texts below.
    errEngine = 3000,
    errTableExists = 3010,
    errObjectExists = 3012,
    errNoCurrentIndex = 3019,
    errUpdateWithoutAddNew = 3020,
    errNoCurrentRecord = 3021,
    errDuplicateKey = 3022,
    errFileNotFound = 3024,
    errDiskFull = 3026,
    errReadOnly = 3027,
    errNotInTransaction = 3034,
    errBadPath = 3044,
    errDatabaseDamaged = 3049,
    errCannotOpenFile = 3051,
    errTooFewParameters = 3061,
    errCannotExecuteSelect = 3065,
    errSyntax = 3075,
    errTableNotFound = 3078,
    errUndefinedFunction = 3085,
    errSyntaxInParameters = 3124,
    errUnknownInsertField = 3127,
    errInvalidStatement = 3129,
    errSyntaxInFromClause = 3131,
    errCharactersAfterEnd = 3142,
    errInvalidBookmark = 3159,
    errFieldTooSmall = 3163,
    errFieldNotUpdatable = 3164,
    errRecordDeleted = 3167,
    errFieldDefinedTwice = 3191,
    errDatabaseExists = 3204,
    errInvalidOperation = 3219,
    errNotSupported = 3251,
    errLocked = 3260,
    errNoFieldDefined = 3264,
    errItemNotFound = 3265,
    errIndexWithoutField = 3281,
    errIndexExists = 3284,
    errRequiredNull = 3314,
    errZeroLength = 3315,
    errUnrecognizedFormat = 3343,
    errNumericOverflow = 3349,
    errQueryTooComplex = 3360,
    errObjectInvalid = 3420,
    errTypeConversion = 3421,
};

// One error the layer raises: its number and description. "%1" (and "%2") in the description stand for the
// details the raise gives (a name, a path, the engine's own message).
struct ErrorEntry {
    // A plain int, not ErrorNumber, since the last two entries of the catalogue take their numbers
    // from the runtime's own errors.
    int number;
    // Read as UTF-8 by Description. The entry keeps only the pointer, so the text must outlive it,
    // as a string literal does.
    const char* description;
};

// The catalogue. A number may have more than one description; none is written anywhere else.
namespace catalogue {
inline constexpr ErrorEntry EngineMessage{errEngine, "%1"};   // SQLite's own message
inline constexpr ErrorEntry CloseInsideTransaction{errEngine, "A database cannot be closed inside a transaction."};
inline constexpr ErrorEntry CollationNotLoaded{errEngine, "The text collation could not be loaded."};
inline constexpr ErrorEntry TableExists{errTableExists, "Table '%1' already exists."};
inline constexpr ErrorEntry ObjectExists{errObjectExists, "Object '%1' already exists."};
inline constexpr ErrorEntry NoCurrentIndex{errNoCurrentIndex, "Operation invalid without a current index."};
inline constexpr ErrorEntry UpdateWithoutAddNew{errUpdateWithoutAddNew, "Update or CancelUpdate without AddNew or Edit."};
inline constexpr ErrorEntry NoCurrentRecord{errNoCurrentRecord, "No current record."};
// No placeholder here, so a detail passed along with this entry is dropped without notice.
inline constexpr ErrorEntry DuplicateKey{errDuplicateKey,
                                         "The changes you requested to the table were not successful because they "
                                         "would create duplicate values in the index."};
inline constexpr ErrorEntry FileNotFound{errFileNotFound, "Could not find file '%1'."};
inline constexpr ErrorEntry DiskFull{errDiskFull, "Not enough space on disk."};
inline constexpr ErrorEntry ReadOnly{errReadOnly, "Cannot update. Database or object is read-only."};
inline constexpr ErrorEntry NotInTransaction{
    errNotInTransaction, "You tried to commit or rollback a transaction without first beginning a transaction."};
inline constexpr ErrorEntry BadPath{errBadPath,
                                    "'%1' is not a valid path. Make sure that the path name is spelled correctly and "
                                    "that you are connected to the server on which the file resides."};
inline constexpr ErrorEntry CannotOpenFile{errCannotOpenFile, "The database engine cannot open the file '%1'."};
// Details are text, so the count is turned into text before the raise: "2" gives "Expected 2."
inline constexpr ErrorEntry TooFewParameters{errTooFewParameters, "Too few parameters. Expected %1."};
inline constexpr ErrorEntry CannotExecuteSelect{errCannotExecuteSelect, "Cannot execute a select query."};
inline constexpr ErrorEntry SyntaxInQuery{errSyntax, "Syntax error in query. %1"};   // SQLite's message
// Shares 3075 with the syntax errors around it, so a trap that tests the number cannot tell an
// empty statement from a misspelt one.
inline constexpr ErrorEntry EmptyStatement{errSyntax, "Syntax error in query. The statement is empty."};
inline constexpr ErrorEntry SyntaxInExpression{errSyntax, "Syntax error in query expression: %1."};
inline constexpr ErrorEntry MissingOperator{errSyntax, "Syntax error (missing operator) in query expression '%1'."};
inline constexpr ErrorEntry WrongArgumentCount{
    errSyntax, "Wrong number of arguments used with function in query expression '%1'."};
// Takes two details, in this order: "#" and "7" give "Invalid character '#' in query expression at
// position 7."
inline constexpr ErrorEntry InvalidCharacter{errSyntax, "Invalid character '%1' in query expression at position %2."};
// The first detail stands without quotes, so it has to be a noun that reads on in the sentence,
// such as "string".
inline constexpr ErrorEntry Unterminated{errSyntax, "Unterminated %1 starting at position %2 in query expression."};
inline constexpr ErrorEntry InvalidSeekComparison{errSyntax, "Invalid comparison '%1' for Seek."};
inline constexpr ErrorEntry TableNotFound{errTableNotFound,
                                          "The database engine cannot find the input table or query '%1'. Make sure "
                                          "it exists and that its name is spelled correctly."};
inline constexpr ErrorEntry UndefinedFunction{errUndefinedFunction, "Undefined function '%1' in expression."};
inline constexpr ErrorEntry SyntaxInParameters{errSyntaxInParameters, "Syntax error in PARAMETERS clause: %1."};
inline constexpr ErrorEntry UnknownInsertField{
    errUnknownInsertField, "The INSERT INTO statement contains the following unknown field name: '%1'."};
inline constexpr ErrorEntry InvalidStatement{
    errInvalidStatement, "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."};
inline constexpr ErrorEntry SyntaxInFromClause{errSyntaxInFromClause, "Syntax error in FROM clause: %1."};
inline constexpr ErrorEntry CharactersAfterEnd{errCharactersAfterEnd, "Characters found after end of SQL statement."};
inline constexpr ErrorEntry InvalidBookmark{errInvalidBookmark, "Not a valid bookmark."};
// Raised by ToStorage when a text has more characters than the field's size. The wording has no
// place for the field's name, unlike ZeroLength.
inline constexpr ErrorEntry FieldTooSmall{errFieldTooSmall,
                                          "The field is too small to accept the amount of data you attempted to add. "
                                          "Try inserting or pasting less data."};
inline constexpr ErrorEntry FieldNotUpdatable{errFieldNotUpdatable, "Field cannot be updated."};
inline constexpr ErrorEntry RecordDeleted{errRecordDeleted, "Record is deleted."};
inline constexpr ErrorEntry FieldDefinedTwice{errFieldDefinedTwice, "Cannot define field more than once."};
inline constexpr ErrorEntry DatabaseExists{errDatabaseExists, "Database already exists."};
inline constexpr ErrorEntry InvalidOperation{errInvalidOperation, "Invalid operation."};
// Statements typed by users that the layer will not run.
inline constexpr ErrorEntry OnlyReading{errInvalidOperation, "Only a query that reads data can be run here."};
// Same number as OnlyReading; the longer text tells why a statement that starts with SELECT is
// refused too.
inline constexpr ErrorEntry OnlyReadingNoInto{
    errInvalidOperation, "Only a query that reads data can be run here: SELECT ... INTO would make a table."};
inline constexpr ErrorEntry NothingToRun{errInvalidOperation, "The statement is empty."};
inline constexpr ErrorEntry OneStatementOnly{errInvalidOperation, "Only one statement can be run at a time."};
inline constexpr ErrorEntry NotSupported{errNotSupported, "Operation is not supported for this type of object."};
inline constexpr ErrorEntry DistinctRowOverSubquery{
    errNotSupported, "DISTINCTROW cannot tell apart the rows of a subquery whose fields are shown; use DISTINCT with the fields that tell the rows apart."};
inline constexpr ErrorEntry Locked{errLocked, "Could not update; currently locked."};
// Shares 3260 with Locked, so one trap catches both a lock met while updating and a file already
// in use.
inline constexpr ErrorEntry FileInUse{errLocked, "Could not use '%1'; file already in use."};
inline constexpr ErrorEntry NoFieldDefined{errNoFieldDefined, "No field defined--cannot append TableDef or Index."};
inline constexpr ErrorEntry ItemNotFound{errItemNotFound, "Item not found in this collection."};
inline constexpr ErrorEntry IndexWithoutField{errIndexWithoutField, "An index must name at least one field."};
inline constexpr ErrorEntry IndexExists{errIndexExists, "Index already exists."};
inline constexpr ErrorEntry RequiredValue{errRequiredNull, "You must enter a value in the '%1' field."};
// ToStorage raises this for an empty text only when it checks rules; Null is let through before
// that test.
inline constexpr ErrorEntry ZeroLength{errZeroLength, "Field '%1' cannot be a zero-length string."};
inline constexpr ErrorEntry UnrecognizedFormat{errUnrecognizedFormat, "Unrecognized database format."};
// For raises that can name the file; the entry above has no placeholder and would drop the name.
inline constexpr ErrorEntry UnrecognizedFormatOf{errUnrecognizedFormat, "Unrecognized database format '%1'."};
// A database file whose pages are damaged, though it opens (SQLite's "malformed"): not a file of another kind.
inline constexpr ErrorEntry DatabaseDamaged{errDatabaseDamaged,
                                            "The database is damaged: the database disk image is malformed."};
inline constexpr ErrorEntry DatabaseDamagedOf{errDatabaseDamaged,
                                              "The database '%1' is damaged: the database disk image is malformed."};
// Raised by WholeNumber for an Integer or Long out of range, such as 40000 for an Integer field;
// the CHECK rules guard the same ranges in the table.
inline constexpr ErrorEntry NumericOverflow{errNumericOverflow, "Numeric field overflow."};
inline constexpr ErrorEntry QueryTooComplex{errQueryTooComplex, "Query is too complex."};
// The limit comes from the raise, so this text stays right when the limit changes: "50" gives
// "nested more than 50 deep."
inline constexpr ErrorEntry NestedTooDeep{
    errQueryTooComplex, "Query is too complex: parentheses, functions or subqueries are nested more than %1 deep."};
inline constexpr ErrorEntry ObjectInvalid{errObjectInvalid, "Object invalid or no longer set."};
// A type code DeclaredType has no column type for; a value that will not convert is
// TypeConversion, under the same number.
inline constexpr ErrorEntry InvalidFieldType{errTypeConversion, "Invalid field data type."};
inline constexpr ErrorEntry TypeConversion{errTypeConversion, "Data type conversion error."};
// A file the operating system would not let go: the runtime's own error, as a file statement gives it.
inline constexpr ErrorEntry PermissionDenied{vb::err::PermissionDenied, "Permission denied"};
// Any other failure of the operating system with a file, in the system's own words.
inline constexpr ErrorEntry FileSystemMessage{vb::err::PathFileAccessError, "%1"};
}  // namespace catalogue

// The entry's description with the details in their places.
QString Description(const ErrorEntry& entry, const QString& detail = {}, const QString& second = {});

// Being noreturn lets a function that returns a value end a branch with a raise, as DeclaredType
// does in its default case. A detail left out for an entry with a placeholder becomes an empty
// text there: TableExists alone gives "Table '' already exists."
[[noreturn]] void Raise(const ErrorEntry& entry, const QString& detail = {}, const QString& second = {});

// Can be caught as vb::RuntimeError by code that knows nothing of this layer, or as Error by code
// that wants only the engine's errors.
class Error : public vb::RuntimeError {
private:
    // Takes the finished text: placeholders must be filled already, for nothing here looks at
    // them.
    explicit Error(const ErrorEntry& entry, const QString& description);
    friend void Raise(const ErrorEntry& entry, const QString& detail, const QString& second);
};

}  // namespace dao
