// The editor's check boxes: one per access right, named and captioned, on four tabs.
#pragma once

#include "Access_rights_constants.h"

#include <QString>
#include <array>
#include <vector>

namespace sheld {

struct Rights_check_box {
    int position;      // the RIGHT_* constant whose character the box shows
    const char* name;  // the box's name
    const char* caption;
    bool visible;      // the restore right's box is kept, and saved, but never shown
};

// The boxes in position order: entry p - 1 is the box of position p.
inline const std::array<Rights_check_box, RIGHTS_COUNT> RIGHTS_CHECK_BOXES = {{
    {RIGHT_SETUP, "chkSetup", "Changing of System settings like fines and limits", true},
    {RIGHT_BORROW, "chkBorrow", "Loaning out books", true},
    {RIGHT_RETURN, "chkReturn", "Recording returns", true},
    {RIGHT_REQUEST, "chkRequest", "Recording requisitions", true},
    {RIGHT_SEARCH, "chkSearch", "Basic Seaching ", true},
    {RIGHT_VIEW_SUBSCRIBER_RECORDS, "chkView_subscriber_records", "Viewing subscription records", true},
    {RIGHT_EDIT_SUBSCRIBER_RECORDS, "chkEdit_subscriber_records", "Changing subscription records", true},
    {RIGHT_DEREGISTER_SUBSCRIBER, "chkDeregister_subscriber", "Deregistering subscribers", true},
    {RIGHT_VIEW_BOOK_RECORDS, "chkView_book_records", "Viewing books records", true},
    {RIGHT_EDIT_BOOK_RECORDS, "chkEdit_book_records", "Changing book records", true},
    {RIGHT_DEREGISTER_BOOKS, "chkDeregister_books", "Deregistering books", true},
    {RIGHT_VIEW_DEREGISTERED_BOOKS, "chkView_deregistered_books", "Viewing deregistered books", true},
    {RIGHT_VIEW_DEREGISTERED_SUBSCRIBER, "chkView_deregistered_subscriber", "Viewing deregistered subscriptions",
     true},
    {RIGHT_VIEW_MAIN_LOG, "chkView_main_log", "Main ", true},
    {RIGHT_VIEW_SUBSCRIBER_LOG, "chkView_subscriber_log", "Subscribers", true},
    {RIGHT_VIEW_BOOKS_LOG, "chkView_books_log", "Books", true},
    {RIGHT_VIEW_USERS_LOG, "chkView_users_log", "User", true},
    {RIGHT_BACKUP, "chkBackup", "Backup", true},
    {RIGHT_RESTORE, "chkRestore", "Restoring", false},
    {RIGHT_OPTIMISE, "chkOptimise", "Optimise", true},
    {RIGHT_REPORT_MAKING, "chkReport_making", "Report making", true},
    {RIGHT_QUERYING, "chkQuerying", "Advanced querying using the Query tool", true},
}};

// A tab: its caption, the name and text of its bold heading, and its boxes top to bottom by position.
struct Rights_tab {
    const char* caption;
    const char* heading_name;
    const char* heading;
    std::vector<int> positions;
};

inline const std::array<Rights_tab, 4> RIGHTS_TABS = {{
    {"Routine", "Label1", "Allow the performing of the following Routine operations",
     {RIGHT_SETUP, RIGHT_BORROW, RIGHT_RETURN, RIGHT_REQUEST, RIGHT_SEARCH, RIGHT_REPORT_MAKING, RIGHT_QUERYING}},
    {"Members and Books", "Label2", "Allow the performing of the following operations :",
     {RIGHT_VIEW_SUBSCRIBER_RECORDS, RIGHT_EDIT_SUBSCRIBER_RECORDS, RIGHT_DEREGISTER_SUBSCRIBER,
      RIGHT_VIEW_DEREGISTERED_SUBSCRIBER, RIGHT_VIEW_BOOK_RECORDS, RIGHT_EDIT_BOOK_RECORDS, RIGHT_DEREGISTER_BOOKS,
      RIGHT_VIEW_DEREGISTERED_BOOKS}},
    {"Transactions", "Label5", "Allow the viewing of the following transaction logs",
     {RIGHT_VIEW_MAIN_LOG, RIGHT_VIEW_SUBSCRIBER_LOG, RIGHT_VIEW_BOOKS_LOG, RIGHT_VIEW_USERS_LOG}},
    {"Databases", "Label4", "Allow the following operations :", {RIGHT_BACKUP, RIGHT_RESTORE, RIGHT_OPTIMISE}},
}};

} // namespace sheld
