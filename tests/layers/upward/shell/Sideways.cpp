#include "../app/CommandLine.h"
