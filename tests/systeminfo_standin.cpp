// Stands in for the system information tool: when started, it leaves a file named
// "started" beside itself, which the test looks for.
#include <fstream>
#include <string>

#include <windows.h>

int main()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.erase(folder.find_last_of("\\/") + 1);
    std::ofstream(folder + "started") << "started\n";
    return 0;
}
