#include "platform/ui/program_window.h"

#include "platform/ui/end_request.h"
#include "platform/ui/form.h"

#include <QApplication>

namespace ui {

int RunProgramWindow(Form& window)
{
    EndOnRequest([&window] { window.Unload(); });
    window.show();
    window.activateWindow();
    return QApplication::exec();
}

}  // namespace ui
