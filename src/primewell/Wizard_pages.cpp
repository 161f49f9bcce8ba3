/*
 * Holds the wizard's wording as a table with one title and description per step, plus a separate
 * page for after Finish. Page_of_step looks a step up by its number, so the order of the table is
 * the order of the wizard. The text is constant, and callers receive copies.
 */
#include "Wizard_pages.h"

#include <array>

namespace sheld {

namespace {

// Ends in a blank because the pages of steps 3 to 5 join their own ending straight onto it. It
// must stay above PAGES: constants in one source file are initialised from top to bottom, and
// PAGES reads this one while it is being built.
const QString LOCATION_INTRO = QStringLiteral("Sheldara maintains 3 databases. Details of these are given in the "
                                              "User Manual. Please click on the box below to specify ");
const QString TWO_LINE_BREAKS = QStringLiteral("\n\n");

// The index is the step number: entry 0 is the introduction and entry 7 the summing-up. A new page
// needs LAST_STEP raised as well; too many entries do not compile, but too few would leave blank
// pages at the end.
const std::array<Wizard_page, LAST_STEP + 1> PAGES = {{
    {"Introduction",
     "Welcome to the database initialisation wizard. This utility will help you to set up the three databases "
     "that Sheldara uses. It will also guide you through the setting up of the primary user and the format of the "
     "subsciber ID. All the details you will set here will be final so it is important that you go through the "
     "manual first and then follow the steps as given here. Please click on the next button to continue."},
    {"Step 1 : Register Product",
     "Sheldara displays its registered owner in its main window. Please enter the name you would like Sheldara to "
     "display in the box below. Normally this should be the name of your library or parent organisation."},
    {"Step 2 : User 1 Profile",
     "Sheldara requires that you have a priority user who has overall control of the system. This user is refered "
     "to as User1 and will not be restricted by the system in any way. You may letter change the name and the "
     "password if you choose to, provided you still remember the password you would like to change. You must "
     "therefore NEVER forget the User1 password. Please enter the name and password in the spaces below. You must "
     "enter the same password twice to enable the system to verify that you have actually typed what you wanted "
     "to."},
    {"Step 3 : Main Database's Location", LOCATION_INTRO + "the location of the MAIN databases."},
    {"Step 4 : Transaction Database's Location", LOCATION_INTRO + "the location of the TRANSACTION database."},
    {"Step 5 : Working Database's Location", LOCATION_INTRO + "the location of the WORKING database."},
    {"Step 6 : The Subscriber ID mask",
     "To ensure the accuracy of the data you enter, Sheldara requires that you specify a format for the subscriber "
     "ID. The details are given in the User Manual. The mask should be 8 letters long and be composed of D's and "
     "L's only. Please enter the mask in the spaces provided below."},
    {"Step 7 : Finishing up",
     "You have finished specifying the basic settings for your database. Remember that these settings are FINAL "
     "save for the user1 name and password." +
         TWO_LINE_BREAKS + "1. To view your entries click on CURRENT SPECIFICATIONS below. " + TWO_LINE_BREAKS +
         "2. To change anything click on the PREVIOUS button. " + TWO_LINE_BREAKS +
         "3. To save your settings choose FINISH"},
}};

} // namespace

// A step outside 0 to 7 makes at() throw std::out_of_range. A negative step does so too, since the
// cast turns it into a huge index.
Wizard_page Page_of_step(int step)
{
    return PAGES.at(static_cast<size_t>(step));
}

// Kept out of PAGES because it has no step number: the step stays at 7 when this page is shown.
Wizard_page Completion_page()
{
    return {"Initialisation Complete",
            "You have successfully created the basic databases for Sheldara. You may now start up your system and "
            "set the other options using the setup in Sheldara. Please refer to the section CUSTOMISING YOUR "
            "SYSTEM under Chapter 1 of your User Manual. Choose Exit to end this program."};
}

} // namespace sheld
