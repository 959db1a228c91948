/*
 * Starts the desktop's system information tool; where no tool is known, nothing is started and the
 * answer is false.
 */
#include "SystemInfo.h"

#include "DesktopServices.h"

namespace radovezu::shell {

bool startSystemInformationTool(DesktopServices &desktop)
{
    const auto tool = desktop.systemInformationTool();
    return tool && desktop.startProgram(*tool);
}

} // namespace radovezu::shell
