#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QString>

namespace ui {

// Why a form is being unloaded (the unload mode of Form_QueryUnload).
inline constexpr int vbFormControlMenu = 0;  // the close box (or the system's close command)
inline constexpr int vbFormCode = 1;         // the program's own Unload

// The base of every window. A form is loaded (Form_Load) the first time it is shown or Load() is called, and
// stays loaded until it is unloaded: by Unload() or its close box, both of which ask Form_QueryUnload and
// Form_Unload first, either of which may cancel. Unloading hides the window; showing it again loads it afresh.
// Modal forms are exec()-ed; modeless ones are shown and hidden.
//
// Form_Activate runs each time the form becomes the active form of the program: not when the user comes back
// from another program, nor when a message box closes over it. FirstActivation runs before it at the first
// activation after each load, and again at the next one as long as it returns false (a set-up cancelled at an
// error box).
//
// Esc presses the form's cancel button and does nothing on a form without one. F1 presses the form's help
// button, or opens the help at the form's help context. The form's objectName is its name (frmBorrow), as is every named control's.
class Form : public QDialog {
    Q_OBJECT

public:
    explicit Form(const QString& name, QWidget* parent = nullptr);

    void Load();
    bool IsLoaded() const { return loaded_; }
    // Returns false when Form_QueryUnload or Form_Unload cancelled it.
    bool Unload();

    virtual long HelpContext() const { return helpContext_; }
    void SetHelpContext(long context) { helpContext_ = context; }
    // With a help button, F1 presses it (so the button's handler picks the topic); without, F1 opens HelpContext.
    void SetHelpButton(QAbstractButton* button) { helpButton_ = button; }
    QAbstractButton* CancelButton() const { return cancelButton_; }
    void SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    // Without a control box the window has no close box and refuses to close: it goes only by Unload() or Hide.
    void SetControlBox(bool controlBox);
    bool ControlBox() const { return controlBox_; }

    const QString& Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }

protected:
    virtual void Form_Load() {}
    virtual bool FirstActivation() { return true; }
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool MayUnload(int unloadMode);
    void HelpKeyPressed();
    void Activated();

    long helpContext_ = 0;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QAbstractButton> helpButton_;
    bool controlBox_ = true;
    bool loaded_ = false;
    bool firstActivationDone_ = false;
    QString tag_;
    static inline QPointer<Form> lastActivated_;
};

}  // namespace ui
