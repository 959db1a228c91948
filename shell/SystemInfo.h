#pragma once

namespace radovezu::shell {

class DesktopServices;

// Starts the system information tool, where the system says it is; false when it cannot.
bool startSystemInformationTool(DesktopServices &desktop);

} // namespace radovezu::shell
