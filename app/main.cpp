/*
 * Runs the whole program without test hooks and exits with its status.
 */
#include "Program.h"

int main(int argc, char *argv[])
{
    return radovezu::app::runProgram(argc, argv);
}
