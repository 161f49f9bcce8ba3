// From the security program to the circulation program: the rights that user 1 grants user 2 in Security are the
// rights user 2 has at the next log-in to Sheld.
#include "frmSecurity_settings.h"

#include "../common/Prompt_typist.h"
#include "../main/Shell_fixture.h"

#include "main/Start_up_sequence.h"
#include "main/frmSheldmain.h"

#include "Access_rights_constants.h"
#include "Login_context.h"

#include "platform/ui_dao/workspace_step_transaction.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

using namespace sheld;
using namespace sheld::testing;

class TestSecurityEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace()); }

    void user2LogsInToSheldWithTheBorrowRightGranted()
    {
        Shell_fixture fixture;
        fixture.Set_settings({{"Confirm date", "0"}, {"Summary stats", "0"}});
        fixture.Add_user(2, "Bob", "Bobpass", QString());

        // User 1 grants user 2 the borrow right; the row is created on the first save.
        {
            frmSecurity_settings security;
            security.Load();
            {
                Prompt_typist typist({INSTALLATION_PASSWORD});
                security.Form_Activate();
            }
            security.Rights_box(RIGHT_BORROW)->setChecked(true);
            fixture.Boxes().Answer(ui::vbYes);
            security.cmdSave_Click();
            fixture.Boxes().Answer(ui::vbNo);
            security.cmdClose_Click();
            QVERIFY(!security.IsLoaded());
        }
        // User 3 not found, no rights of user 2 yet, create them?, save at closing?
        QCOMPARE(fixture.Boxes().Shown().size(), 4);

        // User 2 starts the circulation program.
        frmSheldmain main_window;
        {
            Prompt_typist typist({"Bobpass"});
            Run_start_up_sequence(main_window, nullptr);
        }
        QCOMPARE(int(intUser_number), 2);
        QVERIFY(main_window.mnuBorrow->isEnabled());
        QVERIFY(main_window.mnuSwap_Borrow->isEnabled());
        for (QAction* item : {main_window.mnuReturn, main_window.mnuRequest, main_window.mnuSearch,
                              main_window.mnuSubscribers, main_window.mnuBooks, main_window.mnuCancelled_subscriptions,
                              main_window.mnuDeregistered_books, main_window.mnuSetup, main_window.mnuSwap_Return,
                              main_window.mnuSwap_Request, main_window.mnuSwap_Search})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    }
};

QTEST_MAIN(TestSecurityEndToEnd)
#include "tst_security_end_to_end.moc"
