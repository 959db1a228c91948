#pragma once

namespace radovezu::shell {

class DesktopServices;

// Starts the system information tool, as the registry names it; false when it cannot.
bool startSystemInformationTool(DesktopServices &desktop);

} // namespace radovezu::shell
