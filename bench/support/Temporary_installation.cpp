/*
 * Names the system settings folder inside its own folder before generating, since
 * Generate_installation leaves that to its caller, and times the generation.
 */
#include "Temporary_installation.h"

#include <QElapsedTimer>

namespace sheld::bench {

Temporary_installation::Temporary_installation(const Installation_size& size)
{
    qputenv("SHELDARA_SYSTEM_DIR", folder_.filePath(QStringLiteral("system")).toUtf8());
    QElapsedTimer generation;
    generation.start();
    installation_ = Generate_installation(folder_.path(), size);
    seconds_to_make_ = generation.elapsed() / 1000.0;
}

} // namespace sheld::bench
