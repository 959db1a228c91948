#include "model/DatingModel.h"
#include "sessions/PlotWindow.h"
