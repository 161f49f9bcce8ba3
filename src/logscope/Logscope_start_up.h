// The log viewer's start-up: the databases and the stored queries, the log-in, the rights of the four log menus
// and the session row.
#pragma once

namespace logscope {

class frmTransactions;

// Opens the transactions database (its settings key is read first), then the main database, the four stored
// queries of the views' filters and the recordsets that the start-up opens.
void Open_databases();

// Sets the line break of messages, loads the user's rights and enables each log menu by its right.
void Apply_log_menu_rights(frmTransactions& window);

// The whole start-up. A failure of a database step shows its error with Retry and Cancel; Cancel ends the
// program. The log-in and the rights end the program themselves when they refuse.
void Run_start_up(frmTransactions& window);

}  // namespace logscope
