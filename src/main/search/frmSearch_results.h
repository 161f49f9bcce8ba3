// The search results window: the matches of the last search shown one page at a time, paged with Previous and
// Next; the page shown can be edited, saved as a text file and printed. Modeless; it stays open beside the desks.
#pragma once

#include "main/search/Kept_search_result.h"

#include "main/Text_window.h"

#include "platform/ui/common_dialog.h"

namespace sheld {

inline constexpr long HELP_SEARCH = 41100;

class frmSearch_results : public Text_window {
    Q_OBJECT

public:
    explicit frmSearch_results(QWidget* parent = nullptr);

    // Hands a search's result over: the window keeps it, takes `kind` as its Tag ("Book" gives the book page,
    // anything else the subscriber page) and is shown, or brought forward, at match 1.
    void Show_result(Kept_search_result result, const QString& kind);
    // The result the window keeps: none once it has closed.
    const Kept_search_result& Kept_result() const { return result_; }

    // The page as it stands in the window, lines separated by CR LF.
    QString Results_text() const;
    long Match_number() const { return lngMatch_number; }

    QPlainTextEdit* const txtResults;
    QPushButton* const cmdPrevious;
    QPushButton* const cmdNext;

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void cmdNext_Click();
    void cmdPrevious_Click();
    void CmdClose_Click();
    void mnuSave_Click();
    void mnuPrint_Click();
    void mnuHelp_Click();

    // Builds and shows the page of match `number` (from 1); the match number changes only once the page is built.
    void Show_match(long number);
    void Show_book_match(const Search_match& match, long number);
    void Show_subscriber_match(const Search_match& match, long number);
    void Enable_match_buttons();
    // The main window's dialog while there is one, so that its choices carry over between windows.
    ui::CommonDialog& Common_dialog();

    Kept_search_result result_;
    long lngMatch_number = 0;
    ui::CommonDialog own_dialog_;
};

// The program's one results window (ui::Single_window).
frmSearch_results& Search_results_window();

}  // namespace sheld
