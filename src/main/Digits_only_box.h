// A box whose number the user types digit by digit: besides the keys that its window's key filter judges (with
// its beeps and messages), no text other than digits comes in however it is brought: pasted from the clipboard or,
// with the middle button, from the selection, or composed by an input method. Text the program puts in is shown
// as it is.
#pragma once

class QLineEdit;

namespace sheld {

void Take_digits_only(QLineEdit* box);

}  // namespace sheld
