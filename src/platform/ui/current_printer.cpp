/*
 * Chooses the printer afresh at each call: the active recording one, else the system's.
 */
#include "platform/ui/printer_canvas.h"
#include "platform/ui/qprinter_canvas.h"
#include "platform/ui/recording_printer.h"

namespace ui {

PrinterCanvas& Printer()
{
    if (auto* recording = testing::RecordingPrinter::Active())
        return *recording;
    return SystemPrinterCanvas();
}

}  // namespace ui
