// The progress window of the substring search ("Embedded string" in the search dialog): while it is shown it runs
// one pass over the subscriber register or the catalogue, then shows the matches in the results window, or
// "Match not found", and closes itself. Modeless.
#pragma once

#include "main/search/Kept_search_result.h"

#include "platform/ui/form.h"
#include "platform/ui/responsive_pass.h"

#include <cstdint>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace sheld {

class frmEmbedded_search : public ui::Form {
    Q_OBJECT

public:
    explicit frmEmbedded_search(QWidget* parent = nullptr);

    // Searches the field at `field_position` of the search dialog's list (0 to 3 subscriber fields, 4 to 6 book
    // fields) for `search_text`: shows the window, whose activation runs the pass with the text and field given
    // here. While a pass runs no other starts: the window comes forward and false is returned.
    bool Start(const QString& search_text, int field_position);

    static bool Pass_running() { return pass_running_; }

    QLabel* lblSearching;
    QProgressBar* pbrSearch;
    QPushButton* cmdCancel;

    std::int32_t lngRow_total = 0;   // rows of the register or catalogue
    std::int32_t lngRows_done = 0;   // rows tested so far
    QString strResult_kind;          // "Subscriber" or "Book"

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    enum class Pass_end { Done, Cancelled, Left_at_error };

    void cmdCancel_Click();
    void Run_pass_soon();
    void Run_pass();
    // The pass under the error box: Retry runs it again from its first step, Cancel leaves the window open.
    Pass_end Run_trapped_pass();
    Pass_end Run_substring_search();
    bool Build_recordset();
    std::optional<Kept_search_result> Read_result();
    void Advance_progress();

    QString search_text_;
    int field_position_ = 0;
    bool pass_asked_ = false;
    bool cancelled_ = false;
    long matches_ = 0;   // rows copied by the last pass
    // From the copy to the reading of the result: other windows' input that must wait is held meanwhile.
    std::optional<ui::Responsive_pass> responsive_;
    static inline bool pass_running_ = false;   // one pass at a time in the program
};

// The program's one substring search window (ui::Single_window).
frmEmbedded_search& Embedded_search_window();

}  // namespace sheld
