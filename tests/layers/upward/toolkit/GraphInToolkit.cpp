#include "graph/GraphPanel.h"
